#pragma once
// Makes a stats row for the layout reader (registered as "ProfileRival").
#include "challenges/RivalNode.h"
#include "engine/NodeLoader.h"

class RivalNodeLoader : public engine::LoaderOf<RivalNode> {
public:
    static RivalNodeLoader* loader() { return engine::make<RivalNodeLoader>(); }
};
