/*
 * Finds a pop-up's host by casting its parent, and centres pop-ups in the window.
 */
#include "economy/FriendsPopUpHost.h"

#include "engine/Node.h"
#include "engine/Stage.h"

FriendsPopUpHost* FriendsPopUpHost::of(engine::Node* popUp) {
    if (!popUp) return nullptr;
    return dynamic_cast<FriendsPopUpHost*>(popUp->parent());
}

void FriendsPopUpHost::centreInWindow(engine::Node* popUp) {
    const engine::Size win = engine::Stage::shared().winSize();
    const engine::Size own = popUp->size();
    // A pop-up 400 wide in a window 1000 wide gets x = 300.
    popUp->setPosition((win.width - own.width) / 2, (win.height - own.height) / 2);
}
