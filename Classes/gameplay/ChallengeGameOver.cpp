/*
 * Holds the two steps installed for ending a challenge game and forwards calls to them. The pop-up
 * that finish returns goes on to bringIn; with nothing installed, the first returns null and the
 * second does nothing.
 */
#include "gameplay/ChallengeGameOver.h"

#include "engine/Log.h"
#include "engine/Scope.h"

namespace {

struct Steps {
    ChallengeGameOver::Finish finish;
    ChallengeGameOver::BringIn bringIn;
};

// Installed for one launch: the challenge engine that installs them lives as long.
Steps& steps() {
    static engine::ScopedInstance<Steps> slot(engine::Scope::Launch, [] { return new Steps(); });
    return *slot.get();
}

}  // namespace

void ChallengeGameOver::install(Finish finish, BringIn bringIn) {
    steps().finish = std::move(finish);
    steps().bringIn = std::move(bringIn);
}

bool ChallengeGameOver::installed() { return bool(steps().finish); }

engine::Node* ChallengeGameOver::finish(int mode) {
    if (!steps().finish) {
        engine::warn("A challenge game ended with no challenges to hand it to");
        return nullptr;
    }
    return steps().finish(mode);
}

void ChallengeGameOver::bringIn(engine::Node* popUp) {
    // Null is accepted, so the result of finish can be passed on unchecked.
    if (popUp && steps().bringIn) steps().bringIn(popUp);
}
