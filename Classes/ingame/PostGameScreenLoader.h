#pragma once
// Makes the result screen for the layout reader (registered as "PostGame").
#include "engine/NodeLoader.h"
#include "ingame/PostGameScreen.h"

class PostGameScreenLoader : public engine::LoaderOf<PostGameScreen> {
public:
    static PostGameScreenLoader* loader() { return engine::make<PostGameScreenLoader>(); }
};
