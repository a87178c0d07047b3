/*
 * Builds the board geometry on the first request and sets both shared spacing factors to 1 on the
 * way.
 */
#include "gameplay/MapManager.h"

#include "engine/Scope.h"
#include "gameplay/GameSharedData.h"

MapManager* MapManager::getSharedInstance() {
    static engine::ScopedInstance<MapManager> slot(engine::Scope::Launch, [] {
        GameSharedData* shared = GameSharedData::getSharedInstance();
        shared->cellSpacingFactor = 1.0f;
        shared->secondSpacingFactor = 1.0f;
        auto* map = new MapManager();
        // At a design scale of 2 a cell is 80 wide.
        map->cellWidth = 40.0f * shared->designScale;
        map->cellHeight = 40.0f * shared->designScale;
        map->rows = 8;
        map->cols = 8;
        return map;
    });
    return slot.get();
}
