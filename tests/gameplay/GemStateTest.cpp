// Each tile kind's clip sections per requested state, its spawn and destroy sections, and the
// kind-specific sounds, counters and labels.
#include <gtest/gtest.h>

#include <functional>

#include "BoardFixture.h"
#include "engine/Audio.h"
#include "engine/Layer.h"
#include "gameplay/BlockerGem.h"
#include "gameplay/CounterManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/Joker.h"
#include "gameplay/MyLine.h"
#include "gameplay/RainBow.h"
#include "gameplay/SpecialGem.h"
#include "gameplay/TimeBombGem.h"
#include "gameplay/VoidGem.h"
#include "gameplay/WicketBomb.h"
#include "platform/Analytics.h"
#include "platform/Inventory.h"

using boardtest::Lcg;
using engine::testing::Harness;

namespace {

// Records every section a tile is asked to play ("name*" when looping).
template <class T>
class Spy : public T {
public:
    // Logs the request before handing it on, so the log keeps the order of the requests while the
    // real tile code still changes clips, plays sounds and counts. A looping request for
    // "ball_normal" is stored as "ball_normal*", which lets one string comparison check both the
    // section and the loop flag.
    void playAnimation(const std::string& section, bool loop) override {
        played.push_back(section + (loop ? "*" : ""));
        T::playAnimation(section, loop);
    }
    std::vector<std::string> played;
};

// One row of the table that the tests loop over. The expectations depend on the two flags, so a
// kind with other sections or without a clip needs them set to match.
struct Kind {
    const char* name;
    std::function<Gem*()> make;  // a tile configured as its factory does, with its clip
    bool special;                // types 9..14: one "ball_selected" section
    // False for the time bomb: its animNode must not be read, so the tests guard every look at the
    // clip with this flag.
    bool hasClip;
};

// The type and colour must be set before loadAnim(), which picks the clip's pictures from them:
// colour id "4" ends in "Ball4_Base.png". T is the tile class under test, and its own init() runs
// first.
template <class T>
Spy<T>* spy(int type, const char* colorId) {
    auto* g = engine::make<Spy<T>>();
    EXPECT_TRUE(g->init());
    g->tileType = type;
    g->colorId = colorId;
    g->loadAnim();
    return g;
}

// The order matters: the spawn test pairs its array of expected sections with these entries by
// index. Each make() call builds a new tile, so no state passes from one test to the next. Void
// cells are left out because they play nothing and have their own test.
std::vector<Kind> kinds() {
    return {
        {"ball", [] { return spy<Gem>(TBROWN, "4"); }, false, true},
        {"special", [] { return spy<SpecialGem>(SPECIALTILE, "100"); }, true, true},
        {"blocker", [] { return spy<BlockerGem>(BLOCKER, "102"); }, true, true},
        {"timebomb", [] { return spy<TimeBombGem>(TIMEBOMB, "101"); }, true, false},
        {"wicketbomb", [] { return spy<WicketBomb>(WICKETBOMB, "101"); }, true, true},
        {"joker", [] { return spy<Joker>(JOKER, "100"); }, true, true},
        {"rainbow", [] { return spy<RainBow>(RAINBOW, "101"); }, true, true},
    };
}

// The Spy<T> classes share no base that holds the log, so each one has to be tried in turn. The
// tile must come from spy(): the last cast is used without a null check. A new entry in kinds()
// needs a line here too.
std::vector<std::string>& playedBy(Gem* g) {
    if (auto* s = dynamic_cast<Spy<Gem>*>(g)) return s->played;
    if (auto* s = dynamic_cast<Spy<SpecialGem>*>(g)) return s->played;
    if (auto* s = dynamic_cast<Spy<BlockerGem>*>(g)) return s->played;
    if (auto* s = dynamic_cast<Spy<TimeBombGem>*>(g)) return s->played;
    if (auto* s = dynamic_cast<Spy<WicketBomb>*>(g)) return s->played;
    if (auto* s = dynamic_cast<Spy<Joker>*>(g)) return s->played;
    return dynamic_cast<Spy<RainBow>*>(g)->played;
}

// A running scene to hold tiles whose clips must play on.
engine::Layer* stageLayer(Harness& h) {
    // Tiles added to the layer belong to the running scene, so advancing the harness clock moves
    // their clips on and lets a section reach its end.
    auto* scene = engine::Scene::make();
    auto* layer = engine::Layer::make();
    scene->add(layer);
    h.runScene(scene);
    return layer;
}

// Does by hand what a tick does for one tile, so a test can step through states without the clock.
void request(Gem* g, int state) {
    g->requestedState = state;
    g->updateState();
}

}  // namespace

