#include "economy/FriendsPopUpHost.h"

#include "engine/Node.h"

FriendsPopUpHost* FriendsPopUpHost::of(engine::Node* popUp) {
    if (!popUp) return nullptr;
    return dynamic_cast<FriendsPopUpHost*>(popUp->parent());
}
