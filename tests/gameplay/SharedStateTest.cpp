// The shared game state: the push-message path into the challenge records and the foreground
// hook, and the board geometry.
#include <gtest/gtest.h>

#include "challenges/ChallengeEngine.h"
#include "engine/FakeJavaSide.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/DesignScale.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/MapManager.h"
#include "platform/Ostrel.h"

namespace {

// Reads back the file the engine wrote. The name must stay the same as the one the test puts into
// recordsPath, or the checks would look at a different file.
std::string recordsFile(const engine::testing::Harness& h) {
    std::string text;
    engine::Files::shared().readText(h.writable() + "test.xml", text);
    return text;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(SharedState, NewPushMessagesAppendRecordsAndRewriteTheFile) {
    engine::testing::Harness h;
    GameSharedData* shared = GameSharedData::getSharedInstance();
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    // The engine object is shared by the whole process, so records left by earlier tests must go
    // before the counts below can be exact. The path has to be set before the first message,
    // because each arrival rewrites the file.
    challenges->records.clear();
    challenges->recordsPath = h.writable() + "test.xml";

    // The message travels through this static string: set it first, then call onNewGCMArrived(),
    // which takes no argument.
    Ostrel::newMessgae = "";
    shared->onNewGCMArrived();
    EXPECT_NE(recordsFile(h).find("gcmcount=\"0\""), std::string::npos) << "an empty text still rewrites the file";

    // The second object has no targetscore and still has to become a record.
    Ostrel::newMessgae = R"([{"sendername":"Ana","mapid":"23","targetscore":"40"},{"sendername":"Bo","mapid":"11"}])";
    shared->onNewGCMArrived();
    ASSERT_EQ(challenges->records.size(), 2u);
    EXPECT_EQ(challenges->records[0].at("sendername"), "Ana");
    EXPECT_EQ(challenges->records[1].at("mapid"), "11");
    std::string file = recordsFile(h);
    EXPECT_NE(file.find("gcmcount=\"2\""), std::string::npos);
    EXPECT_EQ(occurrences(file, "<GCM_INFO"), 2u);
    EXPECT_TRUE(h.logged("NEW GCM ADDED TO THE MAIN"));

    // An unparsable text appends nothing; the file keeps the records.
    Ostrel::newMessgae = "{not json";
    // The count staying at 2 also shows that the records of the previous message are not appended
    // again.
    shared->onNewGCMArrived();
    EXPECT_EQ(challenges->records.size(), 2u);
    EXPECT_NE(recordsFile(h).find("gcmcount=\"2\""), std::string::npos);
    // Both the records and the message text outlive this test, so they are emptied for the tests
    // that follow.
    challenges->records.clear();
    Ostrel::newMessgae.clear();
}

TEST(SharedState, ForegroundRemovesTheLoadingOverlay) {
    engine::testing::Harness h;
    GameSharedData::getSharedInstance()->eventComeToForeGround();
    EXPECT_EQ(h.java()->callsOf("removeLoading").size(), 1u);
}

TEST(SharedState, PowerUpUsesAndGeometry) {
    engine::testing::Harness h;
    GameSharedData* shared = GameSharedData::getSharedInstance();
    // Items are numbered from 1, so the loop runs through index 12 and leaves index 0 unchecked.
    for (int item = 1; item <= 12; ++item) EXPECT_EQ(shared->powerUpUseCounts[item], 0);

    MapManager* map = MapManager::getSharedInstance();
    EXPECT_FLOAT_EQ(map->cellWidth, 40 * shared->designScale);
    EXPECT_FLOAT_EQ(map->cellHeight, map->cellWidth);
    EXPECT_EQ(map->rows, 8);
    EXPECT_EQ(map->cols, 8);
    EXPECT_FLOAT_EQ(shared->cellSpacingFactor, 1.0f);

    // The factors of the window the process started with; the stadium follows the smaller one.
    DesignScale scale = designScaleFor(engine::Stage::shared().winSize());
    // The expected factors are computed from the current window instead of written as numbers, so
    // the check does not depend on one window size.
    EXPECT_FLOAT_EQ(shared->designScale, scale.designScale);
    EXPECT_FLOAT_EQ(shared->maxScale, scale.maxScale);
    EXPECT_EQ(shared->stadiumRect, engine::Rect(0, 0, 640 * shared->designScale, 640 * shared->designScale));
    EXPECT_FLOAT_EQ(shared->boardOffsetY, 1.0f);
}
