#pragma once
// Makes the level start pop-up for the layout reader (registered as "PreGameScreen").
#include "engine/NodeLoader.h"
#include "ingame/PreGameScreen.h"

class PreGameScreenLoader : public engine::LoaderOf<PreGameScreen> {
public:
    static PreGameScreenLoader* loader() { return engine::make<PreGameScreenLoader>(); }
};
