// The tutorial script on a real level scene: the shipped scripts, the actions shown and resolved
// one after another through real touches and chains, the board opening when the script is over,
// the tutorial pop-up's panels, the forced joker results and the column streams of the refill.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>

#include "BoardFixture.h"
#include "GameplayFixtures.h"
#include "engine/FakeJavaSide.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Plist.h"
#include "engine/Sequence.h"
#include "engine/SequencePlayer.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "gameplay/LayoutCode.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/TutorialRules.h"
#include "ingame/FtuePopUpNew.h"
#include "platform/Inventory.h"

using boardtest::BoardScene;
using engine::testing::Harness;
using gameplay_test::ints;

namespace {

using Cells = std::vector<std::pair<int, int>>;

engine::Dict* action(const std::map<std::string, std::string>& texts, const Cells& cells = {}) {
    engine::Dict* d = engine::Dict::make();
    for (const auto& t : texts) d->setText(t.first, t.second);
    if (!cells.empty()) {
        engine::List* l = engine::List::make();
        for (const auto& c : cells) l->add(ints({c.first, c.second}));
        d->set("indices", l);
    }
    return d;
}

// Writes "LevelData/Tutorial<id>.plist" into a resource root searched before the shipped ones.
void installScript(Harness& h, int id, engine::Dict* script) {
    const std::string root = h.writable() + "scripts/";
    std::filesystem::create_directories(root + "LevelData");
    ASSERT_TRUE(engine::plist::writeDict(script, root + "LevelData/Tutorial" + std::to_string(id) + ".plist"));
    std::vector<std::string> roots = engine::Files::shared().resourceRoots();
    if (roots.empty() || roots.front() != root) roots.insert(roots.begin(), root);
    engine::Files::shared().setResourceRoots(roots);
}

engine::Dict* scriptOf(std::initializer_list<engine::Dict*> actions) {
    engine::Dict* script = engine::Dict::make();
    engine::List* streams = engine::List::make();
    for (int c = 0; c < 8; ++c) streams->add(ints({101, 102}));
    script->set("AllStreams", streams);
    engine::List* list = engine::List::make();
    for (engine::Dict* a : actions) list->add(a);
    script->set("ActionSequence", list);
    return script;
}

// Tutorial level 12 on a known board (three reds at the start of row 3, white elsewhere) whose
// innings cannot end and which spawns nothing.
void pinnedTutorialLevel() {
    boardtest::loadLevel(12);
    LevelManager* lm = LevelManager::getInstance();
    ASSERT_TRUE(lm->isTutorialLevel);
    lm->gridInit = boardtest::layoutFromRows({"", "", "", "rrr"});
    lm->wicketBombTurnsToSpawn = lm->jokerTurnsToSpawn = lm->rainbowTurnsToSpawn = lm->blockerTurnsToSpawn = 1000;
    lm->balls = 20;
    lm->wickets = 10;
    lm->runsToScore = 1000;
}

void startScore(BoardScene& s) {
    s.hud->gamePlay = s.game;
    ScoreManager* sm = ScoreManager::getInstance();
    sm->initScoreWithOutScoreBoard();
    sm->initialiseLevelScore();
    sm->initScore();
}

int activeCount(BoardScene& s) {
    int n = 0;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (Gem* g = s.tile(r, c); g && g->isActive) ++n;
    return n;
}

bool tapTextShown(InGameUI* hud) {
    for (engine::Node* c : hud->children())
        if (auto* l = dynamic_cast<engine::Label*>(c); l && l->text() == "Tap to continue") return l->visible();
    return false;
}

void playRedChain(BoardScene& s) {
    s.drawPath({{3, 0}, {3, 1}, {3, 2}});
    s.lift(3, 2);
}

}  // namespace

