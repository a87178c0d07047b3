#include "ingame/GameObjectLayer.h"

GameObjectLayer* GameObjectLayer::create() { return engine::create<GameObjectLayer>(); }
