#pragma once
// The pop-up that tells the player challenges need the internet.
#include <string>

#include "engine/Layer.h"
#include "engine/SequencePlayer.h"

class ChallengesOfflineNotif : public engine::Layer {
public:
    static ChallengesOfflineNotif* create() { return engine::create<ChallengesOfflineNotif>(); }
    // The pop-up with its animation manager; the host runs "Normal".
    // partial: the layout of the pop-up and its buttons come with the challenges.
    static ChallengesOfflineNotif* getChallengesOfflineNotif();
    // "Normal", "In" (shows it) or "Out".
    void playAnimation(const std::string& name);

    engine::Ref<engine::SequencePlayer> animationManager;
};