TEST(TutorialScriptTest, EveryShippedTutorialLevelFindsItsScript) {
    Harness h;  // strict: a script file that is not found fails the test
    gameplay_test::startClean();
    LevelManager* lm = LevelManager::getInstance();
    int tutorials = 0;
    for (int id = 1; id <= 50; ++id) {
        gameplay_test::load(id);
        if (!lm->isTutorialLevel) continue;
        SCOPED_TRACE("level " + std::to_string(id));
        ++tutorials;
        ASSERT_EQ(lm->allStreams.size(), 8u);
        for (const auto& column : lm->allStreams) {
            EXPECT_FALSE(column.empty());
            for (int entry : column) {
                if (entry <= 9) continue;  // a joker to be
                const LayoutEntry e = decodeLayoutCode(entry);
                EXPECT_EQ(e.tile, LayoutTile::FixedBall) << entry;
                EXPECT_LE(e.value, lm->colorCount) << "a colour the level does not use";
            }
        }
        for (int p : lm->streamPositions) EXPECT_EQ(p, 0);
        EXPECT_TRUE(lm->checkIfTutorialLevel(id));

        // A script of actions, each one the player can answer, each message in its level's
        // pop-up in the panel the action shows it in.
        ASSERT_FALSE(lm->actionSequence.empty());
        engine::Ref<FtuePopUpNew> popUp(FtuePopUpNew::loadFtuePopUpNew(id));
        ASSERT_TRUE(popUp);
        EXPECT_TRUE(h.alerts().empty());
        bool buttonPressed = false;
        for (const ActionInfo& a : lm->actionSequence) {
            SCOPED_TRACE(a.popupinfo);
            const std::string& t = a.actiontype;
            EXPECT_TRUE(t == "tap" || t == "play" || t == "powerupbtn" || tutorialDragItem(t) != 0) << t;
            if (t == "tap") {
                EXPECT_TRUE(a.taptocont) << "a tap is only heard after the tint's wait";
            }
            if (tutorialDragItem(t)) {
                EXPECT_TRUE(buttonPressed) << "the panel is open before a card is dragged";
            }
            buttonPressed = buttonPressed || t == "powerupbtn";
            for (const auto& cell : a.indices) {
                EXPECT_TRUE(cell.first >= 0 && cell.first < 8 && cell.second >= 0 && cell.second < 8);
                if (a.popuppos == -1) {
                    EXPECT_LT(cell.first, 6) << "the bottom panel covers the two last rows";
                }
            }
            ASSERT_NE(a.popupinfo, "-1");
            ASSERT_TRUE(popUp->messageNodes.count(a.popupinfo));
            engine::Node* n = popUp->messageNodes.at(a.popupinfo);
            EXPECT_EQ(n->parent() == popUp->ftueNodeTop.get(), a.popuppos == 1);
            auto* text = dynamic_cast<engine::Label*>(n);
            ASSERT_NE(text, nullptr);
            EXPECT_GT(text->text().size(), 20u) << "a message a player can read";
        }
    }
    EXPECT_EQ(tutorials, 15);

    // The first tutorial: a welcome tap, a three-ball chain, then a longer one.
    gameplay_test::load(1);
    ASSERT_GE(lm->actionSequence.size(), 3u);
    EXPECT_EQ(lm->actionSequence[0].actiontype, "tap");
    EXPECT_EQ(lm->actionSequence[1].actiontype, "play");
    EXPECT_EQ(lm->actionSequence[1].indices.size(), 3u);
    EXPECT_EQ(lm->actionSequence[2].actiontype, "play");
    EXPECT_GT(lm->actionSequence[2].indices.size(), 3u);
    EXPECT_EQ(lm->jokerTileOutcomes, (std::vector<int>{6}));
    gameplay_test::startClean();
}

TEST(TutorialScriptTest, AScriptWithoutActionsOpensTheBoardWhenTheIntroEnds) {
    Harness h;
    boardtest::loadLevel(2);
    BoardScene s(h);
    startScore(s);
    EXPECT_FALSE(s.board->isBoardTouchable);
    s.finishIntro();
    // The score board comes in at the last landing; the tutorial starts 2.5 s later.
    h.advance(2.4);
    EXPECT_FALSE(s.board->isBoardTouchable);
    h.advance(0.2);
    EXPECT_TRUE(s.board->isBoardTouchable);
    EXPECT_EQ(activeCount(s), 64);
    gameplay_test::startClean();
}

