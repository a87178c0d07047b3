#pragma once
// Makes the result star for the layout reader (registered as "PostGameStar").
#include "engine/NodeLoader.h"
#include "ingame/Star.h"

class StarLoader : public engine::LoaderOf<Star> {
public:
    static StarLoader* loader() { return engine::make<StarLoader>(); }
};
