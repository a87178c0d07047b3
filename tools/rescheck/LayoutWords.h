#pragma once
// The game's wording, in every text a player reads: one word for one thing (the glossary below
// lists the words the game does not use and the word it says instead), the game's name written one
// way (kGameName), and one case for the labels of one layout shown together: all in capitals or
// none. A label names the number shown right below it or right of it: a one-line text of at most
// three words with two letters or more (a text or a picture's caption, not a button's), over or
// before a text of digits with at most one letter ("0", "12/40", "x3"). Titles, sentences and
// values written in words ("FULL", "ON") name no number. The glossary and the name are also kept
// by the captions drawn into the pictures ("label" in the art manifest), read at their manifest
// entries.
#include <string>
#include <vector>

#include "ShownItems.h"

namespace words {

constexpr const char* kGameName = "Tolvaro";

struct Swap {
    const char* unused;  // in small letters
    const char* used;
};
const std::vector<Swap>& glossary();

// What is wrong with the words of one text ("says \"Lives\" where the game says \"tickets\""), one
// line per fault.
std::vector<std::string> faultsOf(const std::string& text);

// The text in quotes on one line, cut after 22 characters.
std::string quoted(const std::string& text);

// Whether the text can be a label, whether it is a number, and whether it is written in capitals
// (false for a label in small letters).
bool isLabel(const std::string& text);
bool isNumber(const std::string& text);
bool inCapitals(const std::string& text);
// Whether the number's box lies right below the label's or right of it, in its row.
bool names(const engine::Rect& label, const engine::Rect& number);

// "<layout>: <what>" for the texts of one tree and the case of its labels (texts and the captions
// of its pictures that are no buttons).
std::vector<std::string> problemsOf(const std::vector<ShownItem>& items, const ShownPictures& pictures);

}  // namespace words