// tap (tiles off, "Tap to continue") -> play (three cells, hand) -> "+2 Joker" card drag -> over.
TEST(TutorialScriptTest, ActionsAreShownAndResolvedOneAfterAnother) {
    Harness h;
    installScript(h, 12,
                  scriptOf({action({{"actiontype", "tap"}, {"taptocont", "1"}}),
                            action({{"actiontype", "play"}, {"taptocont", "1"}}, {{3, 0}, {3, 1}, {3, 2}}),
                            action({{"actiontype", "powerupdrag_joker"}})}));
    pinnedTutorialLevel();
    LevelManager* lm = LevelManager::getInstance();
    BoardScene s(h);
    startScore(s);
    s.finishIntro();
    ASSERT_TRUE(h.stepUntil([&] { return s.board->isBoardTouchable; }, 4));

    // The tap action: board tinted, every tile off, the text shown; taps count after 0.7 s.
    EXPECT_EQ(lm->currentAction.actiontype, "tap");
    EXPECT_TRUE(s.board->isTinted);
    EXPECT_EQ(activeCount(s), 0);
    EXPECT_TRUE(tapTextShown(s.hud));
    EXPECT_FALSE(s.board->isTappable);
    h.tap(s.at(5, 5));
    EXPECT_EQ(lm->currentAction.actiontype, "tap") << "a tap within 0.7 s is not an answer";
    h.advance(0.7);
    ASSERT_TRUE(s.board->isTappable);
    h.tap(s.at(5, 5));

    // The play action follows at once: only its three cells are on, the hand runs over them.
    EXPECT_EQ(lm->actionIndex, 1);
    EXPECT_EQ(lm->currentAction.actiontype, "play");
    EXPECT_EQ(activeCount(s), 3);
    EXPECT_TRUE(s.tile(3, 0)->isActive && s.tile(3, 2)->isActive);
    EXPECT_TRUE(s.board->handSprite->visible());
    EXPECT_EQ(s.board->handPath.size(), 3u);
    EXPECT_FALSE(tapTextShown(s.hud));
    EXPECT_TRUE(s.board->isBoardTouchable);

    // Another kind of answer closes the board and leaves the action where it is; showing the
    // action again opens the board.
    lm->resolveAction("powerupbtn");
    EXPECT_FALSE(s.board->isBoardTouchable);
    EXPECT_EQ(lm->currentAction.actiontype, "play");
    lm->initializeCurrentAction();
    EXPECT_TRUE(s.board->isBoardTouchable);

    // The chain resolves the play action; the card action is current but not shown yet.
    const int jokersBefore = Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS);
    playRedChain(s);
    EXPECT_EQ(s.board->collapsesStarted, 1);
    EXPECT_EQ(lm->actionIndex, 2);
    EXPECT_EQ(lm->currentAction.actiontype, "powerupdrag_joker");
    EXPECT_FALSE(s.board->isBoardTouchable);
    EXPECT_FALSE(s.board->isTinted);
    EXPECT_FALSE(s.board->handSprite->visible());
    EXPECT_EQ(activeCount(s), 64 - 3) << "every tile on again but the three of the chain, now gone";
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), jokersBefore);

    // The ball's outcome text (0.5 s), then 0.75 s: the card action shows and grants its card.
    s.hud->setOutComeAnimation(1, false);
    h.advance(1.2);
    EXPECT_FALSE(s.board->isBoardTouchable);
    h.advance(0.1);
    EXPECT_TRUE(s.board->isBoardTouchable);
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), jokersBefore + 1);
    EXPECT_EQ(Inventory::getItemState(Inventory::ITEM_TWO_JOKERS), Inventory::STATE_AVAILABLE);
    EXPECT_FALSE(s.hud->canClosePowerUps);
    EXPECT_EQ(lm->currentAction.powerUpStep, 0);

    // Dropping the card ends the script: the board stays open from now on.
    lm->resolveAction("powerupdrag_joker");
    EXPECT_EQ(lm->actionIndex, 3);
    EXPECT_TRUE(s.board->isBoardTouchable);
    EXPECT_TRUE(s.hud->canClosePowerUps);
    EXPECT_EQ(lm->currentAction.powerUpStep, 2);
    lm->resolveAction("play");
    EXPECT_FALSE(s.board->isBoardTouchable);
    lm->initializeCurrentAction();
    EXPECT_TRUE(s.board->isBoardTouchable);
    EXPECT_EQ(lm->actionIndex, 3);
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), jokersBefore + 1) << "granted once";
    gameplay_test::startClean();
}

