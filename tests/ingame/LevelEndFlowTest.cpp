// The level-end flow on a level scene with its HUD: what a win and a loss save at once, the
// result screen's timeline on the frame clock, rewards given once, the rate-us pop-up, and
// leaving the level in the middle of the flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "LevelEndFixture.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/Widgets.h"
#include "engine/testing/Harness.h"
#include "gameplay/LevelMapFlags.h"
#include "ingame/Star.h"
#include "platform/Inventory.h"
#include "shell/ShellOpeners.h"

using engine::testing::Harness;
using levelend::LevelEnd;

namespace {

engine::Settings& settings() { return engine::Settings::shared(); }

// A null node counts as hidden, so a false result does not tell a missing node from an invisible
// one.
bool shown(engine::Node* n) { return n && n->visible(); }

// False as soon as one of the two menus is off; only a true result speaks for both.
bool menusEnabled(PostGameScreen* s) { return s->replayButtonMenu->enabled() && s->nextButtonMenu->enabled(); }

// The cast skips children that are not particle systems, so other nodes under explosionNode do not
// disturb the count.
size_t confettiCount(PostGameScreen* s) {
    size_t n = 0;
    for (engine::Node* c : s->explosionNode->children()) n += dynamic_cast<engine::ParticleSystem*>(c) ? 1 : 0;
    return n;
}

}  // namespace

TEST(LevelEndFlowTest, FirstWinWithBothObjectivesRunsTheWholeTimeline) {
    Harness h;
    // The stored progress equals the level played, which lets this win move it from 5 to 6.
    settings().setInt("CurrentProgress", 5);
    LevelEnd level(h, 5);
    level.win(true, true);
    PostGameScreen* s = level.screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->parent(), level.hud);
    EXPECT_EQ(s->z(), 2050);
    EXPECT_FALSE(shown(s->node1.get()));
    EXPECT_TRUE(shown(s->node2.get()));
    EXPECT_EQ(h.sound()->music(), "Sound/ost_mainmenu_theme_loop.ogg");

    // An empty sequence marks a moment at which a star lands and no sequence name is checked;
    // stars is the count expected once that frame has run.
    struct Moment {
        double at;
        const char* sequence;
        int stars;
    };
    // A met objective takes 1.5 seconds: its line comes in, its star lands 0.75 later and the next
    // step follows after another 0.75. After the last star the wait before "ObjectiveOut" is 1.5.
    const Moment moments[] = {{0.95, "GameWonAppear", 0},
                              {1.90, "Objective_1_In", 0},
                              {2.65, "", 1},
                              {3.40, "Objective_2_In", 1},
                              {4.15, "", 2},
                              {4.90, "Objective_3_In", 2},
                              {5.65, "", 3},
                              {7.15, "ObjectiveOut", 3},
                              {7.90, "RewardIn", 3},
                              {8.65, "BtnIn", 3}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // Stopping one frame early pins the moment to its exact frame: 1.90 is frame 114, so the
        // sequence must not be running at frame 113. The clock only goes forward, so the moments
        // have to be in rising order.
        level.at(m.at - 1.0 / 60);
        // For a moment without a sequence the placeholder matches no sequence name, so this check
        // holds there whatever is running.
        EXPECT_NE(level.running(), m.sequence[0] ? m.sequence : "(none yet)");
        if (m.at <= 1.90) {
            EXPECT_EQ(confettiCount(s), 0u);
        }
        level.at(m.at);
        if (m.sequence[0]) {
            EXPECT_EQ(level.running(), m.sequence);
        }
        EXPECT_EQ(s->starCount(), m.stars);
        // Comparing doubles with == works here because the table holds the same literal.
        if (m.at == 1.90) {
            // The confetti bursts with the first line, from the top of the window, over everything.
            EXPECT_EQ(confettiCount(s), 1u);
            EXPECT_FLOAT_EQ(s->explosionNode->position().y, engine::Stage::shared().winSize().height);
            EXPECT_EQ(s->explosionNode->z(), 10000);
        }
        // The lines stay up together once the last star has landed, until "ObjectiveOut" takes
        // them away.
        if (m.at == 5.65) {
            for (engine::Node* line : {s->objective1.get(), s->objective2.get(), s->objective3.get()})
                EXPECT_TRUE(shown(line));
        }
    }
    EXPECT_EQ(confettiCount(s), 0u);  // it has removed itself
    EXPECT_FALSE(shown(s->objective3.get()));
    EXPECT_FALSE(shown(s->gift.get()));
    EXPECT_TRUE(menusEnabled(s));
    // Nothing more is queued: no card, no rate-us; the back key does not mean "next" yet.
    level.at(20);
    EXPECT_FALSE(level.board->isPostGameOver);
    EXPECT_EQ(settings().intOf("NoOfWins", 0), 1);
    // The stars are stored as kept, and the progress moved on by one.
    ConditionManager* cm = ConditionManager::getInstance();
    // Loading the tasks of level 5 again fills taskStatus from what the win stored, so this looks
    // at the saved stars and not at the conditions of the play.
    cm->loadTasks(5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cm->taskStatus[size_t(i)].isKept, 1) << i;
    EXPECT_EQ(settings().intOf("CurrentProgress", 0), 6);
    EXPECT_EQ(settings().intOf("PreGameScreenToOpen", 0), 6);
    EXPECT_EQ(settings().intOf("LevelBeingPlayed", 0), 5);
}

