// The batsman: every shot's section on its clip, its timed event at the frame its fraction of
// the section falls on (30 frames a second at speed 0.75, stepped at 60), the outcome sound and
// the HUD's outcome display from it, the way back to idle, and the glass crack of late cuts.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "../gameplay/GameplayFixtures.h"
#include "../gameplay/RecordingLevelScreens.h"
#include "engine/ClipPlayer.h"
#include "engine/Layer.h"
#include "engine/SequencePlayer.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/ScoreManager.h"
#include "ingame/Character.h"
#include "ingame/GlassBreakEffect.h"
#include "ingame/InGameUI.h"
#include "platform/Inventory.h"

using engine::testing::Harness;

namespace {

// A stage with the HUD (for its glass crack) and a batsman; the score keeper's calls to the
// level's screens are recorded.
struct BatsmanStage {
    explicit BatsmanStage(Harness& h) {
        engine::Scene* scene = engine::Scene::make();
        hud = InGameUI::getInstance();
        scene->add(hud, 100);
        hud->setScaleBasedOnDesignResoultion(GameSharedData::getSharedInstance()->designScale);
        batsman = Character::create();
        scene->add(batsman);
        h.runScene(scene);
        h.step();
        LevelScreens::setCurrent(&screens);
    }
    ~BatsmanStage() { LevelScreens::forget(&screens); }

    // Frames stepped until the score keeper asked for the outcome display (-1: not within `max`).
    int framesToTrigger(Harness& h, int max = 400) {
        for (int f = 1; f <= max; ++f) {
            h.step();
            const int runs = ScoreManager::getInstance()->outcomeRuns;  // an out is shown as 0
            if (screens.has("setOutComeAnimation " + std::to_string(runs < 0 ? 0 : runs))) return f;
        }
        return -1;
    }

    gameplay_test::RecordingLevelScreens screens;
    InGameUI* hud = nullptr;
    Character* batsman = nullptr;
};

std::vector<std::string> effects(Harness& h) {
    std::vector<std::string> out;
    for (const auto& e : h.sound()->events())
        if (e.what == "playEffect") out.push_back(e.file);
    return out;
}

}  // namespace

TEST(BatsmanTest, ClipsStartInPlaceAndIdle) {
    Harness h;
    BatsmanStage st(h);
    Character* b = st.batsman;
    ASSERT_TRUE(b->batsmanNode && b->specialShotNode && b->effectsNode);
    const std::vector<engine::Node*> order{b->batsmanNode, b->specialShotNode, b->effectsNode};
    EXPECT_EQ(b->children(), order);
    for (engine::ClipPlayer* c : {b->batsmanNode, b->specialShotNode, b->effectsNode}) {
        EXPECT_FLOAT_EQ(c->speed(), 0.75f);
        EXPECT_EQ(c->anchor(), engine::Point(0, 0));
    }
    EXPECT_TRUE(b->batsmanNode->visible());
    EXPECT_FALSE(b->specialShotNode->visible());
    EXPECT_FALSE(b->effectsNode->visible());
    EXPECT_EQ(b->batsmanNode->section(), "Idle");
    EXPECT_TRUE(b->batsmanNode->looping());
}

