// The welcome for players from the messaging app: lives topped up to 8 once it is made.
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/ZeltoPopUp.h"
#include "gameplay/GameSharedData.h"

using namespace economy_test;

TEST(ZeltoPopUpTest, TopsLivesUpToEight) {
    struct Case {
        int lives;
        int added;
    };
    // The first three cases fall short of 8 and are topped up, as 3 + 5 = 8. From 8 up nothing is
    // added, so 12 stays 12 rather than being cut down.
    for (const Case c : {Case{3, 5}, Case{0, 8}, Case{7, 1}, Case{8, 0}, Case{12, 0}}) {
        engine::testing::Harness h;
        JavaSide java(h.java());
        java.lives = c.lives;
        engine::Ref<ZeltoPopUp> p(ZeltoPopUp::getZeltoPopUp());
        ASSERT_TRUE(p);
        EXPECT_EQ(java.lives, c.lives + c.added) << c.lives;
        // A player who needs nothing must cause no addLifes call at all, not a call with 0.
        EXPECT_EQ(java.argsOf("addLifes").size(), c.added ? 1u : 0u) << c.lives;
    }
}

TEST(ZeltoPopUpTest, OpensAndClosesAsTheHubAsks) {
    engine::testing::Harness h;
    JavaSide java(h.java());
    HubScene hub(h);
    ZeltoPopUp* p = ZeltoPopUp::getZeltoPopUp();
    ASSERT_TRUE(p);
    EXPECT_TRUE(h.alerts().empty());
    EXPECT_FLOAT_EQ(p->zeltoPopUp->scale(), GameSharedData::getSharedInstance()->designScale);
    hub.hub->add(p);
    p->playAnimation("In");
    EXPECT_TRUE(p->isOpen);
    h.advance(0.5);
    EXPECT_FALSE(h.screenshot("welcome.png").empty());
    ASSERT_TRUE(h.press("okClicked"));
    EXPECT_FALSE(p->isOpen);
    h.advance(0.5);
    EXPECT_FALSE(p->zeltoPopUp->visible());
    p->playAnimation("Idle");
    EXPECT_TRUE(p->isOpen);
    // The menus are switched off by hand first, so finding them enabled below shows that
    // closeActionHandling turned them back on.
    hub.hub->disableMenu();
    p->closeActionHandling();
    EXPECT_FALSE(p->isOpen);
    EXPECT_TRUE(hub.hub->menusEnabled);
}