TEST(LevelEndFlowTest, ObjectivesMetInEarlierPlaysAddNoLineAndNoDelay) {
    Harness h;
    settings().setInt("CurrentProgress", 7);
    // The stars have to be stored before the level is set up and won, as the result screen starts
    // from them. Progress 7 makes level 6 a replay.
    levelend::keepStars(6, true, true, false);
    LevelEnd level(h, 6);
    // The first optional objective is missed in this play but was kept earlier, so its star still
    // stands; the second is the one newly met.
    level.win(false, true);
    PostGameScreen* s = level.screen();
    ASSERT_NE(s, nullptr);
    // The two kept stars stand at once, with their lines' copies.
    EXPECT_EQ(s->starCount(), 2);
    EXPECT_TRUE(shown(s->objective1_Copy.get()));
    EXPECT_TRUE(shown(s->objective2_Copy.get()));
    EXPECT_FALSE(shown(s->objective3_Copy.get()));
    EXPECT_TRUE(shown(s->star2.get()));
    EXPECT_FALSE(shown(s->star3.get()));
    level.at(1.90);
    EXPECT_EQ(level.running(), "Objective_3_In");
    EXPECT_FALSE(shown(s->objective1.get()));
    level.at(2.65);
    EXPECT_EQ(s->starCount(), 3);
    // Two lines fewer than in a first full win save two times 1.5 seconds: "ObjectiveOut" moves
    // from 7.15 to 4.15 and "BtnIn" from 8.65 to 5.65.
    level.at(4.15);
    EXPECT_EQ(level.running(), "ObjectiveOut");
    EXPECT_FALSE(shown(s->objective1_Copy.get()));
    level.at(4.90);
    EXPECT_EQ(level.running(), "RewardIn");
    level.at(5.65);
    EXPECT_EQ(level.running(), "BtnIn");
    for (const auto& star : s->stars) EXPECT_EQ(star->animationManager->running(), "Idle");
}

