#include "ingame/TopLayer.h"

TopLayer* TopLayer::create() { return engine::create<TopLayer>(); }
