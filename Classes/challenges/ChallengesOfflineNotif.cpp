/*
 * Ties the offline pop-up's layout names to its members and handlers, and drives it by named
 * animation sequences: the factory parks it in "Normal", and both buttons end in "Out".
 */
#include "challenges/ChallengesOfflineNotif.h"

#include "challenges/ChallengesOfflineNotifLoader.h"
#include "platform/Ostrel.h"
#include "ui/ClickSound.h"

const ui::Members<ChallengesOfflineNotif> ChallengesOfflineNotif::members = {
    {"colorLayer", &ChallengesOfflineNotif::colorLayer},
    {"offlineNode", &ChallengesOfflineNotif::offlineNode},
};
const ui::Callbacks<ChallengesOfflineNotif> ChallengesOfflineNotif::callbacks = {
    {"settingsClicked", &ChallengesOfflineNotif::settingsClicked},
    {"cancelClicked", &ChallengesOfflineNotif::cancelClicked},
};

ChallengesOfflineNotif* ChallengesOfflineNotif::getChallengesOfflineNotif() {
    ChallengesOfflineNotif* popUp = ui::loadLayout<ChallengesOfflineNotif>("GameUI/ChallengesOfflineNotif.ccbi");
    // A failed load skips the sequence and comes back to the caller as null.
    if (popUp) popUp->playAnimation("Normal");
    return popUp;
}

void ChallengesOfflineNotif::setScaleBasedOnDesignResolution(float scale) {
    // The factor multiplies the current scale, so calls add up: a layer at 0.5 scaled by 2 twice
    // ends at 2, not 1.
    if (colorLayer) colorLayer->setScale(colorLayer->scale() * scale);
    if (offlineNode) offlineNode->setScale(offlineNode->scale() * scale);
}

void ChallengesOfflineNotif::playAnimation(const std::string& name) { runSequence(name); }

void ChallengesOfflineNotif::settingsClicked(engine::Counted*) {
    ui::playClickSound();
    Ostrel::openWifiSettings();
    playAnimation("Out");
}

void ChallengesOfflineNotif::cancelClicked(engine::Counted*) {
    ui::playClickSound();
    playAnimation("Out");
}
