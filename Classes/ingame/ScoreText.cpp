/*
 * Loads the score text in its resting state, scaled and with both text groups hidden, and adds
 * particle bursts on request. Showing the groups again is left to the caller.
 */
#include "ingame/ScoreText.h"

#include "engine/Log.h"
#include "engine/Widgets.h"
#include "gameplay/GameSharedData.h"

namespace {

// Works on the current scale, so repeated calls add up: 0.5 scaled by 2 gives 1, and again by 2
// gives 2.
void scaleBy(engine::Node* n, float factor) {
    if (n) n->setScale(n->scale() * factor);
}

}  // namespace

const ui::Members<ScoreText> ScoreText::members = {
    {"scoreText", &ScoreText::scoreText},
    {"outText", &ScoreText::outText},
    {"scoreSprite", &ScoreText::scoreSprite},
    {"scoreEffect", &ScoreText::scoreEffect},
};
const ui::Callbacks<ScoreText> ScoreText::callbacks = {};

ScoreText* ScoreText::create() { return engine::create<ScoreText>(); }

ScoreText* ScoreText::loadScoreText() {
    engine::log("++Loading pauseScreen");
    ScoreText* text = ui::loadLayout<ScoreText>("GameUI/ScoreText.ccbi");
    if (text) {
        text->setPosition(0, 0);
        text->setScaleBasedOnDesignResolution(GameSharedData::getSharedInstance()->maxScale);
        if (text->scoreText) text->scoreText->setVisible(false);
        if (text->outText) text->outText->setVisible(false);
        text->runSequence("Normal");
    }
    engine::log("--Loading pauseScreen");
    return text;
}

void ScoreText::setScaleBasedOnDesignResolution(float factor) {
    scaleBy(scoreText.get(), factor);
    scaleBy(outText.get(), factor);
    scaleBy(scoreEffect.get(), factor);
}

// Makes a new particle system per call and neither reads nor clears blastPending, which is the
// caller's to manage. A missing effect file costs only the burst.
void ScoreText::addBlastEffect() {
    if (!scoreEffect) return;
    engine::ParticleSystem* burst = engine::ParticleSystem::fromFile("Animations/Effects/TextEffect.plist");
    if (!burst) {
        engine::log("ScoreText: no burst for this ball");
        return;
    }
    // Makes finished bursts leave the group, which would otherwise gain a child with every call.
    burst->setAutoRemove(true);
    burst->setPosition(0, 0);
    burst->setAnchor({0.5f, 0.5f});
    scoreEffect->add(burst);
}
