#pragma once
// The challenge hub: the scene the home hub's challenges button leads to once the first-time
// challenge screen has been seen.
#include "engine/Layer.h"

class ChallengeHomeScreen : public engine::Layer {
public:
    static ChallengeHomeScreen* create() { return engine::create<ChallengeHomeScreen>(); }
    // The hub's layer; the caller puts it into a new scene.
    // partial: an empty layer (with a log line) until the challenge hub is built.
    static ChallengeHomeScreen* getChallengeHomeScreen();
};
