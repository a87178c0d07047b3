// What one ball shows on the HUD: the outcome sequence's timing (joker, tutorial), the flash
// text's picture and its delayed steps, the small score text with its burst, the score board's
// labels, sequences, sound and caption, and the board's reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/SequencePlayer.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ScoreManager.h"
#include "ingame/FlashText.h"
#include "ingame/InGameUI.h"
#include "ingame/ScoreBoard.h"
#include "ingame/ScoreText.h"
#include "platform/PlayMode.h"

using engine::testing::Harness;

namespace {

// The HUD alone on the stage, its children built, the get-ready intro over.
InGameUI* hudOnStage(Harness& h) {
    engine::Scene* scene = engine::Scene::make();
    // The layout step makes the score board, the flash text and the score text, so it has to come
    // before a test reads those members. The scene takes the HUD in first and runs last.
    InGameUI* hud = InGameUI::getInstance();
    scene->add(hud, 100);
    hud->setScaleBasedOnDesignResoultion(GameSharedData::getSharedInstance()->designScale);
    h.runScene(scene);
    // The layout step starts "GetReady_In" on the flash text. A second lets it finish, so a
    // sequence seen later was started by the test itself.
    h.advance(1);
    return hud;
}

size_t effectsOf(Harness& h, const std::string& file) {
    size_t n = 0;
    // The whole path is compared, because two different sounds have nearly the same name: one
    // under "Sounds/" with a "ui_" prefix, the other under "Sound/" without it.
    for (const auto& e : h.sound()->events()) n += e.what == "playEffect" && e.file == file ? 1 : 0;
    return n;
}

size_t bursts(const ScoreText* t) {
    size_t n = 0;
    // Bursts are added beside whatever else scoreEffect holds, so they are picked out by their
    // type and not by the number of children.
    for (engine::Node* c : t->scoreEffect->children()) n += dynamic_cast<engine::ParticleSystem*>(c) ? 1 : 0;
    return n;
}

}  // namespace

TEST(OutcomeTest, TheOutcomeSequenceWaitsForTheJokerAndTheTutorial) {
    struct Case {
        bool joker, tutorial;
        int flashFrame;     // 0.5 s, or 0.3 s + 0.75 s with a joker
        int tutorialFrame;  // 0.75 s after the flash; 0: no tutorial step
    };
    // At 60 frames a second 0.5 s is frame 30, and 0.3 s + 0.75 s is frame 63. The tutorial step
    // adds 0.75 s, or 45 frames: 30 + 45 = 75 and 63 + 45 = 108.
    for (const Case c :
         {Case{false, false, 30, 0}, Case{true, false, 63, 0}, Case{false, true, 30, 75}, Case{true, true, 63, 108}}) {
        SCOPED_TRACE(std::string(c.joker ? "joker" : "plain") + (c.tutorial ? ", tutorial" : ""));
        Harness h;
        InGameUI* hud = hudOnStage(h);
        LevelManager* lm = LevelManager::getInstance();
        lm->isTutorialLevel = c.tutorial;
        lm->tutorialId = 1;
        engine::SequencePlayer* flash = hud->flashText->animationManager.get();
        hud->setOutComeAnimation(2, c.joker);
        // Frames are counted from 1, so 0 can stand for "not seen". Each value keeps the first
        // frame only.
        int flashAt = 0, tutorialAt = 0;
        // The latest step expected is at frame 108, so 150 frames also show that a step which
        // should not come stays away.
        for (int f = 1; f <= 150; ++f) {
            h.step();
            if (!flashAt && flash->running() == "GridTextAnimations") flashAt = f;
            // The default of -1 keeps a setting that was never written apart from a written 0. The
            // last case needs the setting unwritten again, which it gets from the new harness of
            // each round.
            if (!tutorialAt && engine::Settings::shared().intOf("tut1", -1) == 0) tutorialAt = f;
        }
        EXPECT_EQ(flashAt, c.flashFrame);
        EXPECT_EQ(tutorialAt, c.tutorialFrame);
        // The level manager is shared, so the flag is put back for whatever runs next.
        lm->isTutorialLevel = false;
    }
}

