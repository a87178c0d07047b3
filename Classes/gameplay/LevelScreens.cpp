/*
 * Keeps the current set of screens in one level scoped slot and answers a shared empty set when
 * the slot is empty, so callers of current() never get null.
 */
#include "gameplay/LevelScreens.h"

#include "engine/Scope.h"

namespace {

engine::ScopedPointer<LevelScreens>& slot() {
    static engine::ScopedPointer<LevelScreens> s(engine::Scope::Level);
    return s;
}

}  // namespace

LevelScreens* LevelScreens::current() {
    static LevelScreens none;
    LevelScreens* s = slot().get();
    return s ? s : &none;
}

void LevelScreens::setCurrent(LevelScreens* screens) { slot().set(screens); }

void LevelScreens::forget(const LevelScreens* screens) { slot().forget(screens); }

LevelScreens::~LevelScreens() { forget(this); }
