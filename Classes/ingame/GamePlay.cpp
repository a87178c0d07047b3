#include "ingame/GamePlay.h"

GamePlay* GamePlay::create() {
    auto* layer = new GamePlay();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->isGameOver = false;
    layer->autorelease();
    return layer;
}
