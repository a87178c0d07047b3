/*
 * Plays the batsman's shots on up to three clips and turns fixed points of each shot into sound
 * and score display. playAnimation picks the clips by section name: special sections run on the
 * special clip and the effects clip, the rest on the normal clip. The events that init registers
 * come back through clipTimedEvent, which plays the outcome sound and calls the ScoreManager.
 * Normal shots fall back to "Idle" through clipSectionEnded, special ones through events at their
 * last frame. A clip that fails to load stays null, and the code that uses it checks for that.
 */
#include "ingame/Character.h"

#include <stdlib.h>

#include <cstdio>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "gameplay/ScoreManager.h"
#include "ingame/GlassBreakEffect.h"
#include "ingame/InGameUI.h"
#include "platform/Inventory.h"

namespace {

constexpr float kClipSpeed = 0.75f;

// The sections that live on the special clip. A name not listed here goes to the normal clip, so a
// new special shot has to be added here as well as to the event table.
bool isSpecialShot(const std::string& s) {
    return s == "Spl6_12" || s == "Jocker_Out" || s == "Jocker_Six" || s == "Win_Shot";
}

void playSound(const std::string& file) {
    if (!Inventory::isS2) engine::Audio::shared().playEffect(file);
}

// "Sound/outcome_sounds/outcome_<what>_run_<n>.wav"
std::string outcomeSound(const char* what, long n) {
    // For example "2" and 1 give "Sound/outcome_sounds/outcome_2_run_1.wav", well inside the 96
    // bytes.
    char name[96];
    std::snprintf(name, sizeof name, "Sound/outcome_sounds/outcome_%s_run_%ld.wav", what, n);
    return name;
}

void trigger() { ScoreManager::getInstance()->triggerScoreAnimation(); }

void show(engine::ClipPlayer* clip, bool visible) {
    if (clip) clip->setVisible(visible);
}

void halt(engine::ClipPlayer* clip) {
    if (clip) clip->stopAllActions();
}

}  // namespace

Character* Character::create() { return engine::create<Character>(); }

engine::ClipPlayer* Character::addClip(const char* file, bool shown) {
    engine::ClipPlayer* clip = engine::ClipPlayer::make(file, 1, this);
    if (!clip) {
        engine::log("Character: no clip %s; the batsman goes on without it", file);
        return nullptr;
    }
    clip->setVisible(shown);
    add(clip);
    clip->setSpeed(kClipSpeed);
    clip->setAnchor({0, 0});
    return clip;
}

// The clips have to exist before setTimedCallBacks, which skips null ones and would otherwise
// register nothing. A missing clip does not make init fail.
bool Character::init() {
    batsmanNode = addClip("Animations/Batsman/batsman_01.sam", true);
    if (batsmanNode) batsmanNode->play("Idle", true);
    specialShotNode = addClip("Animations/Batsman/batsman_02.sam", false);
    engine::log("++Visual effects Node");
    effectsNode = addClip("Animations/Batsman/batsman_02_fx.sam", false);
    engine::log("--Visual effects Node");
    setTimedCallBacks();
    return true;
}

void Character::setTimedCallBacks() {
    struct Event {
        bool special;
        const char* section;
        float fraction;
        int id;
    };
    // The fraction is the event's place within its section: 22/43 puts event 4 about 51% into
    // "Latecut", and event 14 follows two frames later. Ids 10 to 13 sit at 1.0, the end of the
    // special sections. The ids are the cases of clipTimedEvent, so both have to change together.
    static const Event kEvents[] = {
        {false, "Std", 19.0f / 41, 1},      {false, "Four", 13.0f / 32, 2},     {false, "Sixer", 23.0f / 44, 3},
        {false, "Latecut", 22.0f / 43, 4},  {false, "Latecut", 24.0f / 43, 14}, {false, "Bowled", 15.0f / 53, 5},
        {true, "Win_Shot", 1.0f / 148, 9},  {true, "Spl6_12", 1.0f / 87, 6},    {true, "Jocker_Out", 1.0f / 93, 7},
        {true, "Jocker_Six", 1.0f / 73, 8}, {true, "Spl6_12", 1.0f, 10},        {true, "Jocker_Out", 1.0f, 11},
        {true, "Jocker_Six", 1.0f, 12},     {true, "Win_Shot", 1.0f, 13},
    };
    for (const Event& e : kEvents) {
        engine::ClipPlayer* clip = e.special ? specialShotNode : batsmanNode;
        if (clip) clip->addTimedEvent(e.section, e.fraction, e.id);
    }
}

