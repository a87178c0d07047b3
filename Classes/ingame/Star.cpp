/*
 * Binds the star's one node and loads its layout, leaving animation to the holder.
 */
#include "ingame/Star.h"

const ui::Members<Star> Star::members = {
    {"starNode", &Star::starNode},
};
const ui::Callbacks<Star> Star::callbacks = {};

Star* Star::create() { return engine::create<Star>(); }

Star* Star::loadStar() { return ui::loadLayout<Star>("GameUI/PostGameStar.ccbi"); }
