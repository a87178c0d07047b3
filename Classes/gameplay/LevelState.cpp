#include "gameplay/LevelState.h"

#include "engine/Scope.h"

namespace {

engine::ScopedPointer<LevelState>& slot() {
    // The slot holds its record: dropping the level releases it (the game layer may hold it a
    // little longer, while its scene fades out).
    static engine::ScopedPointer<LevelState> s(engine::Scope::Level, [](LevelState* state) { state->release(); });
    return s;
}

}  // namespace

LevelState* LevelState::current() {
    if (!slot().get()) start();
    return slot().get();
}

LevelState* LevelState::start() {
    auto* state = new LevelState();  // the slot's reference
    if (LevelState* old = slot().get()) {
        slot().forget(old);
        old->release();
    }
    slot().set(state);
    return state;
}
