/*
 * Sets up the rainbow tile on top of Gem, with the level's settings, its clip, sounds and tint,
 * and moves it from the spawn section to the looping normal one. The isColourSet flag starts false
 * and is handed out by pointer, so outside code can change it.
 */
#include "gameplay/RainBow.h"

#include "engine/Log.h"
#include "gameplay/LevelManager.h"

RainBow* RainBow::create() { return engine::create<RainBow>(); }

RainBow::~RainBow() { engine::log("RainBow deleted"); }

bool RainBow::init() {
    if (!Gem::init()) return false;
    hitsLeft = 1;
    LevelManager* lm = LevelManager::getInstance();
    hitsToDestroy = lm->rainbowHitsToDestroy;
    dimensions = lm->rainbowDimensions;
    isColourSet = false;
    return true;
}

void RainBow::loadAnim() {
    spawnClip("Animations/Tiles/rainbow_tile.sam", 110);
    playSound("Sound/ball_sounds/sfx_rainbow_ball_spawn.wav");
    addTint("GemTint.png", 200, false);
}

void RainBow::playAnimation(const std::string& section, bool loop) {
    if (section == "ball_selected") playSound("Sound/ball_sounds/sfx_joker_select.wav");
    Gem::playAnimation(section, loop);
}

void RainBow::onSectionEnded(int clipId, const std::string& section) {
    // This case does not reach Gem::onSectionEnded, so lastEndedSection has to be recorded here.
    if (clipId == kClipId && section == "ball_spawn") {
        playAnimation("ball_normal", true);
        lastEndedSection = section;
        return;
    }
    Gem::onSectionEnded(clipId, section);
}
