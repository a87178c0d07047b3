// The level start pop-up on a stand-in of the level map: what it shows of a level (runs to win,
// balls, wickets, the stars earned, the objective lines), including level data with fewer
// objectives than it has lines, and its play, close and back-key roads.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "PopUpPixels.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Data.h"
#include "engine/FakeJavaSide.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Plist.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/GamePlay.h"
#include "ingame/PreGameHost.h"
#include "ingame/PreGameScreen.h"

namespace {

using engine::testing::Harness;

// What the level map does around the pop-up, and what it is asked to do.
class MapStandIn : public engine::Layer, public PreGameHost {
public:
    static MapStandIn* create() { return engine::create<MapStandIn>(); }

    // Loads the pop-up once, as the map does: z 1000, tag 1001, at the window's centre, "Normal".
    void addPopUp() {
        popUp = PreGameScreen::loadPreGameScreen();
        ASSERT_NE(popUp, nullptr);
        const engine::Size win = engine::Stage::shared().winSize();
        popUp->setPosition(win.width / 2, win.height / 2);
        add(popUp, 1000, 1001);
        popUp->playAnimation("Normal");
    }
    // A level cell chosen with a ticket left.
    void choose(int level) {
        LevelManager* lm = LevelManager::getInstance();
        lm->clearLevelData();
        lm->currentLevel = level;
        ASSERT_TRUE(lm->loadLevelWithID(level));
        preGameOpen = true;
        popUp->initPreGameScreen();
        popUp->setOptionObjectiveBasedOnLevel(level);
        popUp->setLevelCount(level);
        popUp->playAnimation("In");
        popUp->levelToPlay = level;
    }

    void playLoadingScreenAnimation() override { ++loadingShown; }
    void removeAnimationManager() override { ++released; }
    void removeDelegate() override { ++released; }
    void loadLevelWithId(int level) override {
        started.push_back(level);
        LevelManager* lm = LevelManager::getInstance();
        lm->clearLevelData();
        lm->currentLevel = level;
        if (lm->loadLevelWithID(level)) engine::Stage::shared().replaceWithFade(GamePlay::scene(level), 0.5f);
    }
    void setPreGameOpen(bool open) override { preGameOpen = open; }
    void enableMenu() override { ++menuEnabled; }

    PreGameScreen* popUp = nullptr;
    bool preGameOpen = false;
    int loadingShown = 0, released = 0, menuEnabled = 0;
    std::vector<int> started;
};

class PreGameScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ChallengeEngine::isChallengeMode = false;
        map = MapStandIn::create();
        engine::Scene* s = engine::Scene::make();
        s->add(map.get());
        h.runScene(s);
        map->addPopUp();
        h.step();
    }
    // Stores the kept stars of `level`: six digits a level, the last three the kept flags.
    static void storeKept(int level, const std::set<int>& kept, const std::set<int>& done = {}) {
        std::string s(600, '0');
        for (int e : done) s[size_t((level - 1) * 6 + e)] = '1';
        for (int e : kept) s[size_t((level - 1) * 6 + 3 + e)] = '1';
        engine::Settings::shared().setText("OptObj", s);
    }
    bool shown(const engine::Node* n) const { return n && n->visibleInTree(); }
    int starsShown() const {
        int n = 0;
        for (const auto* s : {map->popUp->star1.get(), map->popUp->star2.get(), map->popUp->star3.get()})
            n += shown(s) ? 1 : 0;
        return n;
    }
    // The objective line shows a tick, and no cross.
    bool ticked(int line) const {
        PreGameScreen* p = map->popUp;
        const engine::Node* tick = line == 0 ? p->trueIcon1.get() : p->trueIcon2.get();
        const engine::Node* cross = line == 0 ? p->falseIcon1.get() : p->falseIcon2.get();
        EXPECT_NE(shown(tick), shown(cross)) << "a line shows a tick or a cross, line " << line;
        return shown(tick);
    }

    Harness h;
    engine::Ref<MapStandIn> map;  // held past the scene change
};

}  // namespace