TEST(LevelEndFlowTest, UnlockedCardsComeOneAfterAnotherWithTheMenusOff) {
    Harness h;
    // Every star of levels 1 to 15 kept: 45 stars open the cleaner card (44); the progress
    // reaching 16 opens the rainbow card.
    for (int l = 1; l <= 15; ++l) levelend::keepStars(l, true, true, true);
    settings().setInt("CurrentProgress", 15);
    // Both cards start locked, so that the change to available can only come from this win.
    Inventory::setItemState(Inventory::ITEM_TWO_RAINBOWS, Inventory::STATE_LOCKED);
    Inventory::setItemState(Inventory::ITEM_TWO_PCLEANERS, Inventory::STATE_LOCKED);
    LevelEnd level(h, 15);
    level.win(true, true);
    PostGameScreen* s = level.screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->starCount(), 3);  // all three at once, no line plays
    level.at(1.90);
    EXPECT_EQ(confettiCount(s), 1u);
    // With no line to play, the three 1.5 second steps drop out and "ObjectiveOut" comes at 7.15 -
    // 4.5 = 2.65.
    level.at(2.65);
    EXPECT_EQ(level.running(), "ObjectiveOut");
    level.at(3.40);
    EXPECT_EQ(level.running(), "RewardIn");
    // The first card takes the place of "BtnIn", 0.75 after the reward. A card holds the screen
    // for 3.1 seconds, so the second comes at 7.25 and the menus return at 10.35.
    level.at(4.15);
    EXPECT_EQ(level.running(), "PowerUpUnlocked");
    EXPECT_TRUE(shown(s->gift.get()));
    EXPECT_EQ(s->card1->pictureName(), "card2.png");
    EXPECT_FALSE(menusEnabled(s));
    level.at(7.25 - 1.0 / 60);
    EXPECT_EQ(s->card1->pictureName(), "card2.png");
    level.at(7.25);
    // The same sequence name runs for both cards, so the picture is what tells the second from the
    // first.
    EXPECT_EQ(level.running(), "PowerUpUnlocked");
    EXPECT_EQ(s->card1->pictureName(), "card3.png");
    EXPECT_FALSE(menusEnabled(s));
    EXPECT_FALSE(level.board->isPostGameOver);
    level.at(10.35);
    EXPECT_TRUE(menusEnabled(s));
    EXPECT_TRUE(level.board->isPostGameOver);
    EXPECT_EQ(Inventory::getItemState(Inventory::ITEM_TWO_RAINBOWS), int(Inventory::STATE_AVAILABLE));
    // A win that unlocks cards is not counted for the rate-us pop-up.
    EXPECT_EQ(settings().intOf("NoOfWins", 0), 0);
}

TEST(LevelEndFlowTest, LossShowsWhatWasStillNeededAndUsesOneTicket) {
    struct Case {
        int runs, balls, wickets;
        const char* caption;
        const char* right;
    };
    // The right-hand figure depends on what is left: with 3 balls left it shows the balls, with 0
    // balls and 2 wickets left it shows the wickets.
    for (const Case& c : {Case{12, 3, 1, "BALLS", "3"}, Case{7, 0, 2, "WKTS", "2"}}) {
        SCOPED_TRACE(c.caption);
        Harness h;
        // The Java handlers keep a pointer to this object, so it is declared before the level and
        // outlives it.
        levelend::Tickets tickets(h, 4);
        LevelEnd level(h, 3);
        level.lose(c.runs, c.balls, c.wickets);
        PostGameScreen* s = level.screen();
        ASSERT_NE(s, nullptr);
        // The ticket goes when the flow starts, before any frame is stepped; the check after five
        // seconds shows that no later step takes another.
        EXPECT_EQ(tickets.count, 3);
        EXPECT_TRUE(shown(s->node1.get()));
        EXPECT_FALSE(shown(s->node2.get()));
        // The flag turns true by 0.75, when "GameLost" is running, and not at the start of the
        // flow.
        EXPECT_FALSE(level.board->isPostGameOver);
        // The panel is on screen at once: it shows the true values from the first frame on.
        for (double at : {1.0 / 60, 0.75}) {
            SCOPED_TRACE(at);
            level.at(at);
            EXPECT_EQ(s->leftText->text(), std::to_string(c.runs));
            EXPECT_EQ(s->m_ballsText->text(), c.caption);
            EXPECT_EQ(s->rightText->text(), c.right);
        }
        EXPECT_EQ(level.running(), "GameLost");
        EXPECT_TRUE(level.board->isPostGameOver);
        EXPECT_FALSE(shown(s->node3.get()));  // not a tutorial level
        // A loss saves no progress.
        EXPECT_FALSE(settings().has("CurrentProgress"));
        EXPECT_EQ(settings().intOf("matchID", 0), 1);
        level.at(5);
        EXPECT_EQ(tickets.count, 3);
    }
}

TEST(LevelEndFlowTest, LossWithNoTicketLeftUsesNone) {
    Harness h;
    levelend::Tickets tickets(h, 0);
    LevelEnd level(h, 3);
    level.lose(5, 2, 1);
    EXPECT_EQ(tickets.count, 0);
    // The call log is checked as well as the count, since the handler would lower the count below
    // zero without complaint.
    EXPECT_TRUE(h.java()->callsOf("consumeLife").empty());
}