// A chain shorter than the action's cells is taken back; a ball whose outcome shows no text
// still reaches the next action, at the end of its turn.
TEST(TutorialScriptTest, APlayActionTakesAChainAsLongAsItsCellsAndTheTurnEndShowsTheNext) {
    Harness h;
    installScript(h, 12,
                  scriptOf({action({{"actiontype", "play"}}, {{3, 0}, {3, 1}, {3, 2}, {4, 0}}),
                            action({{"actiontype", "play"}}, {{0, 0}, {0, 1}, {0, 2}})}));
    pinnedTutorialLevel();
    LevelManager* lm = LevelManager::getInstance();
    BoardScene s(h);
    startScore(s);
    s.finishIntro();
    ASSERT_TRUE(h.stepUntil([&] { return s.board->isBoardTouchable; }, 4));
    EXPECT_EQ(activeCount(s), 64) << "no tint: every tile stays on";

    playRedChain(s);
    EXPECT_EQ(s.board->collapsesStarted, 0) << "three tiles against four cells";
    EXPECT_EQ(lm->actionIndex, 0);

    // The touch after a taken-back chain only resets the board; the one after it draws.
    lm->actionSequence[0].indices.pop_back();
    lm->currentAction.indices.pop_back();
    h.tap(s.at(6, 6));
    playRedChain(s);
    EXPECT_EQ(s.board->collapsesStarted, 1);
    EXPECT_EQ(lm->actionIndex, 1);
    EXPECT_FALSE(s.board->isBoardTouchable);
    ASSERT_TRUE(h.stepUntil([&] { return s.board->isReady(); }, 5));
    EXPECT_TRUE(s.board->isBoardTouchable);
    EXPECT_EQ(s.board->handPath.size(), 3u) << "the second action's cells";
    gameplay_test::startClean();
}

// Once the script is over its last lesson stays the current action, but a chain shorter than
// that lesson's cells plays: a board with no chain that long would otherwise take none.
TEST(TutorialScriptTest, AfterTheScriptAChainShorterThanTheLastLessonPlays) {
    Harness h;
    installScript(h, 12, scriptOf({action({{"actiontype", "play"}}, {{3, 0}, {3, 1}, {3, 2}, {3, 3}})}));
    pinnedTutorialLevel();
    LevelManager* lm = LevelManager::getInstance();
    lm->gridInit = boardtest::layoutFromRows({"", "", "", "rrrr"});
    BoardScene s(h);
    startScore(s);
    s.finishIntro();
    ASSERT_TRUE(h.stepUntil([&] { return s.board->isBoardTouchable; }, 4));
    s.drawPath({{3, 0}, {3, 1}, {3, 2}, {3, 3}});
    s.lift(3, 3);
    EXPECT_EQ(s.board->collapsesStarted, 1);
    ASSERT_EQ(size_t(lm->actionIndex), lm->actionSequence.size()) << "the script is over";
    ASSERT_EQ(lm->currentAction.indices.size(), 4u);
    ASSERT_TRUE(h.stepUntil([&] { return s.board->acceptsChain(); }, 8));

    // Three whites of row 5, below the fallen columns.
    s.drawPath({{5, 0}, {5, 1}, {5, 2}});
    s.lift(5, 2);
    EXPECT_EQ(s.board->collapsesStarted, 2) << "a chain of three after a lesson of four";
    gameplay_test::startClean();
}

