#pragma once
// Makes the wait overlay for the layout reader (registered as "FbLoading").
#include "engine/NodeLoader.h"
#include "shell/FbLoading.h"

class FbLoadingLoader : public engine::LoaderOf<FbLoading> {
public:
    static FbLoadingLoader* loader() { return engine::make<FbLoadingLoader>(); }
};