// Each shot: the frame of its event after the play, its sound, and the frame it is back in the
// idle loop (0 for the win shot, which stays on its last frame).
TEST(BatsmanTest, EveryShotTriggersTheHudAtItsFrameWithItsSoundAndGoesBackToIdle) {
    struct Shot {
        const char* section;
        int runs;           // the ball's outcome (-1 an out)
        int triggerFrame;   // fraction × frames / 30 / 0.75 s, in 60ths, rounded up
        const char* sound;  // at the trigger
        int idleFrame;      // the section's end (or its last event)
        bool special;
    };
    const Shot shots[] = {
        {"Std", 2, 51, nullptr, 110, false},  // 19/41 of 41 frames; the sound is drawn (below)
        {"Four", 4, 35, "Sound/outcome_sounds/outcome_4_run_1.wav", 86, false},
        {"Sixer", 6, 62, "Sound/outcome_sounds/outcome_6_run_1.wav", 118, false},
        {"Latecut", 4, 59, "Sound/outcome_sounds/outcome_4_run_1.wav", 115, false},
        {"Bowled", -1, 40, "Sound/outcome_sounds/outcome_out_stumped_1.wav", 142, false},
        {"Spl6_12", 6, 3, "Sound/outcome_sounds/Spl6_12.wav", 232, true},
        {"Jocker_Out", -1, 3, "Sound/outcome_sounds/Joker_Out.wav", 248, true},
        {"Jocker_Six", 6, 3, "Sound/outcome_sounds/Joker_Six.wav", 195, true},
        {"Win_Shot", 3, 3, "Sound/outcome_sounds/tolvaro_shot.wav", 0, true},
    };
    for (const bool s2 : {false, true}) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(std::string(shot.section) + (s2 ? ", no sounds" : ""));
            Harness h;
            BatsmanStage st(h);
            Inventory::isS2 = s2;
            ScoreManager* score = ScoreManager::getInstance();
            score->outcomeRuns = shot.runs;
            score->lastRuns = shot.runs;
            srand48(17);
            gameplay_test::Drand48 model(17);
            const size_t soundsBefore = effects(h).size();
            st.batsman->playAnimation(shot.section, false);
            engine::ClipPlayer* shown = shot.special ? st.batsman->specialShotNode : st.batsman->batsmanNode;
            EXPECT_TRUE(shown->visible());
            EXPECT_EQ(shown->section(), shot.section);
            EXPECT_FALSE(shown->looping());
            EXPECT_EQ(st.batsman->effectsNode->visible(), shot.special);
            EXPECT_EQ(st.batsman->batsmanNode->visible(), !shot.special);
            if (shot.special) {
                EXPECT_EQ(st.batsman->effectsNode->section(), shot.section);
            }

            EXPECT_EQ(st.framesToTrigger(h), shot.triggerFrame);
            std::vector<std::string> played = effects(h);
            played.erase(played.begin(), played.begin() + long(soundsBefore));
            std::string want = shot.sound ? shot.sound : "";
            if (!shot.sound)  // two runs: one of two sounds, by the game's shared draw
                want = "Sound/outcome_sounds/outcome_2_run_" + std::to_string(model.next() % 2 + 1) + ".wav";
            if (s2)
                EXPECT_TRUE(played.empty());
            else
                EXPECT_EQ(played, std::vector<std::string>{want});

            if (shot.idleFrame == 0) {
                h.advance(8);
                EXPECT_TRUE(st.batsman->isWinShotPlayed);
                EXPECT_FALSE(st.batsman->batsmanNode->visible()) << "the win shot never goes back to idle";
                EXPECT_EQ(st.batsman->specialShotNode->section(), "Win_Shot");
            } else {
                h.step(shot.idleFrame - shot.triggerFrame - 1);
                EXPECT_NE(st.batsman->batsmanNode->section() == "Idle" && st.batsman->batsmanNode->visible(), true)
                    << "idle one frame early";
                h.step();
                EXPECT_EQ(st.batsman->batsmanNode->section(), "Idle");
                EXPECT_TRUE(st.batsman->batsmanNode->looping());
                EXPECT_TRUE(st.batsman->batsmanNode->visible());
                EXPECT_FALSE(st.batsman->specialShotNode->visible());
                EXPECT_FALSE(st.batsman->effectsNode->visible());
            }
            Inventory::isS2 = false;
        }
    }
}

TEST(BatsmanTest, RunsPickTheirSoundFromTheSharedDraw) {
    struct Case {
        int runs;
        long variants;  // 0: no sound
    };
    for (const Case c : {Case{1, 3}, Case{2, 2}, Case{3, 2}, Case{5, 0}}) {
        for (const long seed : {1L, 5L, 99L, 4242L}) {
            SCOPED_TRACE(std::to_string(c.runs) + " runs, seed " + std::to_string(seed));
            Harness h;
            BatsmanStage st(h);
            ScoreManager::getInstance()->outcomeRuns = c.runs;
            ScoreManager::getInstance()->lastRuns = c.runs;
            gameplay_test::Drand48 model(seed);
            srand48(seed);
            st.batsman->playAnimation("Std", false);
            ASSERT_EQ(st.framesToTrigger(h), 51);
            const std::vector<std::string> played = effects(h);
            if (c.variants == 0) {
                EXPECT_TRUE(played.empty());
                EXPECT_EQ(lrand48(), model.next()) << "no draw without a sound";
            } else {
                const long n = model.next() % c.variants + 1;
                EXPECT_EQ(played, std::vector<std::string>{"Sound/outcome_sounds/outcome_" + std::to_string(c.runs) +
                                                           "_run_" + std::to_string(n) + ".wav"});
                EXPECT_EQ(lrand48(), model.next()) << "one draw for the sound";
            }
        }
    }
}

// Every late cut draws once at 24/43 of the section (frame 64); the glass cracks, with its sound
// unless sounds are off, exactly on draws whose remainder by 3 is 1.
TEST(BatsmanTest, ALateCutCracksTheGlassOnADrawOfOneModuloThree) {
    int cracks = 0, clean = 0;
    for (long seed = 1; seed <= 12; ++seed) {
        for (const bool s2 : {false, true}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (s2 ? ", no sounds" : ""));
            Harness h;
            BatsmanStage st(h);
            Inventory::isS2 = s2;
            ScoreManager::getInstance()->outcomeRuns = 4;
            gameplay_test::Drand48 model(seed);
            const long draw = model.next();
            const bool crack = draw % 3 == 1;
            srand48(seed);
            st.batsman->playAnimation("Latecut", false);
            engine::SequencePlayer* glass = st.hud->glassBreakEffect->animationManager.get();
            h.step(63);
            engine::Node* picture = st.hud->glassBreakEffect->rootNode->children().at(0);
            EXPECT_NE(glass->running(), "Crack") << "no crack before the event";
            EXPECT_FALSE(picture->visible());
            h.step();
            EXPECT_EQ(glass->running() == "Crack", crack);
            EXPECT_EQ(picture->visible(), crack);
            bool sound = false;
            for (const std::string& f : effects(h)) sound = sound || f == "Sound/outcome_sounds/glass_break.wav";
            EXPECT_EQ(sound, crack && !s2);
            EXPECT_EQ(lrand48(), model.next()) << "exactly one draw";
            (crack ? cracks : clean) += 1;
            Inventory::isS2 = false;
        }
    }
    EXPECT_GT(cracks, 0);
    EXPECT_GT(clean, 0);
}
