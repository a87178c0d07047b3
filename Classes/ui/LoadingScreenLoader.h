#pragma once
// Makes the loading overlay for the layout reader (registered as "LoadingUI").
#include "engine/NodeLoader.h"
#include "ui/LoadingScreen.h"

class LoadingScreenLoader : public engine::LoaderOf<LoadingScreen> {
public:
    static LoadingScreenLoader* loader() { return engine::make<LoadingScreenLoader>(); }
};
