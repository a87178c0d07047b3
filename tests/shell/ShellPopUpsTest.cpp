// The quit and rate pop-ups and the loading overlay: loaded from their layouts, opened,
// answered through real taps and closed with their sequences, each drawn once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Audio.h"
#include "engine/FakeJavaSide.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "platform/AppLinks.h"
#include "platform/Inventory.h"
#include "shell/GameQuit.h"
#include "shell/RateUs.h"
#include "ui/LoadingScreen.h"

using engine::testing::Harness;

namespace {

// effectsOf compares this path with the recorded events character for character, so it must be
// spelled exactly as the pop-ups play it.
constexpr const char* kClick = "Sound/ui_sounds/ui_generic_click_1.wav";

// A scene with a plain host layer on it, as the hub or the result screen holds its pop-ups.
engine::Layer* hostScene(Harness& h) {
    // The host is on the scene before the scene runs, so whatever a test adds to the returned
    // layer joins the running tree at once.
    engine::Scene* scene = engine::Scene::make();
    engine::Layer* host = engine::Layer::make();
    scene->add(host);
    h.runScene(scene);
    return host;
}

// Counts over the whole sound record since the harness began or the record was last cleared, so a
// test that asks about one tap must clear it first.
size_t effectsOf(Harness& h, const std::string& file) {
    size_t n = 0;
    for (const auto& e : h.sound()->events())
        if (e.what == "playEffect" && e.file == file) ++n;
    return n;
}

// Takes one pop-up through both answers: No closes it and leaves the app running, then the same
// object is opened again and Yes ends the app. The test sets isOpen itself before each playIn, in
// the hub's place; the answers are what set it back to false.
TEST(GameQuitPopUp, OpensOnceAnswersNoAndYes) {
    Harness h;
    engine::Layer* host = hostScene(h);
    GameQuit* quit = GameQuit::loadQuitConfirmation();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->isOpen);
    EXPECT_EQ(quit->userObject(), nullptr);
    ASSERT_NE(quit->quitConfirmationNode, nullptr);
    // Half the design scale: the panel is drawn at the window's size.
    EXPECT_FLOAT_EQ(quit->quitConfirmationNode->scale(), 0.5f * GameSharedData::getSharedInstance()->designScale);
    // Sequences are played by name, so a layout that lacks one of these could not be hidden,
    // opened or closed below.
    for (const char* name : {"Normal", "In", "Out"}) EXPECT_TRUE(quit->animationManager->has(name)) << name;
    // The hub puts it in the middle of the window.
    quit->setPosition(320, 480);
    host->add(quit);
    // "Normal" is the resting state: after one frame of it the panel is hidden although the pop-up
    // is already on the running scene.
    quit->runSequence("Normal");
    h.step();
    EXPECT_FALSE(quit->quitConfirmationNode->visibleInTree());

    // The hub opens it with the back key.
    quit->isOpen = true;
    quit->playIn();
    h.advance(0.5);
    EXPECT_TRUE(quit->quitConfirmationNode->visibleInTree());
    // Once "In" has run, the panel sits at the pop-up's own origin, so its world position is the
    // (320, 480) set above.
    EXPECT_EQ(quit->quitConfirmationNode->position(), engine::Point(0, 0));
    EXPECT_EQ(quit->quitConfirmationNode->toWorld({0, 0}), engine::Point(320, 480));
    h.screenshot("game_quit.png");
    // Compares the window's centre, where the panel lies, with a point near the corner that it
    // leaves uncovered; equal colours would mean that the panel was not drawn.
    const engine::Pixels px = h.draw();
    EXPECT_FALSE(px.atScene({320, 480}) == px.atScene({20, 20}));  // the panel over the dimmed window

    ASSERT_TRUE(h.press("noClicked"));
    // The flag drops with the tap itself, while "Out" is still running; the panel is hidden only
    // after the half second that follows.
    EXPECT_FALSE(quit->isOpen);
    EXPECT_EQ(quit->animationManager->running(), "Out");
    h.advance(0.5);
    EXPECT_FALSE(quit->quitConfirmationNode->visibleInTree());
    EXPECT_FALSE(engine::Stage::shared().ended());

