// The screen scaffold: a screen made of a member table, a callback table and loadLayout, read
// from a small layout with one member of the wrong kind, one missing member and one callback the
// screen does not know; buttons pressed through the real touch path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "ui/Screen.h"

namespace {

class ScaffoldScreen : public engine::Layer, public ui::Screen<ScaffoldScreen> {
public:
    static constexpr ui::LayoutInfo layout{"ScaffoldScreen", "ScaffoldScreen", ui::Scale::Max, "Normal"};
    static const ui::Members<ScaffoldScreen> members;
    static const ui::Callbacks<ScaffoldScreen> callbacks;
    static ScaffoldScreen* create() { return engine::create<ScaffoldScreen>(); }
    static ScaffoldScreen* load() { return ui::loadLayout<ScaffoldScreen>("ui/scaffold.ccbi"); }

    void setScaleBasedOnDesignResolution(float scale) { scales.push_back(scale); }
    void resumeButtonClicked(engine::Counted* sender) {
        clicks.push_back("resume");
        lastSender = sender;
    }
    void quitClicked() { clicks.push_back("quit"); }

    engine::Ref<engine::ColorLayer> colorLayer;
    engine::Ref<engine::Node> panel;
    engine::Ref<engine::Sprite> track1;     // the layout gives a colour layer: the wrong kind
    engine::Ref<engine::Label> levelCount;  // not in the layout
    std::vector<float> scales;
    std::vector<std::string> clicks;
    engine::Counted* lastSender = nullptr;
};

const ui::Members<ScaffoldScreen> ScaffoldScreen::members = {
    {"colorLayer", &ScaffoldScreen::colorLayer},
    {"panel", &ScaffoldScreen::panel},
    {"track1", &ScaffoldScreen::track1},
    {"levelCount", &ScaffoldScreen::levelCount},
};
const ui::Callbacks<ScaffoldScreen> ScaffoldScreen::callbacks = {
    {"resumeButtonClicked", &ScaffoldScreen::resumeButtonClicked},
    {"quitClicked", &ScaffoldScreen::quitClicked},
};

class ScreenScaffoldTest : public ::testing::Test {
protected:
    // A window whose two design factors differ (2 and 2.37), so the scale rule shows which it took.
    engine::testing::Harness h{[] {
        engine::testing::HarnessOptions o;
        o.window = {640, 1136};
        return o;
    }()};
    void SetUp() override {
        engine::Files::shared().setResourceRoots(
            {TOLVARO_TEST_DATA, TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES});
    }
    // The screen in the running scene.
    ScaffoldScreen* shown() {
        ScaffoldScreen* screen = ScaffoldScreen::load();
        EXPECT_NE(screen, nullptr);
        engine::Scene* scene = engine::Scene::make();
        if (screen) scene->add(screen);
        h.runScene(scene);
        h.step();
        return screen;
    }
};

}  // namespace

TEST_F(ScreenScaffoldTest, EachLayoutFaultIsReportedOnceWithTheScreensName) {
    ScaffoldScreen* screen = ScaffoldScreen::load();
    ASSERT_NE(screen, nullptr);
    // Callbacks are bound before members; the missing member is known once the read is over.
    const std::vector<std::string> expected{
        "[Assert error] ScaffoldScreen.h function:resolveButton line:0",  // "helpClicked"
        "[Assert error] ScaffoldScreen.h function:bindMember line:3",     // "track1" is no picture
        "[Assert error] ScaffoldScreen.h function:bindMember line:4",     // "levelCount" is missing
    };
    EXPECT_EQ(h.alerts(), expected);
    EXPECT_TRUE(h.logged("ScaffoldScreen: callback \"helpClicked\" is not one of the screen's"));
    EXPECT_TRUE(h.logged("ScaffoldScreen: member \"track1\" is not a picture"));
    EXPECT_TRUE(h.logged("ScaffoldScreen: member \"levelCount\" is missing from the layout"));
    // The screen goes on with what fits; a member outside the table is ignored.
    EXPECT_NE(screen->colorLayer, nullptr);
    EXPECT_NE(screen->panel, nullptr);
    EXPECT_EQ(screen->track1, nullptr);
    EXPECT_EQ(screen->levelCount, nullptr);

    // Once: the same fault met again on this screen raises no second box.
    EXPECT_TRUE(screen->bindMember(screen, "track1", engine::Node::make()));
    EXPECT_FALSE(screen->bindMember(screen, "decoration", engine::Node::make()));
    screen->reportMissingMembers();
    EXPECT_EQ(h.alerts().size(), expected.size());
    // Members of other owners are not the screen's.
    EXPECT_FALSE(screen->bindMember(engine::Node::make(), "panel", engine::Node::make()));
}

