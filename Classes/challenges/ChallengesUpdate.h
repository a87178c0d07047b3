#pragma once
// The pop-up that tells the player challenges need a newer version of the game. Its host shows
// it by running "In" on its animation manager.
#include "engine/Layer.h"
#include "engine/SequencePlayer.h"

class ChallengesUpdate : public engine::Layer {
public:
    static ChallengesUpdate* create() { return engine::create<ChallengesUpdate>(); }
    // The pop-up with its animation manager, in "Normal".
    // partial: the layout of the pop-up and its buttons come with the challenges.
    static ChallengesUpdate* getChallengeUpdatePopUp();

    engine::Ref<engine::SequencePlayer> animationManager;
};