    // Music and a looping effect are started so that Yes has something to stop; in silence the two
    // sound checks below would prove nothing.
    engine::Audio::shared().playMusic("Sound/ui_sounds/ui_generic_click_1.wav", true);
    engine::Audio::shared().playEffect(kClick, true);
    quit->isOpen = true;
    quit->playIn();
    h.advance(0.5);
    ASSERT_TRUE(h.press("yesClicked"));
    EXPECT_FALSE(quit->isOpen);
    EXPECT_FALSE(h.sound()->musicPlaying());
    EXPECT_TRUE(h.sound()->loopingEffects().empty());
    EXPECT_TRUE(engine::Stage::shared().ended());
}

// Each test starts with the pop-up closed on a host that also holds two disabled menus, and
// watches whether an answer turns those menus back on.
class RateUsPopUp : public ::testing::Test {
protected:
    void SetUp() override {
        host = hostScene(h);
        // The menus start disabled, so finding them enabled later shows that the pop-up did it.
        // The names matter, since they are how the menus are found on the host.
        for (const char* name : {"replayButtonMenu", "nextButtonMenu"}) {
            engine::Menu* menu = engine::Menu::make();
            menu->setName(name);
            menu->setEnabled(false);
            host->add(menu);
        }
        // The result screen's way: hidden, "Out", added.
        rate = RateUs::loadRateUs();
        ASSERT_NE(rate, nullptr);
        rate->setVisible(false);
        rate->playOut();
        host->add(rate);
        // Lets "Out" finish, so that show() starts from a fully closed pop-up.
        h.advance(0.5);
    }
    // Both calls are needed: SetUp hid the pop-up as a whole, and "Out" separately left its inner
    // panel hidden.
    void show() {
        rate->setVisible(true);
        rate->playIn();
        h.advance(0.5);
    }
    // True only when both menus are enabled. The lookup result is used unchecked, so both names
    // must be on the host, as SetUp leaves them.
    bool menusOn() const {
        for (const char* name : {"replayButtonMenu", "nextButtonMenu"})
            if (!static_cast<engine::Menu*>(host->findByName(name))->enabled()) return false;
        return true;
    }
    // A key that was never stored reads as false, the same as not clicked.
    bool rateClicked() const { return engine::Settings::shared().boolOf("RateIsClicked", false); }

    Harness h;
    engine::Layer* host = nullptr;
    RateUs* rate = nullptr;
};

TEST_F(RateUsPopUp, LaterClicksClosesAndComesBackSureOpensTheStoreOnce) {
    const float design = GameSharedData::getSharedInstance()->designScale;
    // The panel and its colour layer are drawn at the full design scale, unlike the quit panel,
    // which takes half of it.
    EXPECT_FLOAT_EQ(rate->rateUsNode->scale(), design);
    EXPECT_FLOAT_EQ(rate->rateUsColorLayer->scale(), design);
    EXPECT_FALSE(rate->visibleInTree());

    show();
    EXPECT_TRUE(rate->rateUsNode->visibleInTree());
    h.screenshot("rate_us.png");
    ASSERT_TRUE(h.press("laterClicked"));
    EXPECT_EQ(effectsOf(h, kClick), 1u);
    EXPECT_EQ(rate->animationManager->running(), "Out");
    EXPECT_TRUE(menusOn());
    // Later must not store the flag; only Sure does.
    EXPECT_FALSE(rateClicked());
    h.advance(0.5);
    EXPECT_FALSE(rate->rateUsNode->visibleInTree());

    show();
    // Drops the click that Later made, so that the zero count below speaks for Sure alone.
    h.sound()->clear();
    ASSERT_TRUE(h.press("sureClicked"));
    EXPECT_TRUE(rateClicked());
    EXPECT_EQ(effectsOf(h, kClick), 0u);
    const auto opened = h.java()->callsOf("openURL");
    // Stops here unless there was exactly one call, which also makes reading its first argument
    // below valid.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::get<std::string>(opened[0].args[0]), AppLinks::gameStorePage);
    EXPECT_EQ(rate->animationManager->running(), "Out");
    EXPECT_TRUE(menusOn());
}

