// The tutorial pop-up on the screen scaffold: its named panel parts, every other member a
// message held in its slot and found by name, its panel scaled by the design scale, the two
// panels it shows, and what it does with a layout that does not fit it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "ingame/FtuePopUpNew.h"

namespace {

void useTestData() {
    engine::Files::shared().setResourceRoots({TOLVARO_TEST_DATA, TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES});
}

// Writes "GameUI/FtuePopUp_Latest_<level>.ccbi" with `messages` message nodes (named m0, m1, ...)
// beside the panel parts into a resource root searched first.
void writeLayoutWithMessages(engine::testing::Harness& h, int level, int messages) {
    const std::string root = h.writable() + "layouts/";
    std::filesystem::create_directories(root + "GameUI");
    std::ofstream f(root + "GameUI/FtuePopUp_Latest_" + std::to_string(level) + ".ccbi");
    f << R"({ "format": "layout/1", "root": { "type": "element", "class": "FtuePopUpLatest", "children": [
          { "type": "element", "tag": 2, "children": [
            { "type": "element", "member": "ftueNodeTop" },
            { "type": "color", "member": "topTint" },
            { "type": "picture", "member": "topBg", "file": "GameUI/Ftue/top_bg.png" },
            { "type": "picture", "member": "coach1", "file": "GameUI/Ftue/coach_1.png" },
            { "type": "picture", "member": "coach2", "file": "GameUI/Ftue/coach_2.png" },
            { "type": "picture", "member": "coach3", "file": "GameUI/Ftue/coach_3.png" },
            { "type": "picture", "member": "coachBottom", "file": "GameUI/Ftue/coach_bottom.png" },
            { "type": "picture", "member": "bottomBg", "file": "GameUI/Ftue/bottom_bg.png" })";
    for (int i = 0; i < messages; ++i) f << R"(, { "type": "element", "member": "m)" << i << R"(" })";
    f << R"(] } ] },
        "sequences": [ { "name": "PopUpIn", "duration": 0.3, "tracks": [] } ] })"
      << "\n";
    f.close();
    std::vector<std::string> roots = engine::Files::shared().resourceRoots();
    roots.insert(roots.begin(), root);
    engine::Files::shared().setResourceRoots(roots);
}

}  // namespace

TEST(FtuePopUpNewTest, LoadBindsThePanelKeepsEveryMessageInItsSlotAndScalesOnlyThePanel) {
    engine::testing::Harness h;
    useTestData();
    GameSharedData::getSharedInstance()->designScale = 2;
    engine::Ref<FtuePopUpNew> popUp(FtuePopUpNew::loadFtuePopUpNew(7));
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(h.alerts().empty()) << "every panel part is in the layout, of its kind";
    EXPECT_TRUE(h.logged("++Loading pauseScreen"));
    EXPECT_TRUE(h.logged("--Loading pauseScreen"));
    for (engine::Node* part :
         {popUp->ftueNodeTop.get(), static_cast<engine::Node*>(popUp->topTint.get()),
          static_cast<engine::Node*>(popUp->topBg.get()), static_cast<engine::Node*>(popUp->coach1.get()),
          static_cast<engine::Node*>(popUp->coach2.get()), static_cast<engine::Node*>(popUp->coach3.get()),
          static_cast<engine::Node*>(popUp->coachBottom.get()), static_cast<engine::Node*>(popUp->bottomBg.get())})
        EXPECT_NE(part, nullptr);
    EXPECT_EQ(popUp->ftueNodeTop->position(), engine::Point(0, 200)) << "its own node, whatever is bound around it";

    // Messages in binding order: one before the top node, two of one name, one that differs from
    // a panel part only in case.
    ASSERT_EQ(popUp->messageCount, 4);
    engine::Node* top = popUp->ftueNodeTop.get();
    engine::Node* firstTap = top->children().at(5);
    engine::Node* caseTwin = top->children().at(6);
    engine::Node* secondTap = top->children().at(7);
    EXPECT_EQ(popUp->messageSlots[0]->position(), engine::Point(0, 150)) << "drawAChain comes first";
    EXPECT_EQ(popUp->messageSlots[1].get(), firstTap);
    EXPECT_EQ(popUp->messageSlots[2].get(), caseTwin);
    EXPECT_EQ(popUp->messageSlots[3].get(), secondTap);
    EXPECT_EQ(popUp->messageSlots[4], nullptr);
    ASSERT_EQ(popUp->messageNodes.size(), 3u);
    EXPECT_EQ(popUp->messageNodes.at("tapTheBoard"), secondTap) << "the later node of a name is found";
    EXPECT_EQ(popUp->messageNodes.at("TopBg"), caseTwin);

    // Only the tag-2 panel takes the design scale, on top of its own.
    ASSERT_NE(popUp->panelNode, nullptr);
    EXPECT_EQ(popUp->panelNode->tag(), 2);
    EXPECT_FLOAT_EQ(popUp->panelNode->scale(), 3.0f);
    EXPECT_FLOAT_EQ(popUp->scale(), 1.0f);
    EXPECT_FLOAT_EQ(popUp->childByTag(3)->scale(), 0.75f);
    ASSERT_NE(popUp->animationManager, nullptr);
    EXPECT_EQ(popUp->animationManager->running(), "") << "the HUD runs \"Normal\"";

    // Top panel: the one message, the coach of the number; the earlier twin of a name is not
    // walked, so it keeps its own visibility.
    firstTap->setVisible(true);
    popUp->playAnimation("tapTheBoard", "1");
    EXPECT_TRUE(secondTap->visible());
    EXPECT_TRUE(firstTap->visible());
    EXPECT_FALSE(popUp->messageNodes.at("drawAChain")->visible());
    EXPECT_FALSE(caseTwin->visible());
    EXPECT_TRUE(popUp->coach2->visible() && !popUp->coach1->visible());
    EXPECT_TRUE(popUp->topBg->visible() && popUp->topTint->visible());
    EXPECT_TRUE(!popUp->coachBottom->visible() && !popUp->bottomBg->visible());
    EXPECT_EQ(popUp->animationManager->running(), "PopUpIn");

    // Bottom panel.
    popUp->playBottomAnimation("drawAChain");
    EXPECT_TRUE(popUp->messageNodes.at("drawAChain")->visible());
    EXPECT_FALSE(secondTap->visible());
    EXPECT_TRUE(popUp->coachBottom->visible() && popUp->bottomBg->visible());
    EXPECT_TRUE(!popUp->coach1->visible() && !popUp->coach2->visible() && !popUp->topBg->visible() &&
                !popUp->topTint->visible());
    EXPECT_TRUE(popUp->coach3->visible()) << "neither panel touches coach3";
}

