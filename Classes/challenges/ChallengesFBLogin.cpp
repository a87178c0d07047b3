/*
 * Runs the Facebook login prompt, which either button closes with "Out". The answer to the login
 * does not come back to the pop-up: it arrives as a notification observed for the parent node,
 * which runs the handler the host left in onLoginAnswer.
 */
#include "challenges/ChallengesFBLogin.h"

#include "challenges/ChallengesFBLoginLoader.h"
#include "engine/Notifications.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "ui/ClickSound.h"

const ui::Members<ChallengesFBLogin> ChallengesFBLogin::members = {
    {"colorLayer", &ChallengesFBLogin::colorLayer},
    {"offlineNode", &ChallengesFBLogin::offlineNode},
};
const ui::Callbacks<ChallengesFBLogin> ChallengesFBLogin::callbacks = {
    {"fbLoginClicked", &ChallengesFBLogin::fbLoginClicked},
    {"cancelClicked", &ChallengesFBLogin::cancelClicked},
};

ChallengesFBLogin* ChallengesFBLogin::getChallengesFBLogin() {
    return ui::loadLayout<ChallengesFBLogin>("GameUI/ChallengesFBLogin.ccbi");
}

void ChallengesFBLogin::setScaleBasedOnDesignResolution(float scale) {
    if (colorLayer) colorLayer->setScale(colorLayer->scale() * scale);
    if (offlineNode) offlineNode->setScale(offlineNode->scale() * scale);
}

void ChallengesFBLogin::fbLoginClicked(engine::Counted*) {
    ui::playClickSound();
    Ostrel::doFacebookLogin();
    runSequence("Out");
    engine::Node* host = parent();
    // Without a parent or a handler the login has still been started and the pop-up closed; only
    // the observer is left out.
    if (!host || !onLoginAnswer) return;
    // A copy, so that the observer can run the handler without touching this pop-up when the
    // answer comes.
    std::function<void()> answer = onLoginAnswer;
    // The observer belongs to the host: it goes when the host goes, and a second one for the
    // same host and name is not added.
    engine::Notifications::shared().observe(host, notification::FbUserData, [answer](engine::Counted*) { answer(); });
}

void ChallengesFBLogin::cancelClicked(engine::Counted*) {
    ui::playClickSound();
    runSequence("Out");
}
