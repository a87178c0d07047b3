#pragma once
// Makes the quit pop-up for the layout reader (registered as "QuitConfirmation").
#include "engine/NodeLoader.h"
#include "shell/GameQuit.h"

class GameQuitLoader : public engine::LoaderOf<GameQuit> {
public:
    static GameQuitLoader* loader() { return engine::make<GameQuitLoader>(); }
};
