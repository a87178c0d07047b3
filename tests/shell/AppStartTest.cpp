// The app's start and life cycle as the phone drives them: the surface entry, the one
// application object and splash, background and foreground, and what every launch (the first
// and the later ones) does to the stored state and the inventory.
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "SplashFixture.h"
#include "engine/AppLifecycle.h"
#include "engine/Audio.h"
#include "engine/FakeJavaSide.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "engine/Texture.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "shell/GameApplication.h"
#include "shell/HomeScreen.h"
#include "ui/Openers.h"

using namespace splash_test;

namespace {

constexpr const char* kHelper = "engine/host/HostHelper";

struct Listener : engine::Counted {
    std::vector<std::string> heard;
};

class AppStart : public SplashLaunch {
protected:
    void SetUp() override {
        SplashLaunch::SetUp();
        stub.setStatus(kStart, 404);  // no level data in these launches
        listener = engine::make<Listener>();
        listen();
    }
    void TearDown() override {
        listener.reset();
        SplashLaunch::TearDown();
    }
    // The notifications of the life cycle, heard in order (a new harness forgets observers).
    void listen() {
        Listener* l = listener.get();
        for (const char* name : {"event_come_to_background", "event_come_to_foreground"})
            engine::Notifications::shared().observe(l, name, [l, name](engine::Counted*) { l->heard.push_back(name); });
    }
    std::vector<std::string> javaCallsOf(const char* name) const {
        std::vector<std::string> out;
        for (const auto& c : harness->java()->callsOf(name))
            out.push_back(c.args.empty() ? "" : std::get<std::string>(c.args[0]));
        return out;
    }
    void relaunch() {
        listener.reset();
        std::memset(Inventory::ItemCounts, 0, sizeof Inventory::ItemCounts);
        std::memset(Inventory::CardStates, 0, sizeof Inventory::CardStates);
        launchHarness();
        listener = engine::make<Listener>();
        listen();
    }
    engine::Ref<Listener> listener;
};

TEST_F(AppStart, TheFirstSurfaceStartsOneAppAndOneSplashLaterOnesOnlyRestoreGraphics) {
    // Before any view: no hook runs (nothing is paused), the notification still goes out.
    engine::enterBackground();
    EXPECT_EQ(engine::App::shared(), nullptr);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"event_come_to_background"});
    EXPECT_TRUE(javaCallsOf("showLoading").empty());
    listener->heard.clear();
    engine::enterForeground();

    SplashLayer* first = launch();
    ASSERT_NE(first, nullptr);
    engine::App* app = engine::App::shared();
    ASSERT_NE(dynamic_cast<GameApplication*>(app), nullptr);
    engine::Scene* scene = engine::Stage::shared().running();
    EXPECT_TRUE(engine::Stage::shared().hasView());
    EXPECT_EQ(javaCallsOf("doQorLogin").size(), 1u);
    h().step(30);

    // The drawing context is made again: textures read again, the foreground posted, and the
    // same app, scene, splash and shared state carry on.
    GameSharedData* shared = GameSharedData::getSharedInstance();
    engine::Texture* texture = engine::TextureCache::shared().load("Animations/SplashScreen/splash_title.png");
    ASSERT_NE(texture, nullptr);
    const unsigned version = texture->version();
    surfaceCreated(1080, 1920);
    EXPECT_EQ(engine::App::shared(), app);
    EXPECT_EQ(engine::Stage::shared().running(), scene);
    EXPECT_EQ(splash(), first);
    EXPECT_EQ(GameSharedData::getSharedInstance(), shared);
    EXPECT_EQ(engine::Stage::shared().winSize(), engine::Size(640, 960));
    EXPECT_GT(texture->version(), version);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"event_come_to_foreground"});
    // The shared state takes the Java side's overlay away on it.
    EXPECT_EQ(javaCallsOf("removeLoading").size(), 1u);
    EXPECT_EQ(javaCallsOf("doQorLogin").size(), 1u);  // no second splash
    h().step();
    EXPECT_EQ(section(first), "in");
}

