#pragma once
// The pop-up that asks the player to log in to Facebook before a challenge. Its host (the home
// hub) shows it by running "In" on its animation manager.
#include <functional>

#include "engine/Layer.h"
#include "engine/SequencePlayer.h"

class ChallengesFBLogin : public engine::Layer {
public:
    static ChallengesFBLogin* create() { return engine::create<ChallengesFBLogin>(); }
    // The pop-up with its animation manager, in "Normal".
    // partial: the layout of the pop-up comes with the challenges.
    static ChallengesFBLogin* getChallengesFBLogin();

    // The login button: the Facebook login starts, "Out", and the host's answer handler
    // (onLoginAnswer) observes "FBUSERDATA_JSON" with the host as target.
    // partial: no button calls it until the layout exists.
    void fbLoginClicked(engine::Counted* sender);
    // The cancel button: "Out". partial: as fbLoginClicked.
    void cancelClicked(engine::Counted* sender);

    engine::Ref<engine::SequencePlayer> animationManager;
    // What the host runs on each Facebook login answer it observes (the hub's
    // onFBLoginFromChallenge); the host sets it when it adds the pop-up.
    std::function<void()> onLoginAnswer;
};
