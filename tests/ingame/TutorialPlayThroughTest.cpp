// The tutorial levels played in the full level scene through real touches: each action's
// message comes in and goes out with the pop-up's sequences, a tap is heard only after its
// wait, a chain shorter than the taught one is taken back, each taught chain lies on the board
// when it is asked for, the power-up tutorials' button, pointer, locked pick and card drop, and
// the board opens for good when the script is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessLevelDriver.h"
#include "PowerUpLevel.h"
#include "challenges/ChallengeEngine.h"
#include "engine/FakeJavaSide.h"
#include "engine/Label.h"
#include "engine/SequencePlayer.h"
#include "engine/Settings.h"
#include "engine/testing/Harness.h"
#include "gameplay/Gem.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/TutorialRules.h"
#include "ingame/FtuePopUpNew.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/PowerUpButton.h"
#include "ingame/PowerUpTouchRules.h"
#include "ingame/PowerUpUI.h"

using engine::testing::Harness;

namespace {

using Cells = std::vector<std::pair<int, int>>;

PuzzleLayer* board() { return PuzzleLayer::current(); }
LevelManager* level() { return LevelManager::getInstance(); }
FtuePopUpNew* popUp() { return InGameUI::current()->ftuePopUp.get(); }

engine::Point pointOf(const Gem* g) {
    return g->position() + board()->boardNode->position() + board()->boardAnchor->position();
}
engine::Point cellPoint(int row, int col) { return pointOf(board()->getGemWithRowAndCol(row, col)); }

// The board as letters, row 0 first, for a message when a taught chain is not there.
std::string boardText() {
    const std::pair<int, char> kinds[] = {{JOKER, 'J'}, {RAINBOW, 'W'},  {SPECIALTILE, 'S'}, {BLOCKER, 'K'},
                                          {TVOID, 'X'}, {TIMEBOMB, 'T'}, {WICKETBOMB, 'B'}};
    std::string out;
    for (int r = 0; r < 8; ++r) {
        out += "\n  ";
        for (int c = 0; c < 8; ++c) {
            const Gem* g = board()->getGemWithRowAndCol(r, c);
            const int t = g ? g->tileType : -1;
            char letter = t >= 1 && t <= 7 ? "rvbnwpg"[t - 1] : '?';
            for (const auto& k : kinds)
                if (k.first == t) letter = k.second;
            out += letter;
        }
    }
    return out;
}

// The board takes a chain (the current action waits for the player's move).
bool actionWaiting() { return board()->acceptsChain(); }
// The current action is shown (its message in, the board open to its answer).
bool actionShown() { return board()->isBoardTouchable; }

void drawCells(Harness& h, const Cells& cells) {
    h.down(0, cellPoint(cells[0].first, cells[0].second));
    h.step();
    for (const auto& c : cells) {
        h.move(0, cellPoint(c.first, c.second));
        h.step();
    }
    h.up(0, cellPoint(cells.back().first, cells.back().second));
    h.step();
}

// The places of the panel's cards and of the board, from the HUD's own members.
class Cards {
public:
    explicit Cards(Harness& h) : h(h) {
        InGameUI* hud = InGameUI::current();
        const engine::Size win = engine::Stage::shared().winSize();
        W = win.width;
        g = hud->getGridBoundingBox().size.height;
        row = g + hud->m_scoreBoard->boundingBox().size.height / 2 + (win.height - g) / 2;
    }
    engine::Point slot(int third) const { return {W / 6 + float(third - 1) * W / 3, row}; }
    // Finger down on a slot, held until the card is picked (0.2 s).
    void pick(int third) const {
        h.down(0, slot(third));
        h.step(12);
    }
    void lift(int third) const {
        h.up(0, slot(third));
        h.step();
    }
    void dropOnBoard() const {
        const engine::Point centre(W / 2, g / 2);
        h.move(0, {W / 2, row - 40});
        h.step();
        h.move(0, centre);
        h.step();
        h.up(0, centre);
        h.step();
    }

private:
    Harness& h;
    float W = 0, g = 0, row = 0;
};

Cells longestChainCells() {
    Cells out;
    for (Gem* g : HeadlessLevelDriver::longestChain(board())) out.emplace_back(g->row, g->col);
    return out;
}

bool messageShown(const std::string& name) {
    FtuePopUpNew* p = popUp();
    return p->panelNode->visible() && p->messageNodes.count(name) && p->messageNodes.at(name)->visible();
}

// Answers the current "tap" or "play" action as a player would; false when it can't be answered.
void answer(Harness& h) {
    const ActionInfo a = level()->currentAction;
    const int index = level()->actionIndex;
    SCOPED_TRACE("action " + std::to_string(index) + " " + a.popupinfo);
    if (a.actiontype == "tap") {
        if (!board()->isTappable) {
            h.tap(cellPoint(3, 3));
            ASSERT_EQ(level()->actionIndex, index) << "a tap before the wait is not an answer";
        }
        ASSERT_TRUE(h.stepUntil([] { return board()->isTappable; }, 0.75));
        h.tap(cellPoint(3, 3));
        ASSERT_EQ(level()->actionIndex, index + 1);
        return;
    }
    if (a.actiontype == "powerupbtn") {
        ASSERT_TRUE(h.stepUntil([] { return InGameUI::current()->powerUpButtonIn; }, 5)) << "the button never came in";
        ASSERT_TRUE(h.press("powerUpButtonClicked"));
        h.advance(0.5);  // the panel comes in
        ASSERT_EQ(level()->actionIndex, index + 1);
        return;
    }
    if (const int item = tutorialDragItem(a.actiontype)) {
        ASSERT_EQ(level()->currentAction.powerUpStep, 0) << "the card is granted while its drag waits";
        const Cards cards(h);
        cards.pick((item - 1) % 3 + 1);
        ASSERT_EQ(InGameUI::current()->card->state, CARD_SELECTED);
        cards.dropOnBoard();
        ASSERT_TRUE(h.stepUntil([index] { return level()->actionIndex == index + 1; }, 3)) << "the drop resolved it";
        return;
    }
    ASSERT_EQ(a.actiontype, "play");
    ASSERT_TRUE(h.stepUntil(actionWaiting, 30)) << "the board never took a chain";
    const Cells cells = a.indices.empty() ? longestChainCells() : a.indices;
    ASSERT_GE(cells.size(), 3u) << boardText();
    for (const auto& c : cells) ASSERT_NE(board()->getGemWithRowAndCol(c.first, c.second), nullptr);
    const int collapses = board()->collapsesStarted;
    drawCells(h, cells);
    ASSERT_EQ(board()->collapsesStarted, collapses + 1) << "the taught chain is not on the board:" << boardText();
    ASSERT_EQ(level()->actionIndex, index + 1);
}

// Plays the level's script to its end; every action's message shows while it waits.
void playScript(Harness& h, HeadlessLevelDriver& driver, int id) {
    ASSERT_TRUE(driver.start(id));
    ASSERT_TRUE(level()->isTutorialLevel);
    ASSERT_NE(popUp(), nullptr);
    const size_t actions = level()->actionSequence.size();
    while (size_t(level()->actionIndex) < actions) {
        ASSERT_TRUE(h.stepUntil(actionShown, 30)) << "action " << level()->actionIndex << " never shown";
        ASSERT_FALSE(driver.game()->isGameOver) << "the innings ended inside the script";
        EXPECT_TRUE(messageShown(level()->currentAction.popupinfo)) << level()->currentAction.popupinfo;
        answer(h);
        if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(h.stepUntil(actionWaiting, 30)) << "the board opens when the script is over";
    EXPECT_FALSE(board()->isTinted);
    EXPECT_FALSE(driver.game()->isGameOver);
}

// A tutorial level in the full level scene on the strict harness.
class TutorialLevel : public ::testing::Test {
protected:
    void SetUp() override { ChallengeEngine::isChallengeMode = false; }
    void TearDown() override { driver.leave(); }
    Harness h;
    HeadlessLevelDriver driver;
};

}  // namespace

TEST_F(TutorialLevel, LevelOneTeachesChainsWithItsPopUpsAndOpensTheBoard) {
    ASSERT_TRUE(driver.start(1));
    LevelManager* lm = level();
    FtuePopUpNew* p = popUp();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->panelNode, nullptr);
    EXPECT_FALSE(p->panelNode->visible()) << "nothing shows before the intro ends";
    ASSERT_EQ(lm->actionSequence.size(), 4u);

