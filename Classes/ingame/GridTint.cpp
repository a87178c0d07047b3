/*
 * Loads the tint from its layout and lets the board drive it by sequence name; scaling multiplies
 * what the layout set, so a second call would compound it.
 */
#include "ingame/GridTint.h"

const ui::Members<GridTint> GridTint::members = {
    {"gridTintNode", &GridTint::gridTintNode},
};
const ui::Callbacks<GridTint> GridTint::callbacks = {};

GridTint* GridTint::create() { return engine::create<GridTint>(); }

GridTint* GridTint::loadGridTint() {
    GridTint* tint = ui::loadLayout<GridTint>("GameUI/GridTint.ccbi");
    if (tint) tint->setPosition(0, 0);
    return tint;
}

void GridTint::setScaleBasedOnDesignResolution(float scale) {
    if (gridTintNode) gridTintNode->setScale(gridTintNode->scale() * scale);
}

void GridTint::playAnimation(const std::string& name) { runSequence(name); }
