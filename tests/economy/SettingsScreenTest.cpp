// The settings pop-up: the volumes kept and applied at once, the notification switch on the Java
// side, the links, closing.
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/SettingsScreen.h"
#include "engine/Audio.h"
#include "engine/Settings.h"
#include "gameplay/GameSharedData.h"
#include "platform/AppLinks.h"
#include "platform/Ostrel.h"

using namespace economy_test;

namespace {

// Loads the settings pop-up onto a hub scene, works it with simulated drags and presses, and
// checks what reaches the stored settings, the audio volumes and the recorded Java calls. Loading
// the screen already reads the notification status and applies the volumes, so a test sets its
// Java answer before it loads. The settings and audio objects are shared by the whole process,
// which lets a second screen loaded in the same test stand for the next start of the game.
class Settings : public ::testing::Test {
protected:
    // Uses EXPECT and a null return because ASSERT needs a void function; the caller's own
    // ASSERT_TRUE then ends the test. The hub menus are switched off here, so a later check that
    // they are on proves that closing did it.
    SettingsScreen* open() {
        SettingsScreen* s = SettingsScreen::loadSettingsScreen();
        EXPECT_TRUE(s);
        if (!s) return nullptr;
        hub.hub->add(s);
        s->playAnimation("In");
        hub.hub->disableMenu();
        h.advance(0.5);
        return s;
    }
    // Drags a slider's thumb to a fraction of its track.
    void dragTo(engine::Slider* slider, float fraction) {
        // The end point is the left edge plus the fraction of the width: a box from 100 to 300 and
        // a fraction of 0.5 end at 200. The thumb may settle slightly off that point, so compare
        // middle values with a tolerance.
        const engine::Rect box = slider->worldBoundingBox();
        const engine::Point from = centreOf(slider->thumb());
        const engine::Point to{box.minX() + box.size.width * fraction, from.y};
        h.drag({from, {(from.x + to.x) / 2, from.y}, to});
    }
    void notificationStatus(int on) {
        h.java()->answer(LeanPlumVariable::kActivityClass, "getNotificationStatus", "()I", JavaResult::ofInt(on));
    }
    // Keeps the order of the calls, so a test can compare the whole history of switches.
    std::vector<int> switchesSent() const {
        std::vector<int> out;
        for (const auto& a : java.argsOf("setNotificationSwitch")) out.push_back(std::get<int32_t>(a.at(0)));
        return out;
    }

    // The harness comes first because the two members below are built from it; being destroyed in
    // reverse order, they also go before it.
    engine::testing::Harness h;
    JavaSide java{h.java()};
    HubScene hub{h};
};

}  // namespace

TEST_F(Settings, AFirstStartStandsAtThreeQuartersAndWritesNothing) {
    notificationStatus(1);
    SettingsScreen* s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(h.alerts().empty());
    EXPECT_FLOAT_EQ(s->m_settingsNode->scale(), GameSharedData::getSharedInstance()->maxScale);
    EXPECT_FLOAT_EQ(s->musicSlider->value(), 0.75f);
    EXPECT_FLOAT_EQ(s->soundSlider->value(), 0.75f);
    EXPECT_EQ(s->musicSlider->tag(), 1);
    EXPECT_EQ(s->soundSlider->tag(), 2);
    // Positions are relative to the parent, so equal positions mean the same place only when the
    // parent is the same too.
    EXPECT_EQ(s->musicSlider->parent(), s->track1->parent());
    EXPECT_EQ(s->musicSlider->position(), s->track1->position());
    EXPECT_EQ(s->soundSlider->position(), s->track2->position());
    EXPECT_FLOAT_EQ(engine::Audio::shared().musicVolume(), 0.75f);
    EXPECT_FLOAT_EQ(engine::Audio::shared().effectsVolume(), 0.75f);
    // The default is applied to the audio but not stored: has() tells a missing key from a stored
    // 0.75.
    EXPECT_FALSE(engine::Settings::shared().has("musicLevel"));
    EXPECT_FALSE(engine::Settings::shared().has("soundLevel"));
}

