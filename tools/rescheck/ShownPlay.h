#pragma once
// What the checks that play the game's screens headless share: a player's tap on a shown button,
// the layout a screen was read from, and a rule's report put at the moment it was seen.
#include <string>

#include "ShownLevels.h"
#include "engine/Node.h"
#include "engine/SequencePlayer.h"

namespace shown {

// A tap on the shown button bound to `callback`, as a player's finger (a frame down, a frame
// up); false when no such button shows.
bool press(const std::string& callback);

// The layout file `n` was read from when it is one of `Screens` (they keep their layout's
// sequence player as their animation manager); empty otherwise.
template <class... Screens>
std::string screenLayout(const engine::Node* n) {
    std::string file;
    auto one = [&](auto* screen) {
        if (screen && screen->animationManager && file.empty()) file = screen->animationManager->source();
    };
    (one(dynamic_cast<const Screens*>(n)), ...);
    return file;
}

// A rule's "<layout>: <what>" seen at `moment` (no layout: drawn by code).
ShownProblem problemAt(const std::string& moment, const std::string& problem);

}  // namespace shown