TEST_F(PreGameScreenTest, LoadBindsEveryMemberAndLogsTheFirstOpeningOfALaunch) {
    PreGameScreen* p = map->popUp;
    EXPECT_TRUE(h.alerts().empty()) << "every member of the table is in the layout, of its kind";
    EXPECT_EQ(p->userObject(), nullptr);
    ASSERT_NE(p->animationManager, nullptr);
    for (const char* name : {"Normal", "In", "Out"}) EXPECT_TRUE(p->animationManager->has(name)) << name;
    const float s = GameSharedData::getSharedInstance()->maxScale;
    EXPECT_FLOAT_EQ(p->preGameNode->scale(), 0.5f * s);
    EXPECT_FLOAT_EQ(p->colorLayer->scaleX(), 0.5f * s);
    EXPECT_FLOAT_EQ(p->colorLayer->scaleY(), 0.5f * s);
    EXPECT_TRUE(p->touchEnabled());
    EXPECT_FALSE(shown(p->preGameNode.get()));
    EXPECT_FALSE(p->isShown);
    EXPECT_FALSE(p->isOpen);

    // "Pre_game_Open" once per launch: "PreGameScr" stays set until the next launch resets it.
    EXPECT_EQ(engine::Settings::shared().intOf("PreGameScr"), 1);
    engine::Ref<PreGameScreen> second(PreGameScreen::loadPreGameScreen());
    size_t opened = 0;
    for (const auto& c : h.java()->callsOf("logEvent"))
        opened += std::get<std::string>(c.args.at(0)) == "Pre_game_Open" ? 1 : 0;
    EXPECT_EQ(opened, 1u);
}

TEST_F(PreGameScreenTest, ShowsTheInningsTheStarsEarnedAndEachObjectiveWithItsTickOrCross) {
    // Level 3: target 8, 8 balls, 4 wickets, two optional objectives.
    struct Case {
        std::set<int> kept;  // entries whose star was kept (0 is "Game won")
        std::set<int> done;  // stored "done" digits, which give no star of their own
    };
    for (const Case& c : {Case{{}, {}}, Case{{0, 2}, {}}, Case{{1}, {}}, Case{{0, 1, 2}, {}}, Case{{}, {0, 1, 2}}}) {
        SCOPED_TRACE("kept " + std::to_string(c.kept.size()) + ", done " + std::to_string(c.done.size()));
        storeKept(3, c.kept, c.done);
        map->choose(3);
        h.advance(0.5);
        PreGameScreen* p = map->popUp;
        EXPECT_TRUE(shown(p->preGameNode.get()));
        EXPECT_EQ(p->preGameNode->position(), engine::Point(0, 0));
        EXPECT_EQ(p->toWin->text(), "9");
        EXPECT_EQ(p->ballsLeft->text(), "8");
        EXPECT_EQ(p->wktsLeft->text(), "4");
        EXPECT_EQ(p->levelCount->text(), "3");
        EXPECT_EQ(p->optionObjective1->text(), "Keep at least 2 wickets");
        EXPECT_EQ(p->optionObjective2->text(), "Explode at least 1 special tile");
        EXPECT_EQ(starsShown(), int(c.kept.size()));
        // Stars show from the first on, whichever entries earned them.
        EXPECT_EQ(shown(p->star1.get()), !c.kept.empty());
        EXPECT_EQ(shown(p->star3.get()), c.kept.size() == 3);
        EXPECT_EQ(ticked(0), c.kept.count(1) == 1);
        EXPECT_EQ(ticked(1), c.kept.count(2) == 1);
    }
}

TEST_F(PreGameScreenTest, ALevelLackingAnObjectiveKeepsThatLinesTextWithItsCrossAndCountsNoStarForIt) {
    // Downloaded level data: level 3 with its first objective only, level 5 with none.
    engine::Ref<engine::Dict> pack(engine::plist::readDict("LevelData/Level1.plist"));
    engine::Ref<engine::Dict> constants(engine::plist::readDict("LevelData/Constant.plist"));
    ASSERT_TRUE(pack && constants);
    pack->dict("Level3")->list("OptionalObjectives")->removeAt(1);
    pack->dict("Level5")->set("OptionalObjectives", engine::List::make());
    const std::string folder = engine::Files::shared().writableFolder();
    ASSERT_TRUE(engine::plist::writeDict(pack.get(), folder + "Level1.plist"));
    ASSERT_TRUE(engine::plist::writeDict(constants.get(), folder + "Constant.plist"));
    engine::Settings::shared().setBool("fileDownloaded", true);

    // Level 4 first (two objectives): its texts are on the lines when level 3 and 5 come.
    storeKept(4, {});
    map->choose(4);
    const std::string first = map->popUp->optionObjective1->text();
    const std::string second = map->popUp->optionObjective2->text();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_NE(second, "Explode at least 1 special tile");

    storeKept(3, {0, 1, 2});
    map->choose(3);
    EXPECT_EQ(map->popUp->optionObjective1->text(), "Keep at least 2 wickets");
    EXPECT_EQ(map->popUp->optionObjective2->text(), second) << "the missing objective's line keeps its text";
    EXPECT_TRUE(ticked(0));
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(starsShown(), 2) << "a kept flag of a missing objective is no star";

    storeKept(5, {0, 1, 2});
    map->choose(5);
    EXPECT_EQ(map->popUp->optionObjective1->text(), "Keep at least 2 wickets");
    EXPECT_EQ(map->popUp->optionObjective2->text(), second);
    EXPECT_FALSE(ticked(0));
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(starsShown(), 1) << "\"Game won\" alone";
    EXPECT_TRUE(h.alerts().empty());
}