    // 1. The welcome: the top panel comes in, the board is tinted and every tile is off; the
    // tap is heard only 0.7 s after the message came.
    ASSERT_TRUE(h.stepUntil(actionWaiting, 30));
    EXPECT_EQ(p->animationManager->running(), "PopUpIn");
    EXPECT_TRUE(messageShown("Tut1_Welcome"));
    EXPECT_TRUE(p->topBg->visible() && p->coach2->visible() && !p->bottomBg->visible());
    EXPECT_TRUE(board()->isTinted);
    EXPECT_FALSE(board()->getGemWithRowAndCol(2, 0)->isActive);
    EXPECT_EQ(engine::Settings::shared().intOf("tut1", -1), 0);
    h.advance(0.6);
    h.tap(cellPoint(3, 3));
    EXPECT_EQ(lm->actionIndex, 0) << "0.6 s is too soon";
    h.advance(0.1);
    h.tap(cellPoint(3, 3));
    ASSERT_EQ(lm->actionIndex, 1);

    // 2. The welcome goes out; the first chain's message comes in at once, with the hand over
    // its three balls, the only ones on.
    EXPECT_EQ(p->animationManager->running(), "PopUpIn") << "out, then the next message in";
    EXPECT_TRUE(messageShown("Tut1_DrawChain"));
    EXPECT_FALSE(board()->isTinted);
    EXPECT_TRUE(board()->handSprite->visible());
    EXPECT_EQ(board()->handPath.size(), 3u);
    ASSERT_TRUE(actionWaiting());
    drawCells(h, lm->currentAction.indices);
    EXPECT_EQ(lm->actionIndex, 2);
    EXPECT_EQ(p->animationManager->running(), "PopUpOut");
    EXPECT_FALSE(board()->acceptsChain()) << "closed while the ball is played";
    h.advance(0.3);
    EXPECT_FALSE(p->panelNode->visible()) << "the message has left";

