#pragma once
// The challenge hub: the scene the home hub's challenges button leads to once the first-time
// challenge screen has been seen.
#include "challenges/ChallengeScreen.h"
#include "engine/Layer.h"

class ChallengeHomeScreen : public engine::Layer {
public:
    static ChallengeHomeScreen* create() { return engine::create<ChallengeHomeScreen>(); }
    // The hub's layer; the caller puts it into a new scene.
    // partial: a layer with an empty list (and a log line) until the challenge hub is built.
    static ChallengeHomeScreen* getChallengeHomeScreen();
    // Whether the pending list's buttons may open a pop-up: cleared by the button that opens one,
    // set again when it goes out or leaves the hub for a rematch.
    // partial: kept for the pending list of the challenge hub, which reads it.
    static bool ChallengeMenuState;
    // What the hub stops before it is left for a challenge level.
    // partial: nothing to stop until the challenge hub is built.
    void performCleanUp();
    // Puts the lost pop-up back on top of the hub's children.
    // partial: the hub holds no lost pop-up until the challenge hub is built.
    void addRemoveLostPop();
    // The list of pending challenges, made with the hub.
    engine::Ref<ChallengeScreen> notificationScreen;
};