TEST(LevelEndFlowTest, TheRewardIsGivenOnceAndTheNextOneIsAnnounced) {
    Harness h;
    levelend::Tickets tickets(h, 2);
    Inventory::setItemCount(Inventory::ITEM_TWO_JOKERS, 1);
    {
        // Level 1 gives nothing itself; level 3 carries the next reward.
        LevelEnd level(h, 1);
        level.win(false, false);
        PostGameScreen* s = level.screen();
        EXPECT_FALSE(shown(s->rewardNode.get()));
        EXPECT_TRUE(shown(s->nextRewardNode.get()));
        EXPECT_EQ(s->nextRewardText->text(), "3");
    }
    // The first play adds two jokers to the one set above, giving 3; the second play must leave it
    // at 3 and show the reward as done.
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        LevelEnd level(h, 3);  // two jokers
        level.win(false, false);
        PostGameScreen* s = level.screen();
        EXPECT_EQ(shown(s->rewardNode.get()), play == 0);
        EXPECT_EQ(shown(s->rewardDoneNode.get()), play == 1);
        EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), 3);
        // The record holds one digit per level at the index of its number, so level 3 is the
        // character at index 3.
        EXPECT_EQ(settings().textOf("RewardData").substr(3, 1), "1");
    }
    {
        // Once level 3's reward is given, level 1 says so instead of announcing it.
        LevelEnd level(h, 1);
        level.win(false, false);
        EXPECT_TRUE(shown(level.screen()->rewardDoneNode.get()));
        EXPECT_FALSE(shown(level.screen()->nextRewardNode.get()));
    }
    {
        // Level 10 gives three tickets.
        LevelEnd level(h, 10);
        level.win(false, false);
        PostGameScreen* s = level.screen();
        EXPECT_TRUE(shown(s->ticketNode.get()));
        EXPECT_FALSE(shown(s->cardNode.get()));
        EXPECT_EQ(s->rewardText->text(), "3");
        // The two tickets set at the start plus the three of level 10.
        EXPECT_EQ(tickets.count, 5);
    }
    // The reward record survives in the settings file.
    ASSERT_TRUE(settings().flush());
    // Dropping the values in memory before setting the file again makes the next check rest on
    // what flush wrote.
    settings().clearMemory();
    settings().setFile(h.settingsFile());
    // Ten digits for levels 1 to 10: the ones stand at 3 and 10. Level 1 was won twice but stays
    // 0, as it has no reward of its own.
    EXPECT_EQ(settings().textOf("RewardData").substr(1, 10), "0010000001");
}

TEST(LevelEndFlowTest, EveryTenthPlainWinAsksForARatingUntilOneWasGiven) {
    Harness h;
    registerShellOpeners();
    struct Case {
        int level;
        int winsBefore;
        bool rated;
        bool asks;
    };
    // 9 wins become 10 and ask, 8 become 9 and do not, 19 become 20 but a rating was given, 29
    // become 30 and ask again. The settings last through the loop, so a different level in each
    // case keeps it a first win.
    for (const Case& c : {Case{7, 9, false, true}, Case{11, 8, false, false}, Case{13, 19, true, false},
                          Case{14, 29, false, true}, Case{15, INT_MAX, true, false}}) {
        SCOPED_TRACE(c.winsBefore);
        settings().setInt("NoOfWins", c.winsBefore);
        settings().setInt("matchID", c.winsBefore);
        settings().setBool("RateIsClicked", c.rated);
        LevelEnd level(h, c.level);
        level.win(false, false);
        // Stored counts stop at the top of their range rather than wrap.
        const int next = c.winsBefore == INT_MAX ? INT_MAX : c.winsBefore + 1;
        EXPECT_EQ(settings().intOf("NoOfWins", 0), next);
        EXPECT_EQ(settings().intOf("matchID", 0), next);
        PostGameScreen* s = level.screen();
        // A first win meeting no optional objective: the win's star, two lines without, the
        // buttons at 7.15.
        level.at(7.15 - 1.0 / 60);
        EXPECT_EQ(s->rateUs, nullptr);
        level.at(7.15);
        EXPECT_EQ(level.running(), "BtnIn");
        EXPECT_EQ(s->rateUs != nullptr, c.asks);
        // The pop-up appears on the same frame as the buttons and holds the menus off until it is
        // answered.
        EXPECT_EQ(menusEnabled(s), !c.asks);
        if (c.asks) {
            EXPECT_EQ(s->rateUs->parent(), s);
            // Later: the pop-up goes and the buttons work again.
            level.at(7.6);
            ASSERT_TRUE(h.press("laterClicked"));
            EXPECT_TRUE(menusEnabled(s));
        }
    }
}

