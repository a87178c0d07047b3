#pragma once
// Makes the level's power-up panel for the layout reader (registered as "PowerUpUI").
#include "engine/NodeLoader.h"
#include "ingame/PowerUpUI.h"

class PowerUpUILoader : public engine::LoaderOf<PowerUpUI> {
public:
    static PowerUpUILoader* loader() { return engine::make<PowerUpUILoader>(); }
};
