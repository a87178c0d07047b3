#include "challenges/ChallengesFBLogin.h"

#include "challenges/PopUpSequences.h"
#include "engine/Notifications.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"

ChallengesFBLogin* ChallengesFBLogin::getChallengesFBLogin() {
    ChallengesFBLogin* popUp = create();
    if (!popUp) return nullptr;
    popUp->animationManager = makeShowHideSequences(popUp, "ChallengesFBLogin");
    popUp->animationManager->run("Normal");
    return popUp;
}

void ChallengesFBLogin::fbLoginClicked(engine::Counted*) {
    Ostrel::doFacebookLogin();
    animationManager->run("Out");
    engine::Node* host = parent();
    if (!host || !onLoginAnswer) return;
    std::function<void()> answer = onLoginAnswer;
    // The observer belongs to the host: it goes when the host goes.
    engine::Notifications::shared().observe(host, notification::FbUserData, [answer](engine::Counted*) { answer(); });
}

void ChallengesFBLogin::cancelClicked(engine::Counted*) { animationManager->run("Out"); }
