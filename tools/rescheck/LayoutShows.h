#pragma once
// How the game's code shows a layout in a 640 x 960 window, for the layout check: the factors
// its screen's scaling step gives named nodes, where it places them, and the host a pop-up stands
// on. A layout not named here is shown as it is read (its root fills the window).
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace looks {

struct Host {
    std::string layout;  // the layout file the pop-up stands on; empty: none
    std::string state;   // the host's sequence that is left on while the pop-up shows; empty: as read
    int z = 0;
    bool menusOff = false;  // the host turns its buttons off while the pop-up shows
    std::string under;      // the host's node it is added to; empty: the host's side, on the scene
};

void disableButtons(engine::Node* root);

// Scales and places the nodes of a freshly read layout as its screen's code does. The animations
// some screens add to their layout are seen on those screens made through the game's own code
// (ShownScreens.h).
void showAsTheGameDoes(const std::string& layout, engine::Node* root);
Host hostOf(const std::string& layout);
// Puts the pop-up's root where its host adds it.
void placeOnHost(const std::string& layout, engine::Node* root, engine::Size window);

}  // namespace looks