TEST_F(PreGameScreenTest, PlayPressedTwiceStartsTheLevelOnceASecondAfterTheLastPress) {
    storeKept(3, {});
    map->choose(3);
    h.advance(0.5);
    ASSERT_TRUE(h.press("playButtonClicked"));
    EXPECT_EQ(map->loadingShown, 1);
    h.advance(0.5);
    ASSERT_TRUE(h.press("playButtonClicked"));
    // Close during the wait puts the pop-up away but does not stop the start.
    ASSERT_TRUE(h.press("closeButtonClicked"));
    EXPECT_FALSE(map->preGameOpen);
    EXPECT_EQ(map->menuEnabled, 1);
    h.advance(0.9);
    EXPECT_TRUE(map->started.empty()) << "the second press started the wait again";
    h.advance(0.2);
    ASSERT_EQ(map->started, std::vector<int>{3});
    EXPECT_EQ(map->released, 2);
    EXPECT_EQ(engine::Settings::shared().intOf("LevelBeingPlayed"), 3);
    EXPECT_FALSE(engine::Settings::shared().boolOf("CurrenProgressAtEdge", true));
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, 3);
    h.advance(3.0);
    EXPECT_EQ(map->started.size(), 1u);
    auto* game = dynamic_cast<GamePlay*>(engine::Stage::shared().running()->childByTag(GamePlay::kSceneTag));
    ASSERT_NE(game, nullptr) << "the level's scene is on";
    EXPECT_EQ(PuzzleLayer::current()->parent(), game);
}

TEST_F(PreGameScreenTest, CloseAndTheBackKeyPutItAwayAndTheBackKeyAfterThatDoesNothing) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close");
        map->choose(3);
        h.advance(0.5);
        PreGameScreen* p = map->popUp;
        EXPECT_TRUE(p->isShown);
        EXPECT_TRUE(p->isOpen);
        const int enabled = map->menuEnabled;
        if (backKey)
            p->closeActionHandling();  // what the map's back key calls while the pop-up is open
        else
            ASSERT_TRUE(h.press("closeButtonClicked"));
        EXPECT_FALSE(p->isShown);
        EXPECT_FALSE(p->isOpen);
        EXPECT_FALSE(map->preGameOpen);
        EXPECT_EQ(map->menuEnabled, enabled + 1);
        h.advance(0.5);
        EXPECT_FALSE(shown(p->preGameNode.get()));
        EXPECT_FALSE(shown(p->colorLayer.get()));
        EXPECT_TRUE(map->started.empty());
    }
}

using namespace popuppixels;

TEST_F(PreGameScreenTest, PictureShowsTheEarnedStarsInGoldAndATickOrCrossPerObjective) {
    storeKept(3, {0, 2});
    map->choose(3);
    h.advance(0.6);
    PreGameScreen* p = map->popUp;
    const engine::Pixels px = h.draw();
    EXPECT_GT(pixelsIn(px, p->star1.get(), gold), 200);
    EXPECT_GT(pixelsIn(px, p->star2.get(), gold), 200);
    EXPECT_EQ(pixelsIn(px, p->star3.get(), gold), 0) << "the third star's place is empty";
    EXPECT_GT(pixelsIn(px, p->falseIcon1.get(), reddish), 40);
    EXPECT_GT(pixelsIn(px, p->trueIcon2.get(), greenish), 40);
    EXPECT_FALSE(h.screenshot("level_start_popup.png").empty());
}