// For each outcome: the flash picture, the score text's picture and burst, and the frame after
// the flash at which the score board is written (0 for an outcome no ball shows).
TEST(OutcomeTest, EachOutcomeShowsItsPicturesAndWritesTheScoreBoardAtItsTime) {
    struct Case {
        int runs;
        const char* flash;  // the big picture; null: nothing shown
        const char* small;  // the score text's picture; null: untouched
        size_t burst;       // particle bursts added
        int boardFrame;     // frames after the flash until the labels change
        bool runsLabel;     // the runs label is written
    };
    // An out writes the board after 15 frames and leaves the runs label alone. A six writes it
    // after 6 frames, the other scoring shots after 49. Only 4 and 6 bring a burst, and 5 and 7 do
    // nothing at all.
    const Case cases[] = {
        {0, "GridText_Out0.png", nullptr, 0, 15, false},
        {1, "GridText_+10.png", "GridText_+1.png", 0, 49, true},
        {2, "GridText_+20.png", "GridText_+2.png", 0, 49, true},
        {3, "GridText_+30.png", "GridText_+3.png", 0, 49, true},
        {4, "GridText_+40.png", "GridText_+4.png", 1, 49, true},
        {6, "GridText_+60.png", "GridText_+6.png", 1, 6, true},
        {5, nullptr, nullptr, 0, 0, false},
        {7, nullptr, nullptr, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.runs) + " runs");
        Harness h;
        InGameUI* hud = hudOnStage(h);
        ScoreBoard* board = hud->scoreBoard.get();
        ScoreText* text = hud->scoreText.get();
        FlashText* flash = hud->flashText.get();
        // The labels start at 20, 9 and 3 while the score holds 13 and 8, so a label still showing
        // its first number has not been written yet.
        hud->setTarget(20);
        hud->setBallsLeft(9);
        hud->setWickets(3);
        ScoreManager* score = ScoreManager::getInstance();
        score->runsToWin = 13;
        score->ballsLeft = 8;
        // Only the out changes the wickets, from 3 to 2. For the other outcomes the label reads 3
        // before and after.
        score->wicketsLeft = c.runs == 0 ? 2 : 3;
        const std::string picture = flash->normalOutComeImage->pictureName();

        flash->setOutCome(c.runs);
        if (!c.flash) {
            EXPECT_EQ(flash->normalOutComeImage->pictureName(), picture);
            // No action may be left waiting either, since a delayed one would write the board
            // later. The two seconds below are longer than the longest wait of 49 frames.
            EXPECT_EQ(flash->runningActions(), 0u);
            h.advance(2);
            EXPECT_EQ(board->ballsLeft->text(), "9");
            continue;
        }
        EXPECT_EQ(flash->normalOutComeImage->pictureName(), c.flash);
        // The same node carries the picture for each outcome shown, the out included. The outcomes
        // differ by picture name, not by which node is visible.
        EXPECT_TRUE(flash->sixAnimation->visible());
        EXPECT_FALSE(flash->textAnimation->visible());
        EXPECT_FALSE(flash->outAnimation->visible());
        EXPECT_FALSE(flash->blackTint->visible());
        EXPECT_EQ(flash->animationManager->running(), "GridTextAnimations");

        // The wait is checked to the frame. For a four, 48 steps still show 9 balls and the 49th
        // shows 8.
        h.step(c.boardFrame - 1);
        EXPECT_EQ(board->ballsLeft->text(), "9") << "the labels wait";
        h.step();
        EXPECT_EQ(board->ballsLeft->text(), "8");
        EXPECT_EQ(board->ballsLeftShadow->text(), "8");
        EXPECT_EQ(board->wktsLeft->text(), c.runs == 0 ? "2" : "3");
        // After an out the label keeps 20 although the score says 13, because the runs are not
        // written.
        EXPECT_EQ(board->toWin->text(), c.runsLabel ? "13" : "20");
        EXPECT_EQ(board->toWinShadow->text(), c.runsLabel ? "13" : "20");
        // With 8 balls left an out starts no sequence on the board, so the name is empty.
        EXPECT_EQ(board->animationManager->running(), c.runs == 0 ? "" : "Runs");
        if (c.small) {
            EXPECT_TRUE(text->scoreText->visible());
            EXPECT_EQ(text->scoreSprite->pictureName(), c.small);
            EXPECT_EQ(text->animationManager->running(), "TextAnimation");
        } else {
            EXPECT_FALSE(text->scoreText->visible());
        }
        EXPECT_FALSE(text->outText->visible()) << "no flow shows the out text";
        EXPECT_EQ(bursts(text), c.burst);
        EXPECT_FALSE(text->blastPending) << "the burst is used up by its own ball";
        // The two sounds have different causes: the first goes with the "Runs" sequence, the
        // second with writing the runs label. An ordinary scoring shot does both, so each is heard
        // once.
        EXPECT_EQ(effectsOf(h, "Sounds/ui_sounds/ui_runslabel_updated.wav"), c.runsLabel ? 1u : 0u);
        EXPECT_EQ(effectsOf(h, "Sound/ui_sounds/runslabel_updated.wav"), c.runsLabel ? 1u : 0u);
        if (c.runsLabel) {
            // "Runs" lasts 0.4 s; 0.1 s after it, "Normal" with more than 3 balls left.
            int ended = 0, normal = 0;
            // The limit of 60 frames ends the loop if "Normal" never comes. The expected frames
            // are 0.4 s = 24 and 0.1 s = 6, so "Normal" starts at frame 30.
            for (int f = 1; f <= 60 && !normal; ++f) {
                h.step();
                const std::string now = board->animationManager->running();
                if (!ended && now != "Runs") ended = f;
                if (now == "Normal") normal = f;
            }
            EXPECT_EQ(ended, 24);
            EXPECT_EQ(normal - ended, 6);
            EXPECT_EQ(board->ballsLeft->color(), (engine::Color3{255, 255, 255}));
        }
        h.advance(3);
        EXPECT_EQ(bursts(text), 0u) << "a burst takes itself off when it is done";
    }
}