    // 3. After the ball's outcome text the longer chain is asked for, in the other coach's
    // panel. Three of its four balls are taken back; all four play.
    ASSERT_TRUE(h.stepUntil(actionWaiting, 30));
    EXPECT_TRUE(messageShown("Tut1_LongChain"));
    EXPECT_TRUE(p->coach1->visible() && !p->coach2->visible());
    const Cells four = lm->currentAction.indices;
    ASSERT_EQ(four.size(), 4u);
    const int collapses = board()->collapsesStarted;
    drawCells(h, Cells(four.begin(), four.begin() + 3));
    EXPECT_EQ(board()->collapsesStarted, collapses) << "a chain shorter than the taught one";
    EXPECT_EQ(lm->actionIndex, 2);
    for (const auto& c : four) EXPECT_NE(board()->getGemWithRowAndCol(c.first, c.second), nullptr);
    h.tap(cellPoint(6, 6));  // the touch after a taken-back chain resets the board
    drawCells(h, four);
    EXPECT_EQ(board()->collapsesStarted, collapses + 1);
    EXPECT_EQ(lm->actionIndex, 3);

    // 4. The last message is in the bottom panel; its tap ends the script and the board opens.
    ASSERT_TRUE(h.stepUntil(actionWaiting, 30));
    EXPECT_TRUE(messageShown("Tut1_Target"));
    EXPECT_TRUE(p->bottomBg->visible() && p->coachBottom->visible() && !p->topBg->visible());
    h.advance(0.7);
    h.tap(cellPoint(3, 3));
    EXPECT_EQ(lm->actionIndex, 4);
    EXPECT_EQ(p->animationManager->running(), "PopUpOut");
    h.advance(0.3);
    EXPECT_FALSE(p->panelNode->visible());
    EXPECT_TRUE(board()->acceptsChain()) << "the board stays open";
    EXPECT_FALSE(board()->isTinted);
    const Cells free = longestChainCells();
    ASSERT_GE(free.size(), 3u);
    const int before = board()->collapsesStarted;
    drawCells(h, free);
    EXPECT_EQ(board()->collapsesStarted, before + 1) << "any chain plays now";

