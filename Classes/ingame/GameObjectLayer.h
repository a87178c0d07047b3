#pragma once
// The stadium's layer that carries the batsman. In the layout its children are placeholder
// sprites; the live copy has a batsman (Character) at each "batsman_temp.png".
#include "engine/Layer.h"

class Character;

class GameObjectLayer : public engine::Layer {
public:
    static GameObjectLayer* create();
    // A new layer with this one's size, scale and anchor and a batsman, at the placeholder's
    // position and his own scale, for each batsman placeholder; other children are not copied.
    GameObjectLayer* duplicate() const;

    // The batsman of the live copy (a child of this layer): the one made last.
    Character* character = nullptr;
};
