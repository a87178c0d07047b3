/*
 * Builds the live layer from the layout's one, putting a Character where each batsman placeholder
 * stood.
 */
#include "ingame/GameObjectLayer.h"

#include "ingame/Character.h"
#include "ingame/StadiumPlaceholder.h"

GameObjectLayer* GameObjectLayer::create() { return engine::create<GameObjectLayer>(); }

GameObjectLayer* GameObjectLayer::duplicate() const {
    GameObjectLayer* copy = create();
    if (!copy) return nullptr;
    copyLayerFrame(this, copy);
    for (engine::Node* child : children()) {
        if (placeholderFileOf(child) != "batsman_temp.png") continue;
        Character* batsman = Character::create();
        // One that can't be made is skipped; the copy is still returned, and its `character` may
        // stay null.
        if (!batsman) continue;
        batsman->setPosition(child->position());
        copy->add(batsman);
        copy->character = batsman;
    }
    return copy;
}
