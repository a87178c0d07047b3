#pragma once
// Makes the board tint for the layout reader (registered as "GridTint").
#include "engine/NodeLoader.h"
#include "ingame/GridTint.h"

class GridTintLoader : public engine::LoaderOf<GridTint> {
public:
    static GridTintLoader* loader() { return engine::make<GridTintLoader>(); }
};