TEST(OutcomeTest, TheLastBallsColourTheBallsLeft) {
    struct Case {
        int runs, ballsLeft;
        const char* sequence;
        bool orange;
    };
    const engine::Color3 orange{221, 100, 0}, white{255, 255, 255};
    // The limit lies between 4 and 3 balls left. A four with 4 left runs "Runs", with 3 left
    // "LowBallRuns"; an out has a sequence only at the low count.
    for (const Case c : {Case{4, 4, "Runs", false}, Case{4, 3, "LowBallRuns", true}, Case{0, 3, "LowBallWicket", true},
                         Case{0, 5, "", false}}) {
        SCOPED_TRACE(std::to_string(c.runs) + " runs, " + std::to_string(c.ballsLeft) + " balls left");
        Harness h;
        InGameUI* hud = hudOnStage(h);
        ScoreBoard* board = hud->scoreBoard.get();
        ScoreManager::getInstance()->ballsLeft = c.ballsLeft;
        hud->flashText->setOutCome(c.runs);
        // These are the waits for an out and for a four, so the board has just been written.
        h.step(c.runs == 0 ? 15 : 49);
        EXPECT_EQ(board->animationManager->running(), c.sequence);
        // The low-ball sequences do not play this sound; it belongs to "Runs" alone.
        EXPECT_EQ(effectsOf(h, "Sounds/ui_sounds/ui_runslabel_updated.wav"),
                  std::string(c.sequence) == "Runs" ? 1u : 0u);
        h.advance(1);
        EXPECT_EQ(board->ballsLeft->color(), c.orange ? orange : white);
    }
    // The score keeper's low-balls call plays "LowBalls" on the board.
    Harness h;
    InGameUI* hud = hudOnStage(h);
    // The label turns orange and not 1, 2, 3, so the colour on show is not the one passed in.
    hud->setColorForBallsLeft({1, 2, 3});
    h.step();
    EXPECT_EQ(hud->scoreBoard->ballsLeft->color(), orange);
}

TEST(OutcomeTest, TheCaptionAndTheRunsLabelFollowTheChallengeMode) {
    struct Case {
        bool challenge;
        int mode;
        const char* caption;
        const char* runsLabel;  // runs to win 13, runs scored 7; "" not written
    };
    // Mode 3 counts down the runs to win like a plain level, while 0, 1, 2 and 4 show the runs
    // scored. A mode outside these leaves the label unwritten.
    const Case cases[] = {{false, 0, "TO WIN", "13"}, {true, 3, "TO WIN", "13"},  {true, 0, "TO SCORE", "7"},
                          {true, 1, "TO SCORE", "7"}, {true, 2, "TO SCORE", "7"}, {true, 4, "TO SCORE", "7"},
                          {true, 5, "TO WIN", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.challenge ? "challenge mode " : "level, mode ") + std::to_string(c.mode));
        Harness h;
        // The mode has to be set before the HUD is built, as the caption is already expected right
        // after the layout step.
        PlayMode::challenge = c.challenge;
        PlayMode::challengeKind = c.mode;
        InGameUI* hud = hudOnStage(h);
        ScoreBoard* board = hud->scoreBoard.get();
        // An unknown mode leaves the layout's caption, which reads "TO WIN".
        EXPECT_EQ(board->toWinText->text(), c.caption);
        EXPECT_EQ(board->toWinTextShadow->text(), c.caption);
        ScoreManager* score = ScoreManager::getInstance();
        score->runsToWin = 13;
        score->runs = 7;
        // Six balls left is above the low-ball limit, so the ordinary sequence runs.
        score->ballsLeft = 6;
        hud->flashText->setOutCome(3);
        h.step(49);
        EXPECT_EQ(board->toWin->text(), c.runsLabel);
        // The mode is held in static fields that outlive this round, so it is put back by hand.
        PlayMode::challenge = false;
        PlayMode::challengeKind = 0;
    }
}

