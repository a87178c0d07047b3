#pragma once
// Makes the power-up tutorial pointer for the layout reader (registered as "PowerUpTutorial").
#include "engine/NodeLoader.h"
#include "ingame/PowerUpTutorial.h"

class PowerUpTutorialLoader : public engine::LoaderOf<PowerUpTutorial> {
public:
    static PowerUpTutorialLoader* loader() { return engine::make<PowerUpTutorialLoader>(); }
};
