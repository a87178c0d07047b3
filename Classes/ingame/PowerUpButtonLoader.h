#pragma once
// Makes the HUD's power-up button for the layout reader (registered as "PowerUpButton").
#include "engine/NodeLoader.h"
#include "ingame/PowerUpButton.h"

class PowerUpButtonLoader : public engine::LoaderOf<PowerUpButton> {
public:
    static PowerUpButtonLoader* loader() { return engine::make<PowerUpButtonLoader>(); }
};