// For a special shot `loop` is ignored and the section plays once.
void Character::playAnimation(const std::string& section, bool loop) {
    if (isSpecialShot(section)) {
        if (section == "Win_Shot") isWinShotPlayed = true;
        show(specialShotNode, true);
        if (specialShotNode) specialShotNode->play(section, false);
        show(effectsNode, true);
        if (effectsNode) effectsNode->play(section, false);
        show(batsmanNode, false);
        // Hiding alone is not enough: a normal shot that ended now would reach clipSectionEnded,
        // whose "Idle" would hide the special clip in the middle of its shot.
        halt(batsmanNode);
        return;
    }
    halt(specialShotNode);
    show(specialShotNode, false);
    show(effectsNode, false);
    halt(effectsNode);
    show(batsmanNode, true);
    if (batsmanNode) batsmanNode->play(section, loop);
}

// Touches the normal clip; a special shot and its effects are not stopped here.
void Character::stopAllAnimations() { halt(batsmanNode); }

// "Idle" is not in the list, so its own end restarts nothing.
void Character::clipSectionEnded(int, const std::string& section) {
    if (section == "Std" || section == "Sixer" || section == "Four" || section == "Latecut" || section == "Bowled")
        playAnimation("Idle", true);
}

// The remainder is 0, 1 or 2 and only 1 cracks the glass, about one late cut in three: a draw of 7
// cracks it, a draw of 6 does not. Without a HUD the sound still plays.
void Character::glassCrackChance() {
    // One draw on every late cut, whether the glass cracks or not.
    if (lrand48() % 3 != 1) return;
    playSound("Sound/outcome_sounds/glass_break.wav");
    InGameUI* hud = InGameUI::current();
    if (hud && hud->glassBreakEffect) hud->glassBreakEffect->runSequence("Crack");
}

void Character::clipTimedEvent(int, const std::string&, int eventId) {
    switch (eventId) {
        case 1: {
            // Read when the event fires, so the score must already hold this ball's runs. A draw
            // of 8 after one run gives 8 % 3 + 1 = 3, the third of three sounds; two and three
            // runs have two sounds each. Other values play no sound but still trigger the score
            // display.
            const int runs = ScoreManager::getInstance()->lastRuns;
            if (runs == 1)
                playSound(outcomeSound("1", lrand48() % 3 + 1));
            else if (runs == 2)
                playSound(outcomeSound("2", lrand48() % 2 + 1));
            else if (runs == 3)
                playSound(outcomeSound("3", lrand48() % 2 + 1));
            trigger();
            break;
        }
        case 2:
        case 4:
            trigger();
            playSound(outcomeSound("4", 1));
            break;
        case 3:
            trigger();
            playSound(outcomeSound("6", 1));
            break;
        case 5:
            trigger();
            playSound("Sound/outcome_sounds/outcome_out_stumped_1.wav");
            break;
        case 6:
            trigger();
            playSound("Sound/outcome_sounds/Spl6_12.wav");
            break;
        case 7:
            trigger();
            playSound("Sound/outcome_sounds/Joker_Out.wav");
            break;
        case 8:
            trigger();
            playSound("Sound/outcome_sounds/Joker_Six.wav");
            break;
        case 9:
            trigger();
            playSound("Sound/outcome_sounds/tolvaro_shot.wav");
            break;
        case 10:
        case 11:
        case 12: playAnimation("Idle", true); break;
        case 13:  // he stays on the last frame of the win shot
            break;
        case 14: glassCrackChance(); break;
        default: break;
    }
}
