#include "ingame/GameObjectLayer.h"

GameObjectLayer* GameObjectLayer::create() {
    auto* layer = new GameObjectLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
