/*
 * Reads the glass crack from its layout and hands it to the HUD, which places and animates it;
 * rootNode may be unset, so scaling checks it first.
 */
#include "ingame/GlassBreakEffect.h"

const ui::Members<GlassBreakEffect> GlassBreakEffect::members = {
    {"rootNode", &GlassBreakEffect::rootNode},
};
const ui::Callbacks<GlassBreakEffect> GlassBreakEffect::callbacks = {};

GlassBreakEffect* GlassBreakEffect::create() { return engine::create<GlassBreakEffect>(); }

GlassBreakEffect* GlassBreakEffect::loadGlassEffect() {
    return ui::loadLayout<GlassBreakEffect>("GameUI/GlassBreakEffect.ccbi");
}

void GlassBreakEffect::setScaleBasedOnDesignResolution(float scale) {
    if (rootNode) rootNode->setScale(rootNode->scale() * scale);
}
