#pragma once
// Makes the store for the layout reader (registered as "MarketUI").
#include "economy/BuyScreen.h"
#include "engine/NodeLoader.h"

class BuyScreenLoader : public engine::LoaderOf<BuyScreen> {
public:
    static BuyScreenLoader* loader() { return engine::make<BuyScreenLoader>(); }
};