    // Tutorial 1's first opening was counted once; a replay counts nothing.
    driver.leave();
    ASSERT_TRUE(driver.start(1));
    ASSERT_TRUE(h.stepUntil(actionWaiting, 30));
    const auto events = h.java()->callsOf("logEvent");
    int opened = 0;
    for (const auto& e : events)
        if (e.args == std::vector<engine::JavaArg>{std::string("Tutorial_1_Open")}) ++opened;
    EXPECT_EQ(opened, 1);
}

// Every tutorial played to its end with the taught moves, power-up cards and all.
class TutorialScriptPlay : public ::testing::WithParamInterface<int>, public TutorialLevel {};

TEST_P(TutorialScriptPlay, PlaysToItsEnd) { playScript(h, driver, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Levels, TutorialScriptPlay,
                         ::testing::Values(1, 2, 4, 8, 9, 12, 16, 18, 23, 25, 31, 34, 38, 40, 43));

int countOf(int kind) {
    int n = 0;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (const Gem* g = board()->getGemWithRowAndCol(r, c); g && g->tileType == kind) ++n;
    return n;
}

// The first power-up tutorial: the pointer shows the button, the panel opens on the taught
// card's page with the pointer from its slot, only that card is lifted, its drop turns two balls
// into jokers and closes the panel, and the script ends with a chain.
TEST_F(TutorialLevel, LevelTwelveTeachesTheJokerCardFromButtonToEffect) {
    poweruptest::fillInventory(0, Inventory::STATE_LOCKED);
    ASSERT_TRUE(driver.start(12));
    LevelManager* lm = level();
    InGameUI* hud = InGameUI::current();
    FtuePopUpNew* p = popUp();
    ASSERT_NE(p, nullptr);
    auto pointer = [hud] { return hud->powerUpTutorialAnimationManager()->running(); };

    // The blockers: a tap.
    ASSERT_TRUE(h.stepUntil(actionShown, 30));
    EXPECT_TRUE(messageShown("Tut12_Blockers"));
    EXPECT_FALSE(hud->powerUpButton->visible()) << "no button before its step";
    answer(h);

    // The button: shown now, the pointer at it, the message in the bottom panel.
    ASSERT_EQ(lm->currentAction.actiontype, "powerupbtn");
    EXPECT_TRUE(messageShown("Tut12_Button"));
    EXPECT_TRUE(p->bottomBg->visible() && !p->topBg->visible());
    EXPECT_TRUE(hud->powerUpButton->visible());
    EXPECT_EQ(pointer(), "PowerUpBtnPointer");
    EXPECT_EQ(lm->currentAction.powerUpStep, 1);
    ASSERT_TRUE(h.stepUntil([hud] { return hud->powerUpButtonIn; }, 5));
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), 0);
    ASSERT_TRUE(h.press("powerUpButtonClicked"));
    h.advance(0.5);

    // The drag: the card granted, the panel on the joker's page, the pointer from slot 1, the
    // panel held open.
    ASSERT_EQ(lm->currentAction.actiontype, "powerupdrag_joker");
    EXPECT_TRUE(messageShown("Tut12_Drag"));
    EXPECT_EQ(lm->currentAction.powerUpStep, 0);
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), 1);
    EXPECT_EQ(Inventory::getItemState(Inventory::ITEM_TWO_JOKERS), uint32_t(Inventory::STATE_AVAILABLE));
    EXPECT_EQ(hud->powerUpUI->currentPage, powerUpTutorialStep(12)->page);
    EXPECT_EQ(pointer(), "PowerUpDragPointer_1");
    EXPECT_FALSE(hud->canClosePowerUps);
    EXPECT_FALSE(hud->powerUpButtonIn) << "the panel is open";
    h.back();
    h.advance(0.5);
    EXPECT_FALSE(hud->powerUpButtonIn) << "the back key does not close the panel before the drop";

    // The pick is locked to the taught card.
    const Cards cards(h);
    poweruptest::fillInventory(1);  // the other cards of the page could be picked but for the lock
    Inventory::setItemCount(Inventory::ITEM_TWO_JOKERS, 1);
    cards.pick(2);
    EXPECT_EQ(hud->card->state, CARD_IDLE) << "another card is refused";
    cards.lift(2);
    h.advance(0.5);
    cards.pick(1);
    ASSERT_EQ(hud->card->state, CARD_SELECTED);
    const int jokers = countOf(JOKER);
    cards.dropOnBoard();

    // The effect: two more jokers, the card spent, the panel closed, the pointer at rest.
    ASSERT_TRUE(h.stepUntil([lm] { return lm->actionIndex == 3; }, 3));
    ASSERT_TRUE(h.stepUntil([hud] { return hud->powerUpButtonIn; }, 3)) << "the panel closed";
    EXPECT_EQ(countOf(JOKER), jokers + 2);
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), 0);
    EXPECT_TRUE(hud->canClosePowerUps);
    EXPECT_EQ(pointer(), "Normal");
    EXPECT_TRUE(messageShown("Tut12_UseJoker"));

    // The end: a chain, and the board stays open.
    ASSERT_TRUE(h.stepUntil(actionWaiting, 30));
    const Cells chain = longestChainCells();
    ASSERT_GE(chain.size(), 3u);
    drawCells(h, chain);
    EXPECT_EQ(lm->actionIndex, 4);
    ASSERT_TRUE(h.stepUntil(actionWaiting, 30));
    EXPECT_FALSE(p->panelNode->visible());
    EXPECT_FALSE(board()->isTinted);
}