TEST(TutorialScriptTest, TheFirstOpeningOfTutorialOneIsCountedOnce) {
    Harness h;
    boardtest::loadLevel(1);
    LevelManager* lm = LevelManager::getInstance();
    EXPECT_EQ(engine::Settings::shared().intOf("tut1", -1), -1);
    lm->initializeCurrentAction();
    lm->initializeCurrentAction();
    EXPECT_EQ(engine::Settings::shared().intOf("tut1", -1), 0);
    boardtest::loadLevel(1);  // a replay
    lm->initializeCurrentAction();
    const auto events = h.java()->callsOf("logEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args, (std::vector<engine::JavaArg>{std::string("Tutorial_1_Open")}));

    std::string key, event;
    EXPECT_TRUE(tutorialOpeningRecord(4, key, event));
    EXPECT_EQ(key + " " + event, "tut4 Tutorial_4_Open");
    EXPECT_FALSE(tutorialOpeningRecord(8, key, event));
    EXPECT_EQ(tutorialDragItem("powerupdrag_joker"), 1);
    EXPECT_EQ(tutorialDragItem("powerupdrag_powerplay"), 6);
    EXPECT_EQ(tutorialDragItem("powerupbtn"), 0);
    gameplay_test::startClean();
}

TEST(TutorialScriptTest, ThePopUpShowsTheActionsMessageInItsPanel) {
    Harness h;
    installScript(
        h, 12,
        scriptOf({action({{"actiontype", "tap"}, {"taptocont", "1"}, {"popupinfo", "first"}, {"coach", "0"}}),
                  action({{"actiontype", "tap"}, {"taptocont", "1"}, {"popupinfo", "second"}, {"popuppos", "-1"}}),
                  action({{"actiontype", "tap"}, {"taptocont", "1"}, {"popupinfo", "first"}})}));
    pinnedTutorialLevel();
    LevelManager* lm = LevelManager::getInstance();
    BoardScene s(h);
    FtuePopUpNew* popUp = FtuePopUpNew::create();
    s.hud->add(popUp, 4005);
    s.hud->ftuePopUp = popUp;
    std::map<std::string, engine::Node*> nodes;
    for (const char* name :
         {"coach1", "coach2", "coach3", "topBg", "topTint", "coachBottom", "bottomBg", "first", "second"}) {
        const std::string n = name;
        if (n == "topTint")
            nodes[name] = engine::ColorLayer::make({0, 0, 0, 100}, {640, 200});
        else if (n == "first" || n == "second")
            nodes[name] = engine::Node::make();
        else
            nodes[name] = engine::Sprite::make();
        popUp->add(nodes[name]);
        EXPECT_TRUE(popUp->bindMember(popUp, name, nodes[name]));
    }
    EXPECT_EQ(popUp->messageNodes.size(), 2u);
    EXPECT_TRUE(h.alerts().empty());
    std::vector<engine::Sequence> sequences{{"Normal", 0.2, {}}, {"PopUpIn", 0.2, {}}, {"PopUpOut", 0.2, {}}};
    popUp->animationManager = engine::SequencePlayer::make(popUp, sequences, "test pop-up");
    auto shown = [&](const char* name) { return nodes[name]->visible(); };

    lm->initializeCurrentAction();  // top panel, coach 0
    EXPECT_TRUE(shown("coach1") && !shown("coach2") && shown("topBg") && shown("topTint"));
    EXPECT_TRUE(!shown("coachBottom") && !shown("bottomBg"));
    EXPECT_TRUE(shown("first") && !shown("second"));
    EXPECT_EQ(popUp->animationManager->running(), "PopUpIn");

    h.advance(0.7);
    h.tap(s.at(5, 5));  // out with the first message, in with the second in the bottom panel
    EXPECT_EQ(lm->actionIndex, 1);
    EXPECT_TRUE(!shown("coach1") && !shown("coach2") && !shown("topBg") && !shown("topTint"));
    EXPECT_TRUE(shown("coachBottom") && shown("bottomBg"));
    EXPECT_TRUE(!shown("first") && shown("second"));

    h.advance(0.7);
    h.tap(s.at(5, 5));  // no "coach" key: the top panel's second figure
    EXPECT_TRUE(!shown("coach1") && shown("coach2") && shown("first") && !shown("second"));
    h.advance(0.7);
    h.tap(s.at(5, 5));
    EXPECT_EQ(popUp->animationManager->running(), "PopUpOut");
    EXPECT_EQ(lm->actionIndex, 3);

    // Coach numbers other than 0 and 1 show no figure; an unknown message shows none.
    popUp->playAnimation("nothing", "7");
    EXPECT_TRUE(!shown("coach1") && !shown("coach2") && !shown("first") && !shown("second"));
    s.hud->ftuePopUp = nullptr;
    gameplay_test::startClean();
}

// Forced joker results come from the script, front first: 0 an out, another value a six,
// -1 a coin flip; then the level's own joker rule.
TEST(TutorialScriptTest, ForcedJokerResultsAreUsedInOrder) {
    Harness h;
    engine::Dict* script = scriptOf({action({{"actiontype", "play"}})});
    script->set("JOKER_TILE_OUTCOME", ints({0, 6, -1}));
    installScript(h, 12, script);
    pinnedTutorialLevel();
    LevelManager* lm = LevelManager::getInstance();
    ASSERT_EQ(lm->jokerTileOutcomes, (std::vector<int>{0, 6, -1}));
    BoardScene s(h);
    startScore(s);
    ScoreManager* sm = ScoreManager::getInstance();
    auto jokerBall = [&] {
        sm->isForcedOut = sm->isForcedSix = false;
        sm->isJokerBall = true;
        sm->chainLength = 3;
        sm->updateCricketMetaGame(3);
        return sm->outcomeLabel;
    };
    EXPECT_EQ(jokerBall(), "out");
    EXPECT_EQ(jokerBall(), "6 Runs");
    srand48(11);
    gameplay_test::Drand48 model(11);
    model.next();  // the outcome's draw comes first
    EXPECT_EQ(jokerBall(), model.next() % 2 ? "6 Runs" : "out");
    EXPECT_TRUE(lm->jokerTileOutcomes.empty());
    gameplay_test::startClean();

    // A script with streams but no actions carries no forced results.
    script = engine::Dict::make();
    script->set("AllStreams", engine::List::make());
    script->set("JOKER_TILE_OUTCOME", ints({6}));
    installScript(h, 12, script);
    boardtest::loadLevel(12);
    EXPECT_TRUE(lm->jokerTileOutcomes.empty());
    EXPECT_TRUE(lm->allStreams.empty());
    gameplay_test::startClean();
}

// Each column's stream feeds the refill in order; a used-up stream, or a column without one,
// gives balls from the level's dice. An entry of 9 or less is a ball that becomes a joker.
TEST(TutorialScriptTest, StreamsFeedTheirColumnsThenTheDiceTakesOver) {
    Harness h;
    engine::Dict* script = engine::Dict::make();
    engine::List* streams = engine::List::make();
    streams->add(ints({103, 101, 104}));
    streams->add(ints({102, 5}));
    script->set("AllStreams", streams);
    installScript(h, 12, script);
    boardtest::loadLevel(12);
    LevelManager* lm = LevelManager::getInstance();
    ASSERT_EQ(lm->allStreams.size(), 2u);
    BoardScene s(h);

    for (int colour : {3, 1, 4}) EXPECT_EQ(s.board->getStreamedTile(0)->tileType, colour);
    EXPECT_EQ(lm->streamPositions[0], 3);
    EXPECT_EQ(s.board->getStreamedTile(1)->tileType, 2);
    Gem* toBeJoker = s.board->getStreamedTile(1);
    EXPECT_EQ(toBeJoker->tileType, 1);
    ASSERT_TRUE(s.board->streamedSpecialTiles);
    EXPECT_EQ(s.board->streamedSpecialTiles->count(), 1u);

    // Past the end (column 0) and without a stream (column 5): one dice draw each.
    for (int col : {0, 5}) {
        srand48(21);
        gameplay_test::Drand48 model(21);
        const int expected = lm->colorDice[size_t(model.next() % long(lm->colorDice.size()))];
        EXPECT_EQ(s.board->getStreamedTile(col)->tileType, expected) << "column " << col;
    }
    EXPECT_EQ(lm->streamPositions[0], 3);
    EXPECT_EQ(lm->streamPositions[5], 0);
    gameplay_test::startClean();
}
