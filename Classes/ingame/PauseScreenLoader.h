#pragma once
// Makes the pause pop-up for the layout reader (registered as "PauseScreen").
#include "engine/NodeLoader.h"
#include "ingame/PauseScreen.h"

class PauseScreenLoader : public engine::LoaderOf<PauseScreen> {
public:
    static PauseScreenLoader* loader() { return engine::make<PauseScreenLoader>(); }
};