TEST_F(TutorialLevel, ThePopUpsCoachAndMessageStandOverTheStadium) {
    ASSERT_TRUE(driver.start(1));
    ASSERT_TRUE(h.stepUntil(actionWaiting, 30));
    h.advance(0.5);  // "PopUpIn" is over
    h.screenshot("tutorial_popup.png");
    const engine::Pixels px = h.draw();
    FtuePopUpNew* p = popUp();
    // The message box (cream) to the coach's right over the stadium; the coach in its tracksuit.
    const engine::Rect box = p->topBg->worldBoundingBox();
    EXPECT_GT(box.minY(), InGameUI::current()->getGridBoundingBox().size.height) << "above the grid";
    const engine::Color4 cream = px.atScene({box.midX(), box.minY() + 12});
    EXPECT_GT(int(cream.r), 150);
    EXPECT_GT(int(cream.g), 150);
    EXPECT_GT(int(cream.b), 130);
    const engine::Rect coach = p->coach2->worldBoundingBox();
    EXPECT_LT(coach.maxX(), box.minX() + 1);
    const engine::Color4 suit = px.atScene({coach.midX() - 6, coach.minY() + coach.size.height * 0.3f});
    EXPECT_GT(int(suit.g), int(suit.r) + 30) << int(suit.r) << "," << int(suit.g) << "," << int(suit.b);
    // The taught-nothing board under the tint: a red ball of row 2 is darker than it will be.
    const engine::Color4 dimmed = px.atScene(cellPoint(2, 0));
    h.advance(0.7);
    h.tap(cellPoint(3, 3));
    h.advance(0.5);
    const engine::Color4 lit = h.draw().atScene(cellPoint(2, 0));
    EXPECT_LT(int(dimmed.r) + 40, int(lit.r)) << "the first chain's ball is raised above the tint";
    EXPECT_GT(int(dimmed.r), 40) << "the tint darkens the board, it does not hide it";
}

// The headless driver answers a script as a player would, card steps included, and plays the
// innings out.
TEST_F(TutorialLevel, TheHeadlessDriverPlaysATutorialLevelToTheInningsEnd) {
    for (int id : {1, 12}) {
        SCOPED_TRACE("level " + std::to_string(id));
        ASSERT_TRUE(driver.start(id));
        const HeadlessLevelDriver::Result r = driver.play();
        EXPECT_TRUE(r.finished) << HeadlessLevelDriver::describe(r);
        EXPECT_FALSE(r.stalled);
        EXPECT_EQ(size_t(level()->actionIndex), level()->actionSequence.size()) << "the script played out";
        driver.leave();
    }
}
