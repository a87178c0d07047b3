#pragma once
// The first-time challenge screen, shown by the home hub's challenges button while the stored
// "challengeFtue" is set.
#include "engine/Layer.h"

class ChallengesInvite : public engine::Layer {
public:
    static ChallengesInvite* create() { return engine::create<ChallengesInvite>(); }
    // The screen's layer; the caller puts it into a new scene.
    // partial: an empty layer (with a log line) until the first-time screen is built.
    static ChallengesInvite* getChallengesInvite();
};
