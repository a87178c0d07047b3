#pragma once
// Makes the store's card panel for the layout reader (registered as "PowerUpUI").
#include "economy/PowerUpUIMarket.h"
#include "engine/NodeLoader.h"

class PowerUpUIMarketLoader : public engine::LoaderOf<PowerUpUIMarket> {
public:
    static PowerUpUIMarketLoader* loader() { return engine::make<PowerUpUIMarketLoader>(); }
};