TEST_F(Settings, TheMusicSliderStoresAndMutesAtOnceAndBothSurviveARestart) {
    SettingsScreen* s = open();
    ASSERT_TRUE(s);
    dragTo(s->musicSlider.get(), 0.0f);
    EXPECT_FLOAT_EQ(s->musicSlider->value(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Audio::shared().musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Audio::shared().effectsVolume(), 0.75f) << "the sound slider is not touched";
    EXPECT_FALSE(engine::Settings::shared().has("soundLevel"));
    dragTo(s->soundSlider.get(), 0.5f);
    // The value reached is kept and used for the later checks, so they can be exact although the
    // drag is not.
    const float sound = s->soundSlider->value();
    EXPECT_NEAR(sound, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(engine::Audio::shared().effectsVolume(), sound);

    // A restart: the stored file is read again, the audio starts from it.
    const std::string file = engine::Settings::shared().file();
    engine::Settings::shared().clearMemory();
    engine::Settings::shared().setFile(file);
    // Full volume on both channels makes sure that the 0 and the sound level found below were
    // applied by the load.
    engine::Audio::shared().setMusicVolume(1);
    engine::Audio::shared().setEffectsVolume(1);
    // This screen joins no scene, so the Ref is what keeps it alive; loading alone has to apply
    // the volumes.
    engine::Ref<SettingsScreen> again(SettingsScreen::loadSettingsScreen());
    ASSERT_TRUE(again);
    EXPECT_FLOAT_EQ(again->musicSlider->value(), 0.0f);
    EXPECT_FLOAT_EQ(again->soundSlider->value(), sound);
    EXPECT_FLOAT_EQ(engine::Audio::shared().musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Audio::shared().effectsVolume(), sound);
}

TEST_F(Settings, TheNotificationSwitchLivesOnTheJavaSide) {
    notificationStatus(1);
    SettingsScreen* s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->onText->visible());
    EXPECT_FALSE(s->offText->visible());
    EXPECT_EQ(switchesSent(), (std::vector<int>{1})) << "the state read is sent back";
    ASSERT_TRUE(h.press("notificationsClicked"));
    EXPECT_FALSE(s->onText->visible());
    EXPECT_TRUE(s->offText->visible());
    ASSERT_TRUE(h.press("notificationsClicked"));
    EXPECT_TRUE(s->onText->visible());
    EXPECT_EQ(switchesSent(), (std::vector<int>{1, 0, 1}));
    EXPECT_FALSE(engine::Settings::shared().has("notification")) << "the game keeps no copy";

    // Without the Java method: off.
    h.java()->forget(LeanPlumVariable::kActivityClass, "getNotificationStatus", "()I");
    engine::Ref<SettingsScreen> offline(SettingsScreen::loadSettingsScreen());
    ASSERT_TRUE(offline);
    EXPECT_FALSE(offline->notificationOn);
    EXPECT_TRUE(offline->offText->visible());
}

TEST_F(Settings, LinksOpenTheirSetPagesAndCloseGivesTheMenusBack) {
    // These addresses are static and outlive the test, hence restoreDefaults() further down.
    AppLinks::makerWebSite = "https://maker.example/";
    AppLinks::developerPage = "market://search?q=pub:Maker";
    SettingsScreen* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(h.press("privacyPolicyClicked"));
    ASSERT_TRUE(h.press("termsClicked"));
    ASSERT_TRUE(h.press("moreGamesClicked"));
    std::vector<std::string> urls;
    for (const auto& a : java.argsOf("openURL")) urls.push_back(std::get<std::string>(a.at(0)));
    // The policy links are the site address with privacy/ or tos/ added, while the developer page
    // is passed on as it stands.
    EXPECT_EQ(urls, (std::vector<std::string>{"https://maker.example/privacy/", "https://maker.example/tos/",
                                              "market://search?q=pub:Maker"}));
    // Without an address a link opens nothing.
    AppLinks::makerWebSite.clear();
    ASSERT_TRUE(h.press("privacyPolicyClicked"));
    EXPECT_EQ(java.argsOf("openURL").size(), 3u);
    EXPECT_TRUE(h.logged("No address is set for the privacy policy: nothing to open"));
    AppLinks::restoreDefaults();
    size_t clicks = 0;
    for (const auto& e : h.sound()->events())
        if (e.what == "playEffect" && e.file == "Sound/ui_sounds/ui_generic_click_1.wav") ++clicks;
    // Privacy twice, terms and more games make four: the press that opens nothing still clicks,
    // and close has not been pressed yet.
    EXPECT_EQ(clicks, 4u) << "a click for each press";

    ASSERT_TRUE(h.press("closeButtonClicked"));
    EXPECT_FALSE(s->isOpen);
    EXPECT_TRUE(hub.hub->menusEnabled);
    EXPECT_EQ(s->animationManager->running(), "Out");
    h.advance(0.5);
    s->playAnimation("In");
    // Switched off again so that closeActionHandling() has to turn the menus on by itself.
    hub.hub->disableMenu();
    s->closeActionHandling();
    EXPECT_FALSE(s->isOpen);
    EXPECT_TRUE(hub.hub->menusEnabled);
}

TEST_F(Settings, Screenshot) {
    notificationStatus(1);
    SettingsScreen* s = open();
    ASSERT_TRUE(s);
    const engine::Pixels px = h.draw();
    const engine::Color4 corner = px.atScene({4, 4});
    // The three channels sum to at most 765, so under 200 means a dark corner.
    EXPECT_LT(int(corner.r) + corner.g + corner.b, 200);
    const engine::Color4 thumb = px.atScene(centreOf(s->musicSlider->thumb()));
    EXPECT_GT(int(thumb.a), 0);
    h.screenshot("settings.png");
}