TEST(GemStateTest, EachKindPlaysItsSectionOncePerStateChange) {
    Harness h;
    boardtest::loadLevel(36);
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        Gem* g = k.make();
        playedBy(g).clear();
        // Doubled states show that a repeat plays nothing. The first 0 plays because a tile starts
        // in state 5. States 1 and 3 share a section yet each starts it again, 4 takes the
        // longer-chain one, and 2 plays the release once, without looping. States 5 and 7 add no
        // entry, which leaves six entries for thirteen requests.
        for (int state : {0, 0, 1, 1, 3, 3, 4, 4, 2, 2, 5, 7, 0}) request(g, state);
        const std::string selected = k.special ? "ball_selected*" : "ball_selected_rotation*";
        const std::string longer = k.special ? "ball_selected*" : "ball_selected_rotation_longer_chain*";
        EXPECT_EQ(playedBy(g), (std::vector<std::string>{"ball_normal*", selected, selected, longer, "ball_on_release",
                                                         "ball_normal*"}));
        if (k.hasClip) {
            EXPECT_EQ(g->animNode->section(), "ball_normal");
        }
        EXPECT_EQ(g->currentState, 0);
        // State 7 played nothing but was still taken over as the current state, so the final 0
        // finds it as the previous one.
        EXPECT_EQ(g->previousState, 7);
    }
}

TEST(GemStateTest, VoidCellPlaysNothing) {
    Harness h;
    auto* v = VoidGem::create();
    v->loadAnim();
    for (int state : {0, 1, 2, 3, 4}) request(v, state);
    // The requests leave a void cell in its starting state, unlike the other kinds, which end in
    // the state last requested.
    EXPECT_EQ(v->currentState, 5);
    EXPECT_EQ(v->animNode, nullptr);
    ASSERT_NE(v->tintSprite, nullptr);
    EXPECT_EQ(v->tintSprite->pictureName(), "VoidTileTint.png");
    EXPECT_FALSE(v->tintSprite->visible());
}

TEST(GemStateTest, EveryKindStartsWithColourZeroAndStateFive) {
    Harness h;
    boardtest::loadLevel(36);
    for (Gem* g :
         std::initializer_list<Gem*>{Gem::create(), SpecialGem::create(), BlockerGem::create(), TimeBombGem::create(),
                                     WicketBomb::create(), Joker::create(), RainBow::create(), VoidGem::create()}) {
        EXPECT_EQ(g->color, 0);
        // Starting at 5 while 0 is requested makes the very first update count as a change, so a
        // new tile gets its normal section.
        EXPECT_EQ(g->currentState, 5);
        EXPECT_EQ(g->requestedState, 0);
        EXPECT_EQ(g->lastEndedSection, "NONE");
    }
}

// After "ball_spawn" a ball plays "ball_normal" once, the special kinds loop it, a blocker stays.
TEST(GemStateTest, SpawnEndsInTheNormalSection) {
    Harness h;
    boardtest::loadLevel(36);
    engine::Layer* layer = stageLayer(h);
    std::vector<Gem*> tiles;
    for (const Kind& k : kinds()) {
        Gem* g = k.make();
        layer->add(g);
        tiles.push_back(g);
    }
    // Long enough for "ball_spawn" to end and its follow-up to be requested.
    h.advance(0.5);
    // Same order as kinds(); nullptr stands for no request at all, here the blocker and the time
    // bomb. The log is not cleared first, so a single entry also shows that the spawn section
    // itself does not go through playAnimation().
    const char* expected[] = {"ball_normal",  "ball_normal*", nullptr,       nullptr,
                              "ball_normal*", "ball_normal*", "ball_normal*"};
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(kinds()[i].name);
        if (expected[i]) {
            EXPECT_EQ(playedBy(tiles[i]), std::vector<std::string>{expected[i]});
            EXPECT_EQ(tiles[i]->lastEndedSection, "ball_spawn");
        } else {
            EXPECT_TRUE(playedBy(tiles[i]).empty());
        }
    }
    EXPECT_EQ(tiles[2]->animNode->section(), "ball_spawn");  // the blocker stays as its spawn leaves it
    EXPECT_EQ(tiles[2]->lastEndedSection, "NONE");
}

