#pragma once
// Makes the level map for the layout reader (registered as "LevelSelection").
#include "engine/NodeLoader.h"
#include "shell/MainMenu.h"

class MainMenuLoader : public engine::LoaderOf<MainMenu> {
public:
    static MainMenuLoader* loader() { return engine::make<MainMenuLoader>(); }
};
