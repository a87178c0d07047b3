/*
 * Runs the wicket bomb's countdown, label, clip and sounds. init copies the settings from
 * LevelManager, and each updateState takes one turn off until turnOver is set, which isTurnOver
 * reports. A request for "ball_destroy" starts the explosion, and its end calls tintDown on the
 * board if this bomb is marked isLastToExplode.
 */
#include "gameplay/WicketBomb.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"

WicketBomb* WicketBomb::create() { return engine::create<WicketBomb>(); }

WicketBomb::~WicketBomb() { engine::log("WicketBomb deleted"); }

bool WicketBomb::init() {
    if (!Gem::init()) return false;
    tileType = HAZARD;
    const float ds = GameSharedData::getSharedInstance()->designScale;
    turnsLabel = engine::Label::make("", "Arial", 25);
    turnsLabel->setColor({0, 0, 0});
    turnsLabel->setScale(0.65f * ds);
    // These are whole-number divisions: at a design scale of 1 the side is 80 and the label sits
    // at (5, 4).
    const int side = int(std::floor(80 * ds));
    turnsLabel->setPosition(float(side / 14), float(side / 18));
    add(turnsLabel, 111);

    // The settings are copied once, so later changes in LevelManager don't reach a bomb already
    // made.
    LevelManager* lm = LevelManager::getInstance();
    hitsToDestroy = lm->wicketBombHitsToDestroy;
    dimensions = lm->wicketBombDimensions;
    chanceToTrigger = lm->wicketBombChanceToTrigger;
    hitsTotal = hitsToDestroy;
    hitsLeft = hitsToDestroy;
    engine::log("Current hits to destroy %d ", hitsLeft);
    turnsLeft = lm->wicketBombTurnsToTrigger;
    engine::log("Current no of turns %d", turnsLeft);
    // Must follow the assignment of turnsLeft, as the label starts with empty text.
    showTurns();
    turnOver = false;
    isLastToExplode = false;
    return true;
}

void WicketBomb::showTurns() {
    if (turnsLabel) turnsLabel->setText(std::to_string(turnsLeft));
}

void WicketBomb::loadAnim() {
    spawnClip("Animations/Tiles/wicket_bomb.sam", 100);
    playSound("Sound/ball_sounds/sfx_wicket_bomb_birth.wav");
    addTint("GemTint.png", 200, false);
}

void WicketBomb::updateState() {
    // From 2 turns left, the first call shows 1 and the second shows 0 and sets turnOver. The
    // count is not clamped, so further calls go below 0.
    turnsLeft -= 1;
    if (turnsLeft <= 0) turnOver = true;
    showTurns();
    Gem::updateState();
}

void WicketBomb::playAnimation(const std::string& section, bool loop) {
    if (section == "ball_destroy") {
        // The label is added above the clip, so it is hidden to keep the number off the explosion.
        if (turnsLabel) turnsLabel->setVisible(false);
        playSound("Sound/ball_sounds/sfx_wicket_bomb_detonate.wav");
    }
    Gem::playAnimation(section, loop);
}

void WicketBomb::onSectionEnded(int clipId, const std::string& section) {
    if (clipId == kClipId && section == "ball_spawn") {
        playAnimation("ball_normal", true);
        lastEndedSection = section;
        return;
    }
    // Unlike the spawn branch this one does not return, so Gem::onSectionEnded still handles the
    // end of the destroy section.
    if (clipId == kClipId && section == "ball_destroy" && isLastToExplode) {
        if (PuzzleLayer* b = board()) b->tintDown();
    }
    Gem::onSectionEnded(clipId, section);
}
