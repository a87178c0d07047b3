// The tutorial pop-up on the screen scaffold: its named panel parts, every other member a
// message, its main node scaled by the design scale.
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "ingame/FtuePopUpNew.h"

TEST(FtuePopUpNewTest, LoadBindsThePanelKeepsTheMessagesAndScalesItsMainNode) {
    engine::testing::Harness h;
    engine::Files::shared().setResourceRoots({TOLVARO_TEST_DATA, TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES});
    engine::Ref<FtuePopUpNew> popUp(FtuePopUpNew::loadFtuePopUpNew(7));
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(h.alerts().empty()) << "every panel part is in the layout";
    for (const auto* part : {&popUp->ftueNodeTop, &popUp->topTint, &popUp->topBg, &popUp->coach1, &popUp->coach2,
                             &popUp->coach3, &popUp->coachBottom, &popUp->bottomBg})
        EXPECT_NE(*part, nullptr);
    ASSERT_EQ(popUp->messages.size(), 2u);
    EXPECT_EQ(popUp->messages.at("drawAChain")->name(), "drawAChain");
    EXPECT_TRUE(popUp->messages.count("tapTheBoard"));
    ASSERT_NE(popUp->mainNode, nullptr);
    EXPECT_EQ(popUp->mainNode->tag(), 2);
    EXPECT_FLOAT_EQ(popUp->mainNode->scale(), 0.5f * GameSharedData::getSharedInstance()->designScale);
    ASSERT_NE(popUp->animationManager, nullptr);
    EXPECT_EQ(popUp->animationManager->running(), "") << "the HUD runs \"Normal\"";

    popUp->playAnimation("tapTheBoard", "1");
    EXPECT_TRUE(popUp->messages.at("tapTheBoard")->visible());
    EXPECT_FALSE(popUp->messages.at("drawAChain")->visible());
    EXPECT_TRUE(popUp->coach2->visible());
    EXPECT_FALSE(popUp->coach1->visible());
    EXPECT_EQ(popUp->animationManager->running(), "PopUpIn");
}

TEST(FtuePopUpNewTest, ALevelWithoutItsLayoutHasNoPopUp) {
    engine::testing::Harness h;
    h.setStrict(false);  // the missing file is the point
    EXPECT_EQ(FtuePopUpNew::loadFtuePopUpNew(99), nullptr);
    EXPECT_TRUE(h.logged("FtuePopUpNew: \"GameUI/FtuePopUp_Latest_99.ccbi\" did not give a FtuePopUpNew"));
}