TEST_F(RateUsPopUp, LaterIsSilentOnTheSilentPhone) {
    // With this flag set the tap makes no click sound, yet it must still turn the menus back on.
    Inventory::isS2 = true;
    show();
    ASSERT_TRUE(h.press("laterClicked"));
    Inventory::isS2 = false;
    EXPECT_EQ(effectsOf(h, kClick), 0u);
    EXPECT_TRUE(menusOn());
}

TEST(LoadingOverlay, LoadsScaledWithItsClipsAndShowsATipDrawnAtRandom) {
    Harness h;
    engine::Layer* host = hostScene(h);
    LoadingScreen* overlay = LoadingScreen::getLoadingScreen();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->userObject(), nullptr);
    EXPECT_EQ(overlay->position(), engine::Point(0, 0));
    const GameSharedData* shared = GameSharedData::getSharedInstance();
    EXPECT_FLOAT_EQ(overlay->colorGradient->scale(), shared->designScale);
    // The texts and pictures are made at twice their layout size and drawn at half, so the
    // scaled overlay shows them sharp.
    EXPECT_FLOAT_EQ(overlay->label->scale(), 0.5f * shared->designScale);
    EXPECT_FLOAT_EQ(overlay->tipLabel->scale(), 0.5f * shared->designScale);
    EXPECT_FLOAT_EQ(overlay->dot->scale(), 0.5f * shared->designScale);
    EXPECT_FLOAT_EQ(overlay->batAnim->scale(), shared->designScale * 0.5f);
    EXPECT_FLOAT_EQ(overlay->loadingAnim->scale(), shared->designScale * 0.5f);
    // The background follows maxScale, not the designScale that the other parts use.
    EXPECT_FLOAT_EQ(overlay->bg->scale(), 0.5f * shared->maxScale);
    EXPECT_TRUE(overlay->colorGradient->isGradient());
    ASSERT_NE(overlay->batsManAnim, nullptr);
    ASSERT_NE(overlay->textAnim, nullptr);
    // Each clip hangs under its holder node, so the holder's half scale checked above applies to
    // the clip too.
    EXPECT_EQ(overlay->batsManAnim->parent(), overlay->batAnim.get());
    EXPECT_EQ(overlay->textAnim->parent(), overlay->loadingAnim.get());
    // The order counts as well as the wording, because a drawn number picks a tip by its index;
    // the space that ends the last tip is part of its text.
    const std::vector<std::string> tips = {
        "Longer chains = More runs",
        "Watch the scoreboard at all times!",
        "Sign in to Google+ to try achievements",
        "Stuck on a level? Use powerups to help you win",
        "Like us on FB to stay up to date on the game",
        "Like our game? Rate us on Google Play",
        "Send gifts to FB friends to get gifts back ",
    };
    EXPECT_EQ(overlay->tips, tips);
    EXPECT_FALSE(overlay->isShowing);
    overlay->setVisible(false);
    host->add(overlay);

    // Each showing takes the next value of the drand48 sequence.
    srand48(20270101);
    // Draws the two values ahead of the overlay. lrand48 is never negative, so the remainder by
    // the seven tips is a valid index: a draw of 16 would give 16 % 7 = 2, the third tip.
    const long first = lrand48(), second = lrand48();
    // Seeding again rewinds the sequence, so the overlay draws the same two values. Any other
    // lrand48 call from here to the end of the test would shift the expected tips.
    srand48(20270101);
    overlay->setVisible(true);
    overlay->playAnimationForBatsManAnim("Idle", true);
    overlay->playTextAnim("Idle", false);
    EXPECT_TRUE(overlay->isShowing);
    EXPECT_EQ(overlay->label->text(), tips[size_t(first) % tips.size()]);
    h.advance(0.6);
    h.screenshot("loading_overlay.png");
    h.advance(2.0);
    // The batsman loops; the text played once and stopped.
    EXPECT_TRUE(overlay->batsManAnim->playing());
    EXPECT_FALSE(overlay->textAnim->playing());
    // Starting the batsman again while the overlay is still showing takes a new tip, without the
    // text clip being played again.
    overlay->playAnimationForBatsManAnim("Idle", true);
    EXPECT_EQ(overlay->label->text(), tips[size_t(second) % tips.size()]);
    EXPECT_TRUE(overlay->isShowing);
}

}  // namespace