TEST(GemStateTest, ColourBallShowsItsColoursPictures) {
    Harness h;
    boardtest::loadLevel(36);
    Gem* g = spy<Gem>(TBROWN, "4");
    EXPECT_EQ(g->animNode->part("ball_80x80_2.png")->pictureName(), "Ball4_Light.png");
    EXPECT_EQ(g->animNode->part("ball_80x80_3.png")->pictureName(), "Ball4_Pattern.png");
    EXPECT_EQ(g->animNode->part("ball_80x80.png")->pictureName(), "Ball4_Base.png");
    const float half = 0.5f * GameSharedData::getSharedInstance()->designScale;
    EXPECT_FLOAT_EQ(g->animNode->scale(), half);
    // The layers inside a tile stack by z: the preview at 90 lies under the clip at 100, and the
    // tint at 200 covers both.
    EXPECT_EQ(g->animNode->z(), 100);
    EXPECT_EQ(g->tintSprite->pictureName(), "GemTint.png");
    EXPECT_EQ(g->tintSprite->z(), 200);
    EXPECT_FALSE(g->tintSprite->visible());
    EXPECT_EQ(g->animNode->section(), "ball_spawn");
}

// "ball_destroy": colour balls play their own section; every kind draws the generator once or twice.
TEST(GemStateTest, DestroyPlaysTheKindsSectionAndKeepsTheRandomSequence) {
    Harness h;
    boardtest::loadLevel(36);
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        Gem* g = k.make();
        // Seeded after make(), so that draws made while building the tile cannot shift the
        // sequence.
        srand48(4242);
        Lcg lcg(4242);
        g->playAnimation("ball_destroy", false);
        // The model repeats the tile's draws: a first draw divisible by 3, such as 9, is the only
        // one, while 10 leads to a second. The next lrand48() then matches only if the tile drew
        // exactly as often.
        if (lcg.next() % 3 != 0) lcg.next();
        EXPECT_EQ(lrand48(), lcg.next());
        if (k.hasClip) {
            EXPECT_EQ(g->animNode->section(), std::string(k.special ? "ball_destroy" : "ball_destroy_3"));
        }
    }
}

TEST(GemStateTest, DestroyCountsForTheKind) {
    Harness h;
    boardtest::loadLevel(36);
    CounterManager* counters = CounterManager::getInstance();
    counters->initializeAllCounters();
    Analytics* a = Analytics::sharedAnalytics();
    // The analytics totals are not reset here, so they are compared as differences. The objective
    // counters were just set to zero and can be checked as plain values.
    const unsigned blockers = a->getValue(BLOCKERS_DESTROYED), jokers = a->getValue(JOKERS_DESTROYED),
                   bombs = a->getValue(USE_BOMBS);
    h.sound()->clear();
    BlockerGem::create()->playAnimation("ball_destroy", false);
    Joker::create()->playAnimation("ball_destroy", false);
    SpecialGem::create()->playAnimation("ball_destroy", false);
    EXPECT_EQ(a->getValue(BLOCKERS_DESTROYED), blockers + 1);
    EXPECT_EQ(a->getValue(JOKERS_DESTROYED), jokers + 1);
    EXPECT_EQ(a->getValue(USE_BOMBS), bombs + 1);
    EXPECT_EQ(counters->getCounterValue(CountersObjective::OBJ_JOKERS_DESTROYED), 1);
    EXPECT_EQ(counters->getCounterValue(CountersObjective::OBJ_SPECIAL_TILES_EXPLODED), 1);
    std::vector<std::string> effects;
    for (const auto& e : h.sound()->events())
        if (e.what == "playEffect") effects.push_back(e.file);
    // The whole list is compared, so it also proves that destroying the joker plays no effect of
    // its own.
    EXPECT_EQ(effects, (std::vector<std::string>{"Sound/ball_sounds/sfx_blocker_destroy.wav",
                                                 "Sound/ball_sounds/sfx_proxycleaner_explode.wav"}));
    // the blocker's removal counts it for the objectives
    engine::ReleasePool::drain();
    // These tiles have no parent, so draining the pool frees them. The objective counter for
    // blockers is checked only after that, whereas the analytics total had already risen when the
    // section was played.
    EXPECT_EQ(counters->getCounterValue(CountersObjective::OBJ_BLOCKERS_DESTROYED), 1);
}