TEST(LevelEndFlowTest, ASecondCallOfTheFlowDoesNothing) {
    Harness h;
    levelend::Tickets tickets(h, 4);
    LevelEnd level(h, 3);
    level.lose(5, 2, 1);
    PostGameScreen* first = level.screen();
    // A repeated start must not build a second screen, take a second ticket or count the match
    // twice: 4 tickets end at 3, not 2, and matchID stays at 1.
    level.board->startGameOverFlow();
    EXPECT_EQ(level.screen(), first);
    EXPECT_EQ(tickets.count, 3);
    EXPECT_EQ(settings().intOf("matchID", 0), 1);
}

TEST(LevelEndFlowTest, LeavingInTheMiddleOfTheFlowRunsNothingLater) {
    Harness h;
    LevelEnd level(h, 5);
    level.win(true, true);
    // This reference keeps the screen alive after its scene is gone, so it can still be asked for
    // its stars and its sequence.
    engine::Ref<PostGameScreen> s(level.screen());
    // At 2.0 the first line is in and its star, due at 2.65, is still pending, so there is work
    // left that could run late.
    level.at(2.0);
    ASSERT_EQ(level.running(), "Objective_1_In");
    GamePlay::leaveLevel();
    h.runScene(engine::Scene::make());
    // The new scene takes the stage from the next frame, so the old one is given time to go before
    // the stars are counted.
    h.step(2);
    const int stars = s->starCount();
    // Ten seconds would cover the remaining stars at 2.65, 4.15 and 5.65 if anything were still
    // scheduled.
    h.advance(10);
    EXPECT_EQ(s->starCount(), stars);
    EXPECT_EQ(s->animationManager->running(), "");
    EXPECT_EQ(PuzzleLayer::current(), nullptr);
}

TEST(LevelEndFlowTest, WinAtTheAreaEdgeWithoutTheStarsKeepsTheMapFromItsStartPopUp) {
    Harness h;
    settings().setInt("CurrentProgress", 10);
    // The flag is static and outlives the test: it is raised here so that its fall can be seen,
    // and raised again at the end for whatever runs next.
    LevelMapFlags::showPreGameScreen = true;
    LevelEnd level(h, 10);
    level.win(true, false);
    // Level 10 was won, yet the progress stays at 10 and the edge is recorded instead; the win on
    // level 5 above moves on to 6.
    EXPECT_EQ(settings().intOf("CurrentProgress", 0), 10);
    EXPECT_EQ(settings().intOf("CurrentProgressEdgeCounter", 0), 10);
    EXPECT_TRUE(settings().boolOf("CurrenProgressAtEdge", false));
    EXPECT_FALSE(LevelMapFlags::showPreGameScreen);
    LevelMapFlags::showPreGameScreen = true;
}

