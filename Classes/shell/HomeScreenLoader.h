#pragma once
// Makes the home hub for the layout reader (registered as "HomeScreen").
#include "engine/NodeLoader.h"
#include "shell/HomeScreen.h"

class HomeScreenLoader : public engine::LoaderOf<HomeScreen> {
public:
    static HomeScreenLoader* loader() { return engine::make<HomeScreenLoader>(); }
};