TEST(FtuePopUpNewTest, AHundredAndTwentyMessagesAreHeldAndTheNextIsReportedAndLeftOut) {
    engine::testing::Harness h;
    useTestData();
    writeLayoutWithMessages(h, 98, 120);
    engine::Ref<FtuePopUpNew> full(FtuePopUpNew::loadFtuePopUpNew(98));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->messageCount, 120);
    EXPECT_TRUE(h.alerts().empty());

    writeLayoutWithMessages(h, 97, 122);
    engine::Ref<FtuePopUpNew> over(FtuePopUpNew::loadFtuePopUpNew(97));
    ASSERT_TRUE(over);
    EXPECT_EQ(over->messageCount, 120);
    EXPECT_EQ(over->messageNodes.size(), 120u);
    EXPECT_TRUE(over->messageNodes.count("m119"));
    EXPECT_FALSE(over->messageNodes.count("m120"));
    EXPECT_FALSE(over->messageNodes.count("m121"));
    ASSERT_EQ(h.alerts().size(), 1u) << "one report for the pop-up";
    EXPECT_NE(h.alerts()[0].find("FtuePopUpNew.h function:bindMember"), std::string::npos) << h.alerts()[0];
    EXPECT_TRUE(h.logged("message \"m120\" is beyond the 120"));
    EXPECT_TRUE(h.logged("FtuePopUpNew: message m121 left out"));
    over->playAnimation("m0", "0");  // the held ones still show
    EXPECT_TRUE(over->messageNodes.at("m0")->visible());
}

TEST(FtuePopUpNewTest, NullAndWrongKindMembersAreReportedAndNotKept) {
    engine::testing::Harness h;
    engine::Ref<FtuePopUpNew> popUp(FtuePopUpNew::create());
    EXPECT_TRUE(popUp->bindMember(popUp.get(), "someMessage", nullptr));
    EXPECT_EQ(popUp->messageCount, 0);
    EXPECT_TRUE(popUp->messageNodes.empty());
    EXPECT_TRUE(popUp->bindMember(popUp.get(), "coach1", engine::Node::make()));  // not a picture
    EXPECT_EQ(popUp->coach1, nullptr);
    EXPECT_EQ(h.alerts().size(), 2u);
    EXPECT_FALSE(popUp->bindMember(engine::Node::make(), "other", engine::Node::make())) << "another target";
    EXPECT_EQ(popUp->messageCount, 0);
}

TEST(FtuePopUpNewTest, ALevelWithoutItsLayoutHasNoPopUp) {
    engine::testing::Harness h;
    h.setStrict(false);  // the missing file is the point
    EXPECT_EQ(FtuePopUpNew::loadFtuePopUpNew(99), nullptr);
    EXPECT_TRUE(h.logged("FtuePopUpNew: \"GameUI/FtuePopUp_Latest_99.ccbi\" did not give a FtuePopUpNew"));
}
