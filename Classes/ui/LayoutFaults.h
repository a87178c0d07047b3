#pragma once
// The non-template half of the screen scaffold (Screen.h): the reports of a layout that does
// not fit its screen, and the design factors a screen is scaled by.
#include <string>

namespace ui {

enum class Scale;

// The game's assertion box for a layout fault: title "Assert error", text
// "<screen>.h function:<hook> line:<line>"; `detail` goes to the log with the screen's name.
void reportLayoutFault(const char* screen, const char* hook, int line, const std::string& detail);
// A layout file that gave no screen of the class (missing, malformed or another class).
void reportNoScreen(const char* screen, const std::string& file);
// GameSharedData::designScale for Scale::Design, GameSharedData::maxScale for Scale::Max, 1 otherwise.
float scaleFactor(Scale scale);

}  // namespace ui