TEST_F(ScreenScaffoldTest, LoadKeepsTheSequencesScalesByTheRuleAndRunsTheFirst) {
    ScaffoldScreen* screen = ScaffoldScreen::load();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->animationManager, nullptr);
    EXPECT_EQ(screen->userObject(), nullptr);
    const GameSharedData* shared = GameSharedData::getSharedInstance();
    ASSERT_NE(shared->maxScale, shared->designScale);
    EXPECT_EQ(screen->scales, std::vector<float>{shared->maxScale});
    EXPECT_EQ(screen->animationManager->running(), "Normal");
    EXPECT_EQ(screen->parent(), nullptr);
}

TEST_F(ScreenScaffoldTest, ASequenceCompletionRunsOnceAfterItsDurationAndIsClearedFirst) {
    ScaffoldScreen* screen = shown();
    ASSERT_NE(screen, nullptr);
    int ins = 0, outs = 0;
    const uint64_t start = engine::Clock::shared().frame();
    uint64_t inDone = 0;
    screen->playIn([&] {
        ++ins;
        inDone = engine::Clock::shared().frame();
        // The completion was cleared first, so the next sequence may set its own.
        screen->playOut([&] { ++outs; });
    });
    h.advance(2.0);
    EXPECT_EQ(ins, 1);
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(inDone - start, 30u);  // 0.5 s
    EXPECT_EQ(screen->animationManager->running(), "");
}

TEST_F(ScreenScaffoldTest, APopUpsOpenFlagsFollowTheSequencesThatOpenAndCloseIt) {
    ScaffoldScreen* screen = shown();
    ASSERT_NE(screen, nullptr);
    struct Step {
        const char* sequence;
        ui::Opens opens;
        bool open;  // both flags after it
    };
    // "Idle" opens only a pop-up whose rule says so; neither rule opens on another name.
    const Step steps[] = {{"In", ui::Opens::In, true},          {"Out", ui::Opens::In, false},
                          {"Idle", ui::Opens::In, false},       {"Idle", ui::Opens::InOrIdle, true},
                          {"Shake", ui::Opens::InOrIdle, true}, {"Normal", ui::Opens::InOrIdle, false}};
    bool isOpen = false, isShown = false;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.sequence);
        // The flags alone: the layout has none of the other names, so no sequence runs for them.
        const std::string name = s.sequence;
        if (name == "In" || name == "Out" || name == "Normal") {
            screen->runKeepingOpen(name, s.opens, isOpen, isShown);
            EXPECT_EQ(screen->animationManager->running(), name);
        } else {
            engine::Ref<engine::SequencePlayer> kept(screen->animationManager.get());
            screen->animationManager = nullptr;
            screen->runKeepingOpen(name, s.opens, isOpen, isShown);
            screen->animationManager = kept;
        }
        EXPECT_EQ(isOpen, s.open);
        EXPECT_EQ(isShown, s.open);
    }
}

TEST_F(ScreenScaffoldTest, PressTapsTheBoundButtonThroughTheTouchRouter) {
    ScaffoldScreen* screen = shown();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(h.press("resumeButtonClicked"));
    EXPECT_TRUE(h.press("quitClicked"));
    ASSERT_EQ(screen->clicks, (std::vector<std::string>{"resume", "quit"}));
    // The sender is the button that was pressed.
    auto* item = dynamic_cast<engine::MenuItem*>(screen->lastSender);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->callbackName(), "resumeButtonClicked");
    // A button whose callback the screen does not know stays inert.
    EXPECT_TRUE(h.press("helpClicked"));
    EXPECT_EQ(screen->clicks.size(), 2u);
    // find() answers the bound member of the running scene.
    EXPECT_EQ(h.find("panel"), screen->panel.get());
    EXPECT_EQ(h.find("noSuchMember"), nullptr);
}

TEST_F(ScreenScaffoldTest, AHandlerNeverReachesAScreenThatIsGone) {
    engine::ButtonHandler handler;
    size_t clicks = 0;
    {
        engine::Ref<ScaffoldScreen> screen(ScaffoldScreen::create());
        handler = screen->resolveButton(screen.get(), "quitClicked");
        ASSERT_TRUE(handler);
        handler(nullptr);
        clicks = screen->clicks.size();
    }
    EXPECT_EQ(clicks, 1u);
    h.step();          // the pool lets the screen go
    handler(nullptr);  // nothing to call, nothing happens
}
