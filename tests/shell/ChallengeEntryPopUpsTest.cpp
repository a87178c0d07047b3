// The three pop-ups between the hub's challenges button and the challenge screens, from their
// layouts, through real presses on the hub: the login pop-up's buttons and its one observer, the
// offline pop-up's settings, the update pop-up's store page, and the back key that passes them by.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "challenges/ChallengesFBLogin.h"
#include "challenges/ChallengesOfflineNotif.h"
#include "challenges/ChallengesUpdate.h"
#include "engine/Menu.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "platform/AppLinks.h"
#include "platform/NotificationNames.h"
#include "shell/GameQuit.h"

using hubtest::HubJava;

namespace {

class EntryPopUps : public ::testing::Test {
protected:
    void SetUp() override {
        hubtest::resetHubStatics();
        AppLinks::restoreDefaults();
        java.java->answer(hubtest::kActivity, "openURL", "(Ljava/lang/String;)V", engine::JavaResult::ofVoid());
        java.java->answer(hubtest::kActivity, "openWifiSettings", "()V", engine::JavaResult::ofVoid());
    }
    void TearDown() override { hubtest::resetHubStatics(); }
    HomeScreen* open() {
        engine::Scene* scene = HomeScreen::homeScreenScene();
        h.runScene(scene);
        h.step();
        hub = scene->children().empty() ? nullptr : dynamic_cast<HomeScreen*>(scene->children()[0]);
        return hub;
    }
    // Taps the button of `popUp` bound to `callback` (the hub has a "settingsClicked" of its own).
    void tapIn(engine::Node* popUp, const std::string& callback) {
        engine::MenuItem* button = buttonIn(popUp, callback);
        ASSERT_NE(button, nullptr) << callback;
        const engine::Rect box = button->worldBoundingBox();
        h.tap({box.midX(), box.midY()});
    }
    static engine::MenuItem* buttonIn(engine::Node* node, const std::string& callback) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(node); item && item->callbackName() == callback) return item;
        for (engine::Node* c : node->children())
            if (engine::MenuItem* found = buttonIn(c, callback)) return found;
        return nullptr;
    }
    // The challenges button, then the pop-up's "In" played out.
    void challenges() {
        ASSERT_TRUE(h.press("challengeClicked"));
        h.advance(0.5);
    }

    engine::testing::Harness h;
    HubJava java{h.java()};
    HomeScreen* hub = nullptr;
};

TEST_F(EntryPopUps, LoginStartsTheLoginAndClosesAndHowEverOftenPressedTheAnswerIsHandledOnce) {
    ASSERT_NE(open(), nullptr);
    ChallengesFBLogin* login = hub->m_challengeFbLogin();
    EXPECT_EQ(login->animationManager->names(), (std::vector<std::string>{"Normal", "In", "Out"}));
    challenges();
    EXPECT_TRUE(login->offlineNode->visible());
    ASSERT_TRUE(h.press("fbLoginClicked"));
    EXPECT_EQ(java.callCount("doFacebookLogin"), 1u);
    h.advance(0.5);
    EXPECT_FALSE(login->offlineNode->visible());
    // Again before the answer: still one observer, and one answer is handled once.
    challenges();
    ASSERT_TRUE(h.press("fbLoginClicked"));
    h.advance(0.5);
    EXPECT_EQ(java.callCount("doFacebookLogin"), 2u);
    EXPECT_EQ(engine::Notifications::shared().observerCount(notification::FbUserData), 1u);
    Ostrel::onFbUserData(R"({"responseStatus":"SUCCESS","data":{"fname":"Asha","imageUrl":"","nid":"9"}})");
    size_t successes = 0;
    for (const std::string& t : java.toasts()) successes += t == "FB Login Successful";
    EXPECT_EQ(successes, 1u);
    EXPECT_EQ(java.callCount("doQorLogin"), 1u);
    // The hub stays; the player presses the challenges button again.
    EXPECT_EQ(hubtest::runningLayer<HomeScreen>(), hub);

    challenges();
    ASSERT_TRUE(h.press("cancelClicked"));
    h.advance(0.5);
    EXPECT_FALSE(login->offlineNode->visible());
    EXPECT_EQ(java.callCount("doFacebookLogin"), 2u);
}

TEST_F(EntryPopUps, OfflineSettingsOpenTheNetworkSettingsAndClose) {
    java.network = false;
    ASSERT_NE(open(), nullptr);
    ChallengesOfflineNotif* offline = hub->m_challengeOfflineNotif();
    challenges();
    EXPECT_TRUE(offline->offlineNode->visible());
    tapIn(offline, "settingsClicked");
    EXPECT_EQ(java.callCount("openWifiSettings"), 1u);
    h.advance(0.5);
    EXPECT_FALSE(offline->offlineNode->visible());
    challenges();
    ASSERT_TRUE(h.press("cancelClicked"));
    h.advance(0.5);
    EXPECT_FALSE(offline->offlineNode->visible());
    EXPECT_EQ(java.callCount("openWifiSettings"), 1u);
}

TEST_F(EntryPopUps, UpdateOpensTheStorePageAndStaysOpenUntilCancelled) {
    java.challenges = false;
    AppLinks::gameStorePage = "https://store.example/tolvaro";
    ASSERT_NE(open(), nullptr);
    ChallengesUpdate* update = hub->m_challengeUpdate();
    challenges();
    tapIn(update, "settingsClicked");
    EXPECT_EQ(java.texts("openURL"), std::vector<std::string>{"https://store.example/tolvaro"});
    h.advance(0.5);
    EXPECT_TRUE(update->updateNode->visible());
    ASSERT_TRUE(h.press("cancelClicked"));
    h.advance(0.5);
    EXPECT_FALSE(update->updateNode->visible());
}

TEST_F(EntryPopUps, TheBackKeyPassesThemBy) {
    ASSERT_NE(open(), nullptr);
    challenges();
    h.back();
    h.advance(0.5);
    EXPECT_TRUE(hub->m_challengeFbLogin()->offlineNode->visible());
    EXPECT_TRUE(hub->m_quitPopUp()->isOpen) << "the hub's own back key: the quit question";
}

TEST_F(EntryPopUps, Screenshot) {
    ASSERT_NE(open(), nullptr);
    challenges();
    h.screenshot("challenge_login_popup.png");
    // The panel covers the middle of the window, above the shade.
    const engine::Color4 middle = h.colorAt({320, 480});
    EXPECT_GT(int(middle.r) + middle.g + middle.b, 120);
}

}  // namespace