TEST(GemStateTest, JokerSelectionIsHeardEvenWithEffectsOff) {
    Harness h;
    boardtest::loadLevel(36);
    Gem* joker = spy<Joker>(JOKER, "100");
    Gem* rainbow = spy<RainBow>(RAINBOW, "101");
    Inventory::isS2 = true;
    h.sound()->clear();
    request(joker, 1);
    request(rainbow, 1);
    // The flag is static and would carry over into later tests, so it is put back before the
    // checks. The rainbow's selection is silent while it is set.
    Inventory::isS2 = false;
    std::vector<std::string> effects;
    for (const auto& e : h.sound()->events())
        if (e.what == "playEffect") effects.push_back(e.file);
    EXPECT_EQ(effects, std::vector<std::string>{"Sound/ball_sounds/sfx_joker_select.wav"});
}

TEST(GemStateTest, WicketBombCountsItsTurnsDownOnItsLabel) {
    Harness h;
    boardtest::loadLevel(36);
    // Must be set before create(), which copies the number onto the label. One request then takes
    // it from "1" to "0", and the turn is over.
    LevelManager::getInstance()->wicketBombTurnsToTrigger = 1;
    auto* bomb = WicketBomb::create();
    EXPECT_EQ(bomb->turnsLabel->text(), "1");
    EXPECT_FALSE(bomb->isTurnOver());
    request(bomb, 0);
    EXPECT_EQ(bomb->turnsLabel->text(), "0");
    EXPECT_TRUE(bomb->isTurnOver());
    bomb->loadAnim();
    bomb->playAnimation("ball_destroy", false);
    EXPECT_FALSE(bomb->turnsLabel->visible());
    boardtest::loadLevel(36);  // back to the level's own settings
}

TEST(GemStateTest, PreviewNodeShowsAndHides) {
    Harness h;
    boardtest::loadLevel(36);
    Gem* g = spy<Gem>(TRED, "1");
    g->loadPCEffect();
    // A fatal check, because the lines below dereference the node.
    ASSERT_NE(g->pcEffectNode, nullptr);
    EXPECT_FALSE(g->pcEffectNode->visible());
    EXPECT_EQ(g->pcEffectNode->z(), 90);
    g->enablePCeffect();
    EXPECT_TRUE(g->isPcEffectOn);
    EXPECT_TRUE(g->pcEffectNode->visible());
    EXPECT_EQ(g->pcEffectNode->section(), "zoom_in_bg");
    g->disablePCEffect();
    EXPECT_FALSE(g->isPcEffectOn);
    EXPECT_FALSE(g->pcEffectNode->visible());
}

TEST(GemStateTest, LineLoopsItsAnimation) {
    Harness h;
    MyLine* line = MyLine::create();
    // create() alone has to load and start the clip; the line is in no scene here.
    ASSERT_NE(line->animNode, nullptr);
    EXPECT_EQ(line->animNode->section(), "line_animation");
    EXPECT_TRUE(line->animNode->looping());
    EXPECT_EQ(line->animNode->z(), 200);
}

// A chained tile can also be caught by a blast: taking it off the board twice does no harm.
TEST(GemStateTest, RemovingATileTwiceIsHarmless) {
    Harness h;
    boardtest::loadLevel(36);
    engine::Layer* layer = stageLayer(h);
    // The reference keeps the tile alive after the layer lets go of it; without it the second call
    // could reach a freed object.
    engine::Ref<Gem> g(Gem::create());
    layer->add(g.get());
    g->removeFromParent();
    g->removeFromParent();
    EXPECT_EQ(g->parent(), nullptr);
    h.step();
}
