// The player's first road from the real entry: the surface entry starts the app, the splash
// hands over to the hub, PLAY starts level 1. Strict: any missing resource on the way fails.
#include "HubFixture.h"
#include "SplashFixture.h"
#include "engine/Layer.h"
#include "engine/Settings.h"
#include "gameplay/LevelManager.h"
#include "ingame/GamePlay.h"
#include "shell/HomeScreen.h"

using namespace splash_test;

namespace {

class HubFromStart : public SplashLaunch {
protected:
    template <class T>
    static T* running() {
        return hubtest::runningLayer<T>();
    }
};

}  // namespace

TEST_F(HubFromStart, StartSplashHubPlayLevelOne) {
    HomeScreen::maxLifes = 5;
    stub.setStatus(kStart, 404);
    ASSERT_NE(launch(), nullptr);
    settle();
    stepToFrame(520);
    HomeScreen* hub = running<HomeScreen>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(engine::Settings::shared().intOf("HomeScr_sess", 0), 1);
    EXPECT_EQ(engine::Settings::shared().intOf("sessID", -1), 0);
    h().advance(1.0);
    EXPECT_EQ(hub->lifeCount->text(), "6") << "the lives the Java side last gave";

    ASSERT_TRUE(h().press("careerClicked"));
    h().advance(2.0);
    EXPECT_TRUE(engine::Stage::shared().inTransition());
    h().advance(0.2);
    GamePlay* level = running<GamePlay>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, 1);
    EXPECT_FALSE(engine::Settings::shared().boolOf("IsLevelLoadedFirstTime", true));
    h().advance(3.0);  // the level's intro runs
    EXPECT_EQ(running<GamePlay>(), level);
    EXPECT_TRUE(h().alerts().empty());
}
