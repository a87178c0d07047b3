#pragma once
// The stadium layer of the level scene: the crowd and, over it, the batsman's layer.
#include "engine/Layer.h"

class GameObjectLayer;

class TopLayer : public engine::Layer {
public:
    static TopLayer* create();

    // A child of this layer.
    // partial: set by whoever builds the stadium until its layout ("Ambient/TopLayer.ccbi") and
    // duplicate() come with the level scene's screens.
    GameObjectLayer* m_gameObjectLayer = nullptr;
};