TEST_F(AppStart, ASurfaceSizeNoScreenHasStartsTheAppAtThePhoneSize) {
    surfaceCreated(0, -960);
    ASSERT_NE(engine::App::shared(), nullptr);
    EXPECT_EQ(engine::Stage::shared().winSize(), engine::Size(640, 960));
    ASSERT_NE(splash(), nullptr);
    EXPECT_EQ(splash()->m_splashAnim->position(), engine::Point(320, 480));
}

TEST_F(AppStart, TheSplashIsDrawnAtTheWindowCentre) {
    SplashLayer* s = launch();
    ASSERT_NE(s, nullptr);
    // Half the larger design scale: the clip, made for the window, fills it.
    EXPECT_FLOAT_EQ(s->m_splashAnim->scale(), 0.5f * GameSharedData::getSharedInstance()->maxScale);
    EXPECT_EQ(s->m_splashAnim->position(), engine::Point(320, 480));
    h().advance(2.0);
    EXPECT_EQ(section(s), "wait");
    h().screenshot("splash.png");
    // The ground covers the window; the title sits in the upper part.
    const engine::Pixels px = h().draw();
    EXPECT_GT(px.atScene({20, 20}).a, 0);
    EXPECT_FALSE(px.atScene({320, 760}) == px.atScene({20, 20}));
}

TEST_F(AppStart, BackgroundShowsTheOverlayAndPausesForegroundResumes) {
    SplashLayer* s = launch();
    ASSERT_NE(s, nullptr);
    engine::Audio::shared().playMusic("Sound/ui_sounds/ui_generic_click_1.wav", true);
    h().step(10);
    listener->heard.clear();
    h().background();
    EXPECT_EQ(javaCallsOf("showLoading"), std::vector<std::string>{"Loading...."});
    EXPECT_TRUE(engine::Stage::shared().paused());
    EXPECT_EQ(listener->heard, std::vector<std::string>{"event_come_to_background"});
    // Nothing moves while away: the 8 s wait stands still.
    h().step(600);
    EXPECT_EQ(section(s), "in");
    h().foreground();
    EXPECT_FALSE(engine::Stage::shared().paused());
    // Coming back does not take the overlay away by itself.
    EXPECT_TRUE(javaCallsOf("removeLoading").empty());
    EXPECT_EQ(listener->heard, std::vector<std::string>{"event_come_to_background"});
    settle();
    EXPECT_EQ(frameOfSection(s, "out", 1200), 600u + 480u);
}

TEST_F(AppStart, EveryLaunchResetsItsFlagsTheFirstOneGrantsTheCards) {
    engine::Settings& settings = engine::Settings::shared();
    for (const char* key : {"HomeScr_sess", "MapScr", "PreGameScr", "GameStrt", "GameEnd"}) settings.setInt(key, 7);
    settings.flush();
    harness->java()->answer(kHelper, "getDeviceModel", "()Ljava/lang/String;", engine::JavaResult::ofText("GT-I9100"));
    ASSERT_NE(launch(), nullptr);
    for (const char* key : {"HomeScr_sess", "MapScr", "PreGameScr", "GameStrt", "GameEnd"})
        EXPECT_EQ(engine::Settings::shared().intOf(key, -1), 0) << key;
    EXPECT_TRUE(Inventory::isS2);
    EXPECT_TRUE(h().logged("It is S2"));
    EXPECT_EQ(Ostrel::fbid, "");
    EXPECT_EQ(javaCallsOf("logEvent"), (std::vector<std::string>{"App_Open", "App_Open_First", "Splash_Screen"}));
    EXPECT_FALSE(settings.boolOf("isFirstPlayInventory", true));
    // The shipped cards: the first entry of "PowerUp.plist" is item 1.
    const uint32_t firstCount = Inventory::ItemCounts[1];
    Inventory::setItemCount(Inventory::Items(1), firstCount + 5);
    ASSERT_TRUE(Inventory::save());
    h().step(5);

    // A later launch: the flags reset again, no grant, the saved cards, the model checked anew.
    engine::Settings::shared().setInt("MapScr", 3);
    engine::Settings::shared().setText("fbid", "fb-42");
    engine::Settings::shared().flush();
    relaunch();
    harness->java()->answer(kHelper, "getDeviceModel", "()Ljava/lang/String;", engine::JavaResult::ofText("SM-G900"));
    ASSERT_NE(launch(), nullptr);
    EXPECT_EQ(engine::Settings::shared().intOf("MapScr", -1), 0);
    EXPECT_FALSE(Inventory::isS2);
    EXPECT_EQ(Ostrel::fbid, "fb-42");
    EXPECT_EQ(javaCallsOf("logEvent"), std::vector<std::string>{"App_Open"});
    EXPECT_EQ(Inventory::ItemCounts[1], firstCount + 5);
    Ostrel::fbid.clear();
}

