#include "gameplay/MapManager.h"

#include "gameplay/GameSharedData.h"

MapManager* MapManager::m_instance = nullptr;

MapManager* MapManager::getSharedInstance() {
    if (!m_instance) {
        GameSharedData* shared = GameSharedData::getSharedInstance();
        shared->cellSpacingFactor = 1.0f;
        shared->secondSpacingFactor = 1.0f;
        m_instance = new MapManager();
        m_instance->cellWidth = 40.0f * shared->designScale;
        m_instance->cellHeight = 40.0f * shared->designScale;
        m_instance->rows = 8;
        m_instance->cols = 8;
    }
    return m_instance;
}
