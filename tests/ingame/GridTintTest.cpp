// The board tint: its layout, its sequences, and raising and lowering it over the tiles.
#include <gtest/gtest.h>

#include "../gameplay/BoardFixture.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/MapManager.h"
#include "ingame/GridTint.h"

using engine::testing::Harness;

TEST(GridTintTest, LoadKeepsItsSequencesAndScalesItsNode) {
    Harness h;
    engine::Ref<GridTint> tint(GridTint::loadGridTint());
    ASSERT_TRUE(tint);
    ASSERT_NE(tint->gridTintNode, nullptr);
    ASSERT_NE(tint->animationManager, nullptr);
    // A freshly loaded tint belongs to no board yet, so it has no parent and sits at the origin.
    // The scale is on its inner node.
    EXPECT_EQ(tint->userObject(), nullptr);
    EXPECT_EQ(tint->position(), engine::Point(0, 0));
    EXPECT_EQ(tint->parent(), nullptr);
    EXPECT_FLOAT_EQ(tint->gridTintNode->scale(), GameSharedData::getSharedInstance()->maxScale);
    EXPECT_EQ(tint->animationManager->running(), "Normal");
    for (const char* name : {"Normal", "In", "Out"}) EXPECT_TRUE(tint->animationManager->has(name)) << name;
    tint->playAnimation("In");
    EXPECT_EQ(tint->animationManager->running(), "In");
}

TEST(GridTintTest, UnnamedMemberRaisesTheAssertBoxAndStaysEmpty) {
    Harness h;
    engine::Ref<GridTint> tint(GridTint::create());
    // An undeclared name is declined with false. A null node for the known name is still claimed
    // with true, and the field stays null. The two calls together raise one alert.
    EXPECT_FALSE(tint->bindMember(tint.get(), "somethingElse", engine::Node::make()));
    EXPECT_TRUE(tint->bindMember(tint.get(), "gridTintNode", nullptr));
    EXPECT_EQ(tint->gridTintNode, nullptr);
    ASSERT_EQ(h.alerts().size(), 1u);
    EXPECT_EQ(h.alerts()[0], "[Assert error] GridTint.h function:bindMember line:1");
}

TEST(GridTintTest, BoardRaisesAndLowersItOverTheTiles) {
    Harness h;
    boardtest::loadLevel(36);
    boardtest::BoardScene s(h);
    auto* tint = dynamic_cast<GridTint*>(s.board->gridTint);
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->parent(), s.board->boardNode);
    const float cell = MapManager::getSharedInstance()->cellWidth;
    // Half a cell left and seven and a half cells down from the tint's origin: with 80-point cells
    // this is (-40, -600).
    EXPECT_EQ(tint->gridTintNode->position(), engine::Point(-cell / 2, -7.5f * cell));

    // Raising twice in a row must end in the same state as raising once.
    s.board->tintUp();
    s.board->tintUp();
    EXPECT_TRUE(s.board->isTinted);
    EXPECT_EQ(tint->z(), 100);
    EXPECT_TRUE(tint->visible());
    EXPECT_EQ(tint->animationManager->running(), "In");
    // The order rests on both sides moving: raised, the tint is at 100 over its siblings at 3;
    // lowered, it is at 1 under siblings at 5.
    for (engine::Node* c : s.board->boardNode->children()) {
        if (c != tint) {
            EXPECT_EQ(c->z(), 3);
        }
    }

    s.board->tintDown();
    EXPECT_FALSE(s.board->isTinted);
    EXPECT_EQ(tint->z(), 1);
    EXPECT_EQ(tint->animationManager->running(), "Out");
    for (engine::Node* c : s.board->boardNode->children()) {
        if (c != tint) {
            EXPECT_EQ(c->z(), 5);
        }
    }
}
