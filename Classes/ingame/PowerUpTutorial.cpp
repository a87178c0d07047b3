/*
 * Loads the pointing hand and readies it: placed, scaled, then resting in "Normal". A layout that
 * fails to load comes back as null, so callers must test the result.
 */
#include "ingame/PowerUpTutorial.h"

#include "engine/Log.h"
#include "gameplay/GameSharedData.h"

const ui::Members<PowerUpTutorial> PowerUpTutorial::members = {
    {"m_powerUpNode", &PowerUpTutorial::m_powerUpNode},
    {"handNode", &PowerUpTutorial::handNode},
};
const ui::Callbacks<PowerUpTutorial> PowerUpTutorial::callbacks = {};

PowerUpTutorial* PowerUpTutorial::create() { return engine::create<PowerUpTutorial>(); }

PowerUpTutorial* PowerUpTutorial::loadPowerUpTutorial() {
    engine::log("++Loading pauseScreen");
    PowerUpTutorial* tutorial = ui::loadLayout<PowerUpTutorial>("GameUI/PowerUpTutorial.ccbi");
    if (tutorial) {
        tutorial->setPosition(0, 0);
        tutorial->setScaleBasedOnDesignResolution(GameSharedData::getSharedInstance()->designScale);
        tutorial->runSequence("Normal");
    }
    engine::log("--Loading pauseScreen");
    return tutorial;
}

// Builds on the current scale, so it must run only once per load: with a factor of 2, a second
// call would give 4 times the size.
void PowerUpTutorial::setScaleBasedOnDesignResolution(float factor) {
    if (m_powerUpNode) m_powerUpNode->setScale(m_powerUpNode->scale() * factor);
    if (handNode) handNode->setScale(handNode->scale() * factor);
}
