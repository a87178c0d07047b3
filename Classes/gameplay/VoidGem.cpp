/*
 * Sets up a void cell that has a tint but no clip, and swallows section requests so that none
 * reaches Gem::playAnimation.
 */
#include "gameplay/VoidGem.h"

#include "engine/Log.h"

VoidGem* VoidGem::create() { return engine::create<VoidGem>(); }

VoidGem::~VoidGem() { engine::log("VoidGem deleted"); }

bool VoidGem::init() {
    if (!Gem::init()) return false;
    tileType = TVOID;
    return true;
}

void VoidGem::loadAnim() { addTint("VoidTileTint.png", 0, false); }

void VoidGem::playAnimation(const std::string& section, bool loop) {
    (void)section;
    (void)loop;
}
