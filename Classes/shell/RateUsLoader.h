#pragma once
// Makes the rate pop-up for the layout reader (registered as "RateUs").
#include "engine/NodeLoader.h"
#include "shell/RateUs.h"

class RateUsLoader : public engine::LoaderOf<RateUs> {
public:
    static RateUsLoader* loader() { return engine::make<RateUsLoader>(); }
};
