#pragma once
// The stadium's layer that carries the batsman.
#include "engine/Layer.h"

class Character;

class GameObjectLayer : public engine::Layer {
public:
    static GameObjectLayer* create();

    // The batsman of the live copy (a child of this layer).
    // partial: filled by duplicate(), which comes with the level scene's screens.
    Character* character = nullptr;
};
