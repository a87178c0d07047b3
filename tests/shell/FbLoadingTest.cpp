// The wait overlay: its two members scaled by the design scale, no sequence until its host runs
// one, and "In" and "Out" showing and hiding it on the clock.
#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "shell/FbLoading.h"

namespace {

// The overlay loaded and put in a running scene of its own; null when it does not load.
FbLoading* runOverlay(engine::testing::Harness& h) {
    FbLoading* overlay = FbLoading::getFbLoadingScreen();
    if (!overlay) return nullptr;
    engine::Scene* scene = engine::Scene::make();
    scene->add(overlay);
    h.runScene(scene);
    return overlay;
}

}  // namespace

TEST(FbLoadingTest, LoadScalesBothMembersAndRunsNothing) {
    engine::testing::Harness h;
    engine::Ref<FbLoading> overlay(FbLoading::getFbLoadingScreen());
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(h.alerts().empty());
    ASSERT_NE(overlay->fbColor, nullptr);
    ASSERT_NE(overlay->loadingText, nullptr);
    const float design = GameSharedData::getSharedInstance()->designScale;
    EXPECT_FLOAT_EQ(design, 2.0f) << "the harness window is twice the design";
    EXPECT_FLOAT_EQ(overlay->fbColor->scale(), design);
    // The text is written at twice its size and drawn at half, so the scaled overlay shows it sharp.
    EXPECT_FLOAT_EQ(overlay->loadingText->scale(), 0.5f * design);
    ASSERT_NE(overlay->animationManager, nullptr);
    EXPECT_EQ(overlay->userObject(), nullptr);
    EXPECT_EQ(overlay->animationManager->running(), "");
    EXPECT_TRUE(h.logged("++LoadingScreen"));
    EXPECT_TRUE(h.logged("--LoadingScreen"));
}

TEST(FbLoadingTest, InShowsTheWaitAndOutTakesItAway) {
    engine::testing::Harness h;
    FbLoading* overlay = runOverlay(h);
    ASSERT_TRUE(overlay);
    overlay->animationManager->run("Normal");
    h.step();
    EXPECT_FALSE(overlay->fbColor->visible());
    EXPECT_FALSE(overlay->loadingText->visible());

    overlay->animationManager->run("In");
    h.advance(0.2);
    EXPECT_TRUE(overlay->fbColor->visible());
    EXPECT_TRUE(overlay->loadingText->visible());
    EXPECT_EQ(overlay->fbColor->opacity(), 170);

    overlay->animationManager->run("Out");
    h.advance(0.25);
    EXPECT_FALSE(overlay->fbColor->visible());
    EXPECT_FALSE(overlay->loadingText->visible());
}

TEST(FbLoadingTest, AMemberOfTheWrongKindIsReportedAndLeftEmpty) {
    engine::testing::Harness h;
    engine::Ref<FbLoading> overlay(FbLoading::create());
    EXPECT_TRUE(overlay->bindMember(overlay.get(), "fbColor", engine::Node::make()));
    EXPECT_TRUE(overlay->bindMember(overlay.get(), "loadingText", engine::Node::make()));
    EXPECT_FALSE(overlay->bindMember(overlay.get(), "other", engine::Node::make()));
    EXPECT_EQ(overlay->fbColor, nullptr);
    EXPECT_EQ(overlay->loadingText, nullptr);
    ASSERT_EQ(h.alerts().size(), 2u);
    EXPECT_EQ(h.alerts()[0], "[Assert error] FbLoading.h function:bindMember line:1");
    EXPECT_EQ(h.alerts()[1], "[Assert error] FbLoading.h function:bindMember line:2");
    overlay->setScaleBasedOnDesignResolution(2.0f);  // nothing to scale, nothing breaks
}

TEST(FbLoadingTest, PictureOfTheWait) {
    engine::testing::Harness h;
    FbLoading* overlay = runOverlay(h);
    ASSERT_TRUE(overlay);
    overlay->animationManager->run("In");
    h.advance(0.5);
    EXPECT_TRUE(overlay->loadingText->visibleInTree());
    EXPECT_FALSE(h.screenshot("fb_loading.png").empty());
}
