#pragma once
// Makes the level map's page for the layout reader (registered as "LevelSelection").
#include "engine/NodeLoader.h"
#include "shell/MapWithCells.h"

class MapWithCellsLoader : public engine::LoaderOf<MapWithCells> {
public:
    static MapWithCellsLoader* loader() { return engine::make<MapWithCellsLoader>(); }
};
