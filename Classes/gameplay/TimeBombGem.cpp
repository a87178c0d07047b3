/*
 * Sets up the time bomb tile, shows it as a still picture and stores its two values and its
 * effect.
 */
#include "gameplay/TimeBombGem.h"

#include <cstdlib>

#include "engine/Log.h"

TimeBombGem* TimeBombGem::create() { return engine::create<TimeBombGem>(); }

TimeBombGem::~TimeBombGem() { engine::log("TimeBombGem deleted"); }

bool TimeBombGem::init() {
    if (!Gem::init()) return false;
    tileType = HAZARD;
    bombEffect = 0;
    return true;
}

void TimeBombGem::loadAnim() {
    // The time bomb has no clip; a still picture marks its cell.
    auto* face = engine::Sprite::fromFile("Animations/Tiles/time_bomb.png");
    face->setScale(tileScale());
    add(face, 100);
}

void TimeBombGem::initTimeBomb(int first, int second, int effect) {
    firstValue = first;
    secondValue = second;
    bombEffect = effect;
}

// Not a plain getter: it overwrites the effect set earlier and uses up one draw of the shared
// lrand48 sequence.
int TimeBombGem::getBombEffect() {
    bombEffect = int(lrand48() % 3);
    return bombEffect;
}
