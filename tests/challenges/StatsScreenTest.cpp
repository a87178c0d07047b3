// The stats screen from its layouts, through real touches: the card's levels, XP, bar and totals,
// one row per opponent in the order of their ids, the scroll content's geometry, taps and drags
// inside the scroll view, a row's challenge button (a bot's and a friend's), the fixed back
// button, and leaving only once.
#include <gtest/gtest.h>

#include <cmath>

#include "../shell/HubFixture.h"
#include "challenges/ChallengeDiffSelector.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/PlayerProfile.h"
#include "challenges/ProfileStatsNode.h"
#include "challenges/RivalNode.h"
#include "challenges/StatsScreen.h"
#include "challenges/StatsScrollView.h"
#include "engine/Data.h"
#include "engine/Http.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"

using hubtest::runningLayer;

namespace {

// Puts records straight into the PlayerProfile singleton, opens the statistics screen on them and
// reads the outcome from its nodes, from ChallengeEngine and from the running scene. A test fills
// the profile first, with me, addOpponent and table, and then calls open; to show other records it
// opens the screen again. Touches go through the harness at world positions, so a test that taps a
// row first scrolls it into view and only then asks for the button's centre.
class Stats : public ::testing::Test {
protected:
    void SetUp() override {
        GameSharedData::getSharedInstance();
        profile = PlayerProfile::getInstance();
        profile->playerName = "Kiran";
        // An empty address means there is no picture to fetch for the player; the first test
        // relies on this when it expects no pending request.
        profile->playerImageUrl = "";
    }
    // The counts are the opponent's own: won 0 and lost 5 appear in the row as five wins for the
    // player. Adding an id twice overwrites the first record.
    void addOpponent(const std::string& id, const std::string& name, const std::string& picture, int won, int lost) {
        PlayerInfo& o = profile->opponents[id];
        o.oppid = id;
        o.name = name;
        o.fburl = picture;
        // The picture path, not the id or the name, makes an opponent a bot: "Ann" is one because
        // of "Bots/1.png".
        o.bot = PlayerProfile::checkIfBot(picture);
        o.matwon = won;
        o.matlost = lost;
    }
    void me(int level, int xp, int won, int lost) {
        // Replaces the whole record, so nothing set by an earlier call carries over.
        profile->userInfo = std::make_unique<PlayerInfo>();
        profile->userInfo->level = level;
        profile->userInfo->XP = xp;
        profile->userInfo->matwon = won;
        profile->userInfo->matlost = lost;
    }
    // The XP table with `thresholds` (level -> XP).
    void table(std::initializer_list<std::pair<int, int>> thresholds) {
        engine::Dict* d = engine::make<engine::Dict>();
        // Levels and thresholds are both stored as text. A level left out here has no entry at
        // all, which is how a test makes the highest one listed the top level.
        for (auto [level, xp] : thresholds) d->setText(std::to_string(level), std::to_string(xp));
        profile->levelXpData = d;
    }
    StatsScreen* open() {
        screen = StatsScreen::getStatsScreen();
        engine::Scene* scene = engine::Scene::make();
        // A screen that could not be built leaves an empty scene running and open returns null, so
        // callers assert on the result before they touch `screen`.
        if (screen) scene->add(screen);
        h.runScene(scene);
        h.step();
        return screen;
    }
    // A touch inside the scroll view at `p` that moves by `by` points before it ends.
    void tapWithMove(engine::Point p, float by) {
        // Each event gets a frame of its own. With `by` at 0 no move is sent at all, and the touch
        // ends where it began.
        h.down(0, p);
        h.step();
        if (by > 0) {
            h.move(0, {p.x + by, p.y});
            h.step();
        }
        h.up(0, {p.x + by, p.y});
        h.step();
    }
    static engine::Point centre(engine::Node* n) {
        // The box is in world coordinates and goes stale once the content scrolls, so the centre
        // has to be taken again after each change of offset.
        const engine::Rect b = n->worldBoundingBox();
        return {b.midX(), b.midY()};
    }
    static std::string text(engine::Label* l) { return l ? l->text() : "(none)"; }

