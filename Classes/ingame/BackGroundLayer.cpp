/*
 * Loads the background layout, fits the grid frame and sky to the design scale and shares the
 * frame's box through GameSharedData.
 */
#include "ingame/BackGroundLayer.h"

#include "engine/Log.h"
#include "gameplay/GameSharedData.h"

namespace {

// Multiplies the present scale, so repeated calls add up: 0.5 by a factor of 2 gives 1.0, then
// 2.0. A null node is skipped.
void scaleBy(engine::Node* n, float factor) {
    if (n) n->setScale(n->scale() * factor);
}

}  // namespace

const ui::Members<BackGroundLayer> BackGroundLayer::members = {
    {"m_Sky", &BackGroundLayer::m_Sky},
    {"m_grid", &BackGroundLayer::m_grid},
};
const ui::Callbacks<BackGroundLayer> BackGroundLayer::callbacks = {};

BackGroundLayer* BackGroundLayer::create() { return engine::create<BackGroundLayer>(); }

BackGroundLayer* BackGroundLayer::loadBackGroundLayer() {
    BackGroundLayer* layer = ui::loadLayout<BackGroundLayer>("BG/GameBG.ccbi");
    if (!layer) return nullptr;
    GameSharedData* shared = GameSharedData::getSharedInstance();
    scaleBy(layer->m_grid.get(), shared->designScale);
    scaleBy(layer->m_Sky.get(), shared->designScale);
    // Taken after the grid is scaled, so the shared box matches the frame as shown; without m_grid
    // it is empty.
    shared->stadiumRect = layer->getGridBBox();
    return layer;
}

engine::Rect BackGroundLayer::getGridBBox() const { return m_grid ? m_grid->boundingBox() : engine::Rect(); }

// stadiumRect is not refreshed here and keeps the box taken at load.
void BackGroundLayer::setScaleBasedOnDesignResolution(int factor) {
    engine::log("Grid Scale :%f", m_grid ? double(m_grid->scale()) : 0.0);
    scaleBy(m_Sky.get(), float(factor));
    scaleBy(m_grid.get(), float(factor));
    engine::log("Grid Scale :%f", m_grid ? double(m_grid->scale()) : 0.0);
}
