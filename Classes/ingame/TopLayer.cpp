#include "ingame/TopLayer.h"

TopLayer* TopLayer::create() {
    auto* layer = new TopLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
