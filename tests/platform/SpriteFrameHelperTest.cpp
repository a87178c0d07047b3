// The one-frame sheet helper: exactly the named frame, with its rectangle, offset, size and
// rotation as the sheet's format says.
#include <gtest/gtest.h>

#include <string>

#include "engine/Counted.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "platform/SheetTexturePath.h"
#include "platform/SpriteFrameHelper.h"

namespace {

// Drives addFrameFromPlist against sheets in the test data folder and checks what lands in the
// shared frame and texture caches. The caches, resource roots and log sink are shared by the whole
// process, so each test starts with both caches empty and puts the old roots back at the end. Log
// lines are gathered in a vector, which lets a test count how often a sheet was read. The path
// rule that names a sheet's texture is checked by itself, without the fixture.
class SpriteFrameHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        roots_ = engine::Files::shared().resourceRoots();
        engine::Files::shared().setResourceRoots({TOLVARO_TEST_DATA});
        engine::FrameCache::shared().clear();
        engine::TextureCache::shared().clear();
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is taken out before the object and its log vector
        // are destroyed.
        engine::setLogSink({});
        engine::FrameCache::shared().clear();
        engine::TextureCache::shared().clear();
        engine::Files::shared().setResourceRoots(roots_);
        engine::clearMisses();
        engine::ReleasePool::drain();
    }
    size_t sheetReads(const std::string& sheet) const {
        size_t n = 0;
        // Adds 1 for an exact match and 0 otherwise; card1.png is part of the text, so requests
        // for another frame are not counted.
        for (const std::string& l : log) n += l == "-addFrameFromPlist(card1.png, " + sheet + ")";
        return n;
    }
    std::vector<std::string> log;
    std::vector<std::string> roots_;
};

TEST_F(SpriteFrameHelperTest, AddsOnlyTheNamedFrameWithItsGeometry) {
    addFrameFromPlist("card1.png", "sheets/Cards.plist");
    engine::SpriteFrame* f = engine::FrameCache::shared().find("card1.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->rect(), engine::Rect(2, 4, 20, 28));
    EXPECT_EQ(f->offset(), engine::Point(1, -2));
    EXPECT_EQ(f->originalSize(), engine::Size(24, 30));
    EXPECT_TRUE(f->rotated());
    EXPECT_NE(engine::TextureCache::shared().keyOf(f->texture()).find("CardsArt.png"), std::string::npos);
    EXPECT_EQ(engine::FrameCache::shared().find("card2.png"), nullptr);
    EXPECT_EQ(engine::FrameCache::shared().count(), 1u);

    // A second call finds the cached frame and does not read the sheet again.
    addFrameFromPlist("card1.png", "sheets/Cards.plist");
    EXPECT_EQ(engine::FrameCache::shared().find("card1.png"), f);
    EXPECT_EQ(sheetReads("sheets/Cards.plist"), 1u);
}

TEST_F(SpriteFrameHelperTest, RotationOnlyInFormatTwoAndTextureFromTheSheetName) {
    struct Case {
        const char* sheet;
        bool rotated;
        const char* texture;
    };
    const Case cases[] = {
        {"sheets/Cards.plist", true, "CardsArt.png"},
        {"sheets/Format1.plist", false, "Format1.png"},
        {"sheets/NoMeta.plist", false, "NoMeta.png"},
        {"sheets/NoTextureName.plist", true, "NoTextureName.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        // Without this the frame left by the previous case would still be found, and its rotation
        // and texture would be checked in place of this sheet's.
        engine::FrameCache::shared().clear();
        addFrameFromPlist("card1.png", c.sheet);
        engine::SpriteFrame* f = engine::FrameCache::shared().find("card1.png");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->rotated(), c.rotated);
        EXPECT_EQ(f->rect(), engine::Rect(2, 4, 20, 28));
        const std::string key = engine::TextureCache::shared().keyOf(f->texture());
        EXPECT_NE(key.find(c.texture), std::string::npos) << key;
    }
}

TEST_F(SpriteFrameHelperTest, MissingTextureOrFrameAddsNothing) {
    addFrameFromPlist("card1.png", "sheets/MissingArt.plist");
    EXPECT_EQ(engine::FrameCache::shared().find("card1.png"), nullptr);
    EXPECT_EQ(sheetReads("sheets/MissingArt.plist"), 1u);  // returns normally

    addFrameFromPlist("card9.png", "sheets/Cards.plist");
    EXPECT_EQ(engine::FrameCache::shared().count(), 0u);
    // Stops the test if no miss was recorded, as back() needs at least one entry.
    ASSERT_FALSE(engine::misses().empty());
    EXPECT_EQ(engine::misses().back().name, "card9.png");
}

TEST(SheetTexturePath, ExtensionOfTheFileNameBecomesPng) {
    EXPECT_EQ(sheetTexturePath("/r/GameUI/ScoreText/ScoreText.plist"), "/r/GameUI/ScoreText/ScoreText.png");
    // Only the last dot of the file name counts: sheet.v2.plist loses .plist and keeps .v2.
    EXPECT_EQ(sheetTexturePath("/r/a.b/sheet.v2.plist"), "/r/a.b/sheet.v2.png");
    // The dot in the folder a.b starts no extension, so .png is appended; cutting at the last dot
    // of the whole path would give /r/a.png.
    EXPECT_EQ(sheetTexturePath("/r/a.b/sheet"), "/r/a.b/sheet.png");
}

}  // namespace