TEST(LevelEndFlowTest, LostTutorialLevelsShowTheirPopUpAndEndTheirTutorialOnce) {
    struct Case {
        int level;
        bool popUp;
        const char* key;  // the tutorial's end key, when the level ends one
        const char* event;
    };
    // The cases separate the two effects: level 8 has a pop-up and ends no tutorial, level 4 ends
    // one without a pop-up, level 2 does both.
    for (const Case& c : {Case{8, true, nullptr, nullptr}, Case{4, false, "tut4end", "Tutorial_4_End"},
                          Case{2, true, "tut2end", "Tutorial_2_End"}}) {
        SCOPED_TRACE(c.level);
        Harness h;
        levelend::Tickets tickets(h, 5);
        // The list is rebuilt from the call log on each use, so it includes events sent since the
        // last look.
        auto events = [&h] {
            std::vector<std::string> out;
            for (const auto& call : h.java()->callsOf("logEvent"))
                out.push_back(std::get<std::string>(call.args.at(0)));
            return out;
        };
        auto sent = [&](const std::string& e) {
            // Both iterators must come from one vector; events() returns a new one on each call,
            // so the result is held first.
            const auto all = events();
            return int(std::count(all.begin(), all.end(), e));
        };
        // Both plays share one harness and its settings, which is what lets the second play find
        // the tutorial already ended.
        for (int play = 0; play < 2; ++play) {
            LevelEnd level(h, c.level);
            ASSERT_TRUE(LevelManager::getInstance()->isTutorialLevel);
            level.lose(10, 0, 0);
            level.at(0.75);
            PostGameScreen* s = level.screen();
            const std::string name = std::to_string(c.level);
            // The pop-up and the ordinary loss panel exclude each other: with node3 shown, node1
            // and baseElements are hidden and mapBtn appears.
            EXPECT_EQ(shown(s->node3.get()), c.popUp);
            EXPECT_EQ(shown(s->node1.get()), !c.popUp);
            EXPECT_EQ(shown(s->baseElements.get()), !c.popUp);
            EXPECT_EQ(shown(s->mapBtn.get()), c.popUp);
            if (c.popUp) {
                EXPECT_TRUE(shown(s->tutorialPopUps[name].get()));
            }
        }
        // The first game over of the launch and of the tutorial are told once.
        EXPECT_EQ(sent("Game_end"), 1);
        EXPECT_EQ(sent("Matches_Played"), 2);
        EXPECT_EQ(settings().intOf("GameEnd", 0), 1);
        if (c.key) {
            // The end of the tutorial is stored as 0, so the default of -1 is needed to tell it
            // from a key that was not written.
            EXPECT_EQ(settings().intOf(c.key, -1), 0);
            EXPECT_EQ(sent(c.event), 1);
        }
    }
}

TEST(LevelEndFlowTest, AWinShowsNoTutorialPopUp) {
    Harness h;
    // Level 8 shows a pop-up when it is lost, which makes it a fair level for showing that a win
    // does not.
    LevelEnd level(h, 8);
    level.win(true, false);
    level.at(9);
    PostGameScreen* s = level.screen();
    EXPECT_FALSE(shown(s->node3.get()));
    EXPECT_TRUE(shown(s->node2.get()));
    EXPECT_TRUE(shown(s->baseElements.get()));
}

TEST(LevelEndFlowTest, LevelDataWithoutItsRewardObjectivesOrAreaNeedsGivesNothingForThem) {
    Harness h;
    settings().setInt("CurrentProgress", 10);
    // The constructor reads the start data and loads the level, so the data is emptied after it
    // and before win() starts the flow that uses it.
    LevelEnd level(h, 10);
    // A start file that lists no rewards and no area needs, a level with only its win.
    LevelFileStarter* lfs = LevelFileStarter::getInstance();
    lfs->m_Rewards.clear();
    lfs->m_StarsToUnlock.clear();
    ConditionManager* cm = ConditionManager::getInstance();
    while (cm->conditions.size() > 1) {
        // The list holds raw pointers, so a condition is deleted before its entry is removed.
        delete cm->conditions.back();
        cm->conditions.pop_back();
    }
    const int jokers = Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS);
    // win() marks no more conditions than the list holds, so with one left the two true arguments
    // have no effect.
    level.win(true, true);
    PostGameScreen* s = level.screen();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(shown(s->rewardNode.get()));
    EXPECT_FALSE(shown(s->nextRewardNode.get()));
    EXPECT_FALSE(shown(s->rewardDoneNode.get()));
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), jokers);
    // The missing objectives are not met: crosses, no stars.
    EXPECT_TRUE(shown(s->trueIcon1.get()));
    EXPECT_TRUE(shown(s->falseIcon2.get()));
    EXPECT_TRUE(shown(s->falseIcon3.get()));
    level.at(12);
    EXPECT_EQ(s->starCount(), 1);
    // An area without a known need opens nothing: the edge.
    EXPECT_EQ(settings().intOf("CurrentProgress", 0), 10);
    EXPECT_TRUE(settings().boolOf("CurrenProgressAtEdge", false));
}
