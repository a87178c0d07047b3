/*
 * Ties the update pop-up's layout names to its members and handlers; one button leads out to the
 * store page, the other runs the closing sequence.
 */
#include "challenges/ChallengesUpdate.h"

#include "challenges/ChallengesUpdateLoader.h"
#include "platform/AppLinks.h"
#include "ui/ClickSound.h"

const ui::Members<ChallengesUpdate> ChallengesUpdate::members = {
    {"colorLayer", &ChallengesUpdate::colorLayer},
    {"updateNode", &ChallengesUpdate::updateNode},
};
const ui::Callbacks<ChallengesUpdate> ChallengesUpdate::callbacks = {
    {"settingsClicked", &ChallengesUpdate::settingsClicked},
    {"cancelClicked", &ChallengesUpdate::cancelClicked},
};

ChallengesUpdate* ChallengesUpdate::getChallengeUpdatePopUp() {
    // No sequence is started here, because "Normal" is already named in the class's layout entry.
    return ui::loadLayout<ChallengesUpdate>("GameUI/Challenges_Update_Required.ccbi");
}

void ChallengesUpdate::setScaleBasedOnDesignResolution(float scale) {
    if (colorLayer) colorLayer->setScale(colorLayer->scale() * scale);
    if (updateNode) updateNode->setScale(updateNode->scale() * scale);
}

void ChallengesUpdate::settingsClicked(engine::Counted*) {
    ui::playClickSound();
    // No "Out" follows, so the pop-up is still there when the player returns from the store.
    AppLinks::open(AppLinks::gameStorePage, "the game's store page");
}

void ChallengesUpdate::cancelClicked(engine::Counted*) {
    ui::playClickSound();
    runSequence("Out");
}