TEST(OutcomeTest, TheScoreBoardShowsTheRunsItIsGiven) {
    Harness h;
    InGameUI* hud = hudOnStage(h);
    ScoreBoard* board = hud->scoreBoard.get();
    ScoreManager* score = ScoreManager::getInstance();
    score->runsToWin = 13;
    score->runs = 7;
    score->ballsLeft = 6;
    score->wicketsLeft = 2;
    const std::string sound = "Sound/ui_sounds/runslabel_updated.wav";
    // The count so far is taken first, so that the checks below measure only what each call adds.
    const size_t before = effectsOf(h, sound);
    // Called directly, this writes the board at once, without the wait that setOutCome puts before
    // it. Balls and wickets still come from the score keeper; only the runs are passed in.
    hud->flashText->scoreBoardTextAnimation(42);
    EXPECT_EQ(board->toWin->text(), "42") << "the runs given, not the score's";
    EXPECT_EQ(board->toWinShadow->text(), "42");
    EXPECT_EQ(board->ballsLeft->text(), "6");
    EXPECT_EQ(board->wktsLeft->text(), "2");
    EXPECT_EQ(effectsOf(h, sound), before + 1);
    h.advance(1);
    // This value means "leave the runs label as it is". The rest still happens: the first "Runs"
    // was over after 0.4 s, so the one seen below was started by this call.
    hud->flashText->scoreBoardTextAnimation(FlashText::kRunsLabelKept);
    EXPECT_EQ(board->toWin->text(), "42");
    EXPECT_EQ(effectsOf(h, sound), before + 1) << "a label left alone makes no sound";
    EXPECT_EQ(board->animationManager->running(), "Runs");
}

TEST(OutcomeTest, ResetEmptiesTheNumbersAndKeepsTheCaptions) {
    Harness h;
    InGameUI* hud = hudOnStage(h);
    // A score of 0 is a real number and is written as "0". An empty label is what reset leaves.
    hud->setScore(0);
    EXPECT_EQ(hud->scoreBoard->toWin->text(), "0");
    EXPECT_EQ(effectsOf(h, "Sound/ui_sounds/runslabel_updated.wav"), 1u) << "a score of 0 still sounds";
    hud->setBallsLeft(5);
    hud->setWickets(2);
    ScoreManager* score = ScoreManager::getInstance();
    // The score keeper gets its own numbers here, since the checks at the end are on it and not on
    // the labels.
    score->runsToWin = 4;
    score->ballsLeft = 5;
    score->wicketsLeft = 2;
    // Reset clears the score keeper's counts as well as the labels, so a new level's numbers must
    // be set after it, not before.
    hud->scoreBoard->reset();
    ScoreBoard* b = hud->scoreBoard.get();
    for (engine::Label* l : {b->toWin.get(), b->toWinShadow.get(), b->ballsLeft.get(), b->ballsLeftShadow.get(),
                             b->wktsLeft.get(), b->wktsLeftShadow.get()})
        EXPECT_EQ(l->text(), "");
    EXPECT_EQ(b->toWinText->text(), "TO WIN");
    EXPECT_EQ(score->runsToWin, 0);
    EXPECT_EQ(score->ballsLeft, 0);
    EXPECT_EQ(score->wicketsLeft, 0);
}

TEST(OutcomeTest, TheBlackTintAndTheGetReadyIntro) {
    Harness h;
    InGameUI* hud = hudOnStage(h);
    FlashText* flash = hud->flashText.get();
    hud->playTintAnimation();
    EXPECT_TRUE(flash->blackTint->visible());
    EXPECT_FALSE(flash->sixAnimation->visible());
    // The tint runs the same sequence as an outcome. What the player sees depends on which node is
    // visible, so each call has to hide the other's node.
    EXPECT_EQ(flash->animationManager->running(), "GridTextAnimations");
    h.advance(2);
    // The intro shares sixAnimation with the outcomes and has to take the tint away itself, which
    // is still visible after the two seconds.
    flash->playAnimationGetReady("GetReady_In");
    EXPECT_TRUE(flash->sixAnimation->visible());
    EXPECT_FALSE(flash->blackTint->visible());
    // "GetReady_Out" ends with the node hidden, so an outcome that follows has to show it again.
    hud->playFlashTextGetReady("GetReady_Out");
    h.advance(1);
    EXPECT_FALSE(flash->sixAnimation->visible()) << "the get-ready picture leaves";
}