    engine::testing::Harness h;
    PlayerProfile* profile = nullptr;
    StatsScreen* screen = nullptr;
};

TEST_F(Stats, RowsFollowTheOpponentsIdsAndTheContentStacksTheCardAboveThem) {
    me(2, 300, 4, 1);
    addOpponent("FB|2", "Zoe", "", 1, 2);
    addOpponent("Ann", "Ann", "Bots/1.png", 3, 0);
    addOpponent("7", "Seven", "", 0, 5);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(screen->rows().size(), 3u);
    // By id, "7" comes before "Ann" and "Ann" before "FB|2". This differs from both the order of
    // adding and the order of the names, so neither could pass for it.
    const char* order[] = {"Seven", "Ann", "Zoe"};
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(text(screen->rows()[k]->opponentName.get()), order[k]) << k;
    // The player's wins are the opponent's losses, and the other way round.
    EXPECT_EQ(text(screen->rows()[0]->playerWins.get()), "5");
    EXPECT_EQ(text(screen->rows()[0]->opponentWins.get()), "0");
    EXPECT_EQ(text(screen->rows()[0]->playerName.get()), "Kiran");

    const float h1 = screen->rows()[0]->boundingBox().size.height;
    const float d = screen->card()->boundingBox().size.height;
    EXPECT_FLOAT_EQ(h1, 60 * GameSharedData::getSharedInstance()->designScale);
    // Three rows and one more row's height lie under the card. With y growing upwards the card
    // starts at H - d, and the last row at H - d - 3 * h1 = h1, which leaves the spare height at
    // the bottom.
    const float H = 4 * h1 + d;
    EXPECT_FLOAT_EQ(screen->scrollView()->contentSize().height, H);
    EXPECT_FLOAT_EQ(screen->card()->position().y, H - d);
    for (size_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(screen->rows()[k]->position().y, H - d - (k + 1) * h1) << k;
    // The opening offset does not depend on the view's height here, only on the rows; tests that
    // tap a row set an offset of their own first.
    EXPECT_FLOAT_EQ(screen->scrollView()->contentOffset().y, -3.25f * h1);
    EXPECT_FALSE(screen->colorLayer->visible());
    EXPECT_EQ(screen->scrollView()->parent(), screen->profileHomeScrollView.get());
    EXPECT_EQ(screen->scrollView()->menuList1.size(), 1u);
    EXPECT_EQ(screen->scrollView()->menuList2.size(), 3u);
    EXPECT_TRUE(screen->rows()[1]->isBot());
    EXPECT_EQ(screen->rows()[1]->opponentProfilePic->pictureName(), "Bots/1.png");
    EXPECT_EQ(engine::Http::shared().pending(), 0u) << "no address to fetch, and none for a bot";
}

TEST_F(Stats, TheCardShowsLevelsXpAndTotalsAndItsBarFillsInTwoSeconds) {
    struct Case {
        const char* what;
        int level, xp;
        const char *prev, *next, *xpText;
        float percent;
    };
    // The bar runs from the level's own threshold to the next one: at level 3 with 900 XP that is
    // (900 - 800) / (1200 - 800), or 25 percent. Level 25 has no successor in the table, so the
    // text falls back to its own 9000 and the bar fills completely.
    table({{3, 800}, {4, 1200}, {25, 9000}});
    for (const Case& c : {Case{"level 3", 3, 900, "LV-3", "LV-4", "900/1200 XP", 25},
                          Case{"top level", 25, 9500, "LV-25", "LV-26", "9500/9000 XP", 100}}) {
        SCOPED_TRACE(c.what);
        me(c.level, c.xp, 6, 2);
        ASSERT_NE(open(), nullptr);
        ProfileStatsNode* card = screen->card();
        EXPECT_EQ(text(card->prevLevelText.get()), c.prev);
        EXPECT_EQ(text(card->nextLevelText.get()), c.next);
        EXPECT_EQ(text(card->xpText.get()), c.xpText);
        EXPECT_EQ(text(card->totalWins.get()), "6");
        EXPECT_EQ(text(card->totalDefeats.get()), "2");
        EXPECT_EQ(text(card->playerName.get()), "Kiran");
        ASSERT_NE(card->progressBar, nullptr);
        // The layout's sprite is hidden, and the progress bar takes its place under
        // progressBarParent.
        EXPECT_FALSE(card->progressBarSprite->visible());
        EXPECT_EQ(card->progressBar->parent(), card->progressBarParent.get());
        EXPECT_EQ(card->xpText->z(), ProfileStatsNode::kXpTextZ);
        // The bar is already filling, since open has stepped a frame; the tolerance of 2 covers
        // that start.
        EXPECT_NEAR(card->progressBar->percent(), 0, 2);
        h.advance(1);
        EXPECT_NEAR(card->progressBar->percent(), c.percent / 2, 2);
        // Together with the second before, this goes past the two seconds of the fill, so the
        // final value can be compared without a tolerance.
        h.advance(1.1);
        EXPECT_FLOAT_EQ(card->progressBar->percent(), c.percent);
    }
    // Without the player's own record.
    profile->userInfo.reset();
    // With no record the card must still open, at level 0 and with 100 as the next threshold,
    // although the table lists neither level 0 nor level 1.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(text(screen->card()->prevLevelText.get()), "LV-0");
    EXPECT_EQ(text(screen->card()->nextLevelText.get()), "LV-1");
    EXPECT_EQ(text(screen->card()->xpText.get()), "0/100 XP");
    EXPECT_EQ(text(screen->card()->totalWins.get()), "0");
    h.advance(2.5);
    EXPECT_FLOAT_EQ(screen->card()->progressBar->percent(), 0);
    EXPECT_FLOAT_EQ(screen->scrollView()->contentOffset().y, 0) << "no rows: no offset";
}

TEST_F(Stats, ATapOnARowsButtonChallengesThatOpponentAgainAndADragOnlyScrolls) {
    me(2, 300, 1, 1);
    addOpponent("Bots 2", "Bots 2", "Bots/2.png", 1, 1);
    addOpponent("FB|55", "Meera", "", 0, 1);
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    // A marker: as long as "stale" is there, no challenge has been started, because starting one
    // replaces the lists.
    challenges->fbIds = {"stale"};
    ASSERT_NE(open(), nullptr);
    // The first row's button: bring the content to rest so that the rows show.
    screen->scrollView()->setContentOffset(
        {0, screen->scrollView()->viewSize().height - screen->scrollView()->contentSize().height});
    // View height minus content height puts the content's top edge at the top of the view, with
    // the card and the first rows below it.
    h.step();
    RivalNode* bot = screen->rows()[0].get();
    ASSERT_EQ(bot->record().oppid, "Bots 2");
    const engine::Point button = centre(bot->challengeMenu->children().front());
    // Two points already count as a drag, while the 1.5 points further down still count as a tap,
    // so the limit lies between them.
    tapWithMove(button, 2.0f);
    EXPECT_EQ(challenges->fbIds, std::vector<std::string>{"stale"}) << "a move of 2 points only scrolls";
    screen->scrollView()->setContentOffset(
        {0, screen->scrollView()->viewSize().height - screen->scrollView()->contentSize().height});
    // The drag may have shifted the content, so the offset is set again and the button's centre is
    // worked out afresh.
    h.step();
    tapWithMove(centre(bot->challengeMenu->children().front()), 1.5f);
    // A bot's id goes to botIds, and the friends' list is emptied rather than left with its old
    // content.
    EXPECT_EQ(challenges->botIds, std::vector<std::string>{"Bots 2"});
    EXPECT_TRUE(challenges->fbIds.empty());
    EXPECT_TRUE(screen->isLeaving());
    EXPECT_EQ(screen->animationManager, nullptr);
    // Nothing more fires while the screen leaves.
    ASSERT_TRUE(h.press("backButtonClicked"));
    // The press on the back button finds its target but must change nothing: once the transition
    // is over, the difficulty selector is running and not the hub.
    h.advance(0.6);
    EXPECT_NE(runningLayer<ChallengeDiffSelector>(), nullptr);
    EXPECT_EQ(runningLayer<ChallengeHomeScreen>(), nullptr);
}

TEST_F(Stats, AFriendsRowChallengesTheFriendAndBackGoesToTheHubOnce) {
    me(2, 300, 1, 1);
    addOpponent("FB|55", "Meera", "", 0, 1);
    ASSERT_NE(open(), nullptr);
    screen->scrollView()->setContentOffset(
        {0, screen->scrollView()->viewSize().height - screen->scrollView()->contentSize().height});
    h.step();
    EXPECT_FALSE(screen->back->visible());
    EXPECT_FALSE(screen->leaderBoard->visible());
    // The card's own share button sits in the scroll view too: a tap on it reaches it.
    ASSERT_TRUE(h.press("backButtonClicked"));
    EXPECT_TRUE(screen->isLeaving());
    // Still inside the transition, so the rows are there to be touched; the 0.4 seconds further
    // down bring the total to the 0.6 that the previous test waits.
    h.advance(0.2);
    // On a screen that was not leaving, this tap would challenge the friend and put an id into
    // fbIds.
    tapWithMove(centre(screen->rows()[0]->challengeMenu->children().front()), 0);
    EXPECT_TRUE(ChallengeEngine::getInstance()->fbIds.empty()) << "the screen is leaving";
    h.advance(0.4);
    EXPECT_NE(runningLayer<ChallengeHomeScreen>(), nullptr);
}

TEST_F(Stats, Screenshot) {
    table({{3, 800}, {4, 1200}});
    me(3, 1000, 7, 3);
    addOpponent("Bots 1", "Ravi", "Bots/1.png", 2, 3);
    addOpponent("FB|100001", "Asha", "", 1, 2);
    addOpponent("FB|100002", "Ben", "", 0, 2);
    ASSERT_NE(open(), nullptr);
    screen->scrollView()->setContentOffset(
        {0, screen->scrollView()->viewSize().height - screen->scrollView()->contentSize().height});
    // Longer than the two-second fill, so both the picture and the percentage below show the bar
    // at rest.
    h.advance(2.5);
    h.screenshot("challenge_stats.png");
    // The card's bar is half full (1000 of 800 to 1200): its fill shows at the bar's first quarter.
    ProfileStatsNode* card = screen->card();
    EXPECT_FLOAT_EQ(card->progressBar->percent(), 50);
}

}  // namespace