TEST_F(AppStart, AStartingGrantThatCannotBeSavedIsGrantedAgainNextLaunch) {
    // The inventory's file cannot be made: a folder stands where it goes.
    ASSERT_EQ(::mkdir(Inventory::filePath().c_str(), 0700), 0);
    ASSERT_NE(launch(), nullptr);
    EXPECT_TRUE(engine::Settings::shared().boolOf("isFirstPlayInventory", true));
    h().step(5);
    ::rmdir(Inventory::filePath().c_str());
    relaunch();
    ASSERT_NE(launch(), nullptr);
    EXPECT_EQ(javaCallsOf("logEvent"), (std::vector<std::string>{"App_Open", "App_Open_First", "Splash_Screen"}));
    EXPECT_FALSE(engine::Settings::shared().boolOf("isFirstPlayInventory", true));
    struct stat st;
    EXPECT_EQ(::stat(Inventory::filePath().c_str(), &st), 0);
}

TEST_F(AppStart, TheLaunchRegistersTheOpenersOfEverySubsystemThatOwnsOne) {
    ASSERT_NE(launch(), nullptr);
    for (ui::OpenerName name : {ui::opener::HomeScreen, ui::opener::LevelMap, ui::opener::LevelMapFromHome,
                                ui::opener::RateUs, ui::opener::TicketCounterUI})
        EXPECT_TRUE(ui::Openers::has(name)) << name.c_str();
}

TEST_F(AppStart, AChallengeThatArrivesDuringTheSplashIsStoredBesideTheEarlierOnes) {
    std::ofstream(folder + "test.xml", std::ios::binary)
        << R"(<Root><GCM_COUNT gcmcount="1"/><GCM_INFO sendername="Old" mapid="1"/></Root>)";
    ASSERT_NE(launch(), nullptr);
    h().step(2);
    Ostrel::onNewGcm(R"([{"sendername":"Ana","mapid":"11","senderfbid":"fb1","timestamp":"1798675200"}])");
    ASSERT_NE(splash(), nullptr);
    std::ifstream in(folder + "test.xml", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(R"(gcmcount="2")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(sendername="Old")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(sendername="Ana")"), std::string::npos) << text;
    EXPECT_FALSE(h().logged("no challenge engine"));
}

TEST_F(AppStart, TheSplashHandsOverToTheHubOrToAnEmptySceneWithoutOne) {
    SplashLayer* s = launch();
    ASSERT_NE(s, nullptr);
    settle();
    stepToFrame(520);
    engine::Scene* next = engine::Stage::shared().running();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(splash(), nullptr);
    // The start-up registers the hub: its scene is the one faded to.
    ASSERT_EQ(next->children().size(), 1u);
    EXPECT_NE(dynamic_cast<HomeScreen*>(next->children()[0]), nullptr);

    // With no hub registered: an empty scene and a log line.
    relaunch();
    ASSERT_NE(launch(), nullptr);
    ui::Openers::clear();
    settle();
    stepToFrame(520);
    next = engine::Stage::shared().running();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(splash(), nullptr);
    EXPECT_TRUE(next->children().empty());
    EXPECT_TRUE(h().logged("the home hub is not built yet"));
}

}  // namespace
