// Sprite sheets: frames with their rects, rotation, trim offsets and untrimmed sizes; where the
// texture comes from; malformed sheets refused whole; sprites sized from their frames.
#include <gtest/gtest.h>

#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Loads sheets from the test data folder into the shared frame cache and checks the frames,
// textures and sprites that come out. A test calls addSheet, looks frames up by name, and reaches
// their textures through TextureCache, where a sheet's texture is keyed by its resolved path.
// Expected totals such as 3 frames, or 0 after refused sheets, count on both shared caches being
// empty when a test begins. The last test packs no fixture around itself and reads the build's
// generated art from a different resource root.
class Sheets : public ::testing::Test {
protected:
    void SetUp() override { Files::shared().setResourceRoots({TOLVARO_TEST_DATA}); }
    engine::testing::Harness h;
    // Declared after the harness, so the harness is constructed before the fixture first asks for
    // the shared cache.
    FrameCache& frames = FrameCache::shared();
};

TEST_F(Sheets, RotatedAndTrimmedFramesKeepTheirGeometry) {
    ASSERT_TRUE(frames.addSheet("sheets/cards.plist"));
    EXPECT_EQ(frames.count(), 3u);
    // A rotated frame's rect keeps its upright size. turned.png is listed as 20 x 10 at (16, 0),
    // but on the texture it covers 10 x 20, so x runs from 16 to 26 and stays clear of trimmed.png
    // at x 32.
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Point offset;
        Size original;
    } cases[] = {
        {"plain.png", {0, 0, 16, 16}, false, {0, 0}, {16, 16}},
        {"turned.png", {16, 0, 20, 10}, true, {1, -2}, {24, 14}},
        {"trimmed.png", {32, 0, 12, 8}, false, {2, 3}, {20, 16}},
    };
    // A sheet's texture is cached under its resolved path, so looking it up by the relative name
    // given to addSheet would need the same resolve step first.
    Texture* texture = TextureCache::shared().find(Files::shared().resolve("sheets/cards.png"));
    ASSERT_NE(texture, nullptr) << "the texture is the metadata's file beside the sheet";
    EXPECT_EQ(texture->pixelSize(), Size(64, 32));
    for (const Case& c : cases) {
        SpriteFrame* f = frames.find(c.name);
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_EQ(f->rect(), c.rect) << c.name;
        EXPECT_EQ(f->rotated(), c.rotated) << c.name;
        EXPECT_EQ(f->offset(), c.offset) << c.name;
        EXPECT_EQ(f->originalSize(), c.original) << c.name;
        // Compares pointers: the frames of one sheet share a single texture instead of each
        // loading its own.
        EXPECT_EQ(f->texture(), texture) << c.name;
    }
}

TEST_F(Sheets, RotationIsReadOnlyInFormat2AndTheTextureDefaultsToTheSheetsName) {
    ASSERT_TRUE(frames.addSheet("sheets/cards_v1.plist"));
    EXPECT_FALSE(frames.find("turned1.png")->rotated()) << "format 1 has no rotation";

    ASSERT_TRUE(frames.addSheet("sheets/bare.plist"));  // no metadata at all
    SpriteFrame* bare = frames.find("bare_a.png");
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->rotated());
    // With no metadata the texture path comes from the sheet's own, with .plist replaced by .png.
    EXPECT_EQ(TextureCache::shared().keyOf(bare->texture()), Files::shared().resolve("sheets/bare.png"));

    ASSERT_TRUE(frames.addSheet("sheets/bare_meta.plist"));  // format 2, no texture name
    SpriteFrame* kept = frames.find("kept_turn.png");
    ASSERT_NE(kept, nullptr);
    // The format number alone lets the rotation through; the absent texture name only changes
    // where the picture is looked for.
    EXPECT_TRUE(kept->rotated());
    EXPECT_EQ(TextureCache::shared().keyOf(kept->texture()), Files::shared().resolve("sheets/bare_meta.png"));
}

TEST_F(Sheets, AFrameAlreadyCachedIsNeverReplaced) {
    // Deliberately unlike the sheet's plain.png, which is 16 x 16, and without a texture. It has
    // to be added before the sheet, since the first holder of a name wins.
    SpriteFrame* mine = SpriteFrame::make(nullptr, {1, 1, 2, 2}, false, {}, {2, 2});
    frames.add(mine, "plain.png");
    ASSERT_TRUE(frames.addSheet("sheets/cards.plist"));
    EXPECT_EQ(frames.find("plain.png"), mine);
    // A name clash skips just that frame; the others of the sheet are still added.
    EXPECT_NE(frames.find("turned.png"), nullptr);
}

TEST_F(Sheets, AMalformedSheetIsALoggedErrorNamingTheFileAndAddsNothing) {
    h.setStrict(false);
    struct Case {
        const char* file;
        // For a bad frame the message gives the sheet, the frame and the key at fault, so one bad
        // entry can be found among good ones.
        const char* logged;
    } cases[] = {
        {"sheets/broken.plist", "sheet sheets/broken.plist: frames.bad.png: \"frame\": expected"},
        {"sheets/outside.plist", "sheet sheets/outside.plist: frames.far.png: \"frame\": outside the texture"},
        {"sheets/cut.plist", "sheet sheets/cut.plist: not read"},
        {"sheets/no_texture.plist", "sheet sheets/no_texture.plist: its texture can't be loaded"},
        {"sheets/not_there.plist", "sheet sheets/not_there.plist: not read"},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier case could satisfy the check of a later one.
        h.clearLog();
        EXPECT_FALSE(frames.addSheet(c.file)) << c.file;
        EXPECT_TRUE(h.logged(c.logged)) << c.file;
    }
    // Checked once after the loop, so it covers the refused sheets together: a single frame left
    // behind by one of them would show here.
    EXPECT_EQ(frames.count(), 0u) << "the good frame of the broken sheet is not added either";
}

TEST_F(Sheets, AFrameFromItsDictionaryChecksItsKeys) {
    Texture* t = Texture::blank({32, 32});
    // Values are set as text, as a sheet would hold them, and a key that isn't listed stays
    // absent. That lets the cases below tell a missing key from a malformed one.
    auto dict = [](std::vector<std::pair<const char*, const char*>> kv) {
        Dict* d = Dict::make();
        for (auto& [k, v] : kv) d->setText(k, v);
        return d;
    };
    // The last argument is the sheet format; 2 is what allows the rotated key to count. Turned on
    // its side, the 4 x 8 frame covers x 2 to 10 and y 2 to 6, well inside the 32 x 32 texture.
    SpriteFrame* f = FrameCache::frameFromDict(dict({{"frame", "{{2,2},{4,8}}"}, {"rotated", "1"}}), t, 2);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->rotated());
    EXPECT_EQ(f->originalSize(), Size(4, 8)) << "an untrimmed frame's size is its rect's";
    EXPECT_EQ(f->offset(), Point(0, 0));
    // An absent offset means (0, 0), but one that is present and malformed refuses the whole
    // frame.
    EXPECT_EQ(FrameCache::frameFromDict(dict({{"frame", "{{2,2},{4,8}}"}, {"offset", "{1}"}}), t, 2), nullptr);
    EXPECT_EQ(FrameCache::frameFromDict(dict({{"frame", "{{2,2},{-4,8}}"}}), t, 2), nullptr);
    // The frame key has no default, so a dictionary without it yields no frame.
    EXPECT_EQ(FrameCache::frameFromDict(dict({{"offset", "{1,1}"}}), t, 2), nullptr);
    EXPECT_EQ(FrameCache::frameFromDict(dict({{"frame", "{{30,0},{8,4}}"}, {"rotated", "1"}}), t, 2), nullptr)
        << "on its side the frame is 4 wide, 8 high: fits; but x 30 + 4 > 32";
    EXPECT_EQ(FrameCache::frameFromDict(nullptr, t, 2), nullptr);
}

TEST_F(Sheets, SpritesTakeTheirSizeFromFramesAndPictures) {
    ASSERT_TRUE(frames.addSheet("sheets/cards.plist"));
    Sprite* turned = Sprite::fromFrame("turned.png");
    EXPECT_EQ(turned->size(), Size(24, 14)) << "the untrimmed size";
    EXPECT_EQ(turned->frame(), frames.find("turned.png"));
    EXPECT_EQ(turned->bitmap(), frames.find("turned.png")->texture());

    Sprite* picture = Sprite::fromFile("sheets/bare.png");
    EXPECT_EQ(picture->size(), Size(32, 16));
    // A picture loaded by file is keyed by the name as given, unlike a sheet's texture, which is
    // keyed by its resolved path.
    EXPECT_EQ(picture->bitmap(), TextureCache::shared().find("sheets/bare.png"));
    EXPECT_TRUE(picture->setFrameName("trimmed.png"));
    // Switching to a frame replaces the picture's 32 x 16 with the frame's untrimmed 20 x 16, not
    // with its 12 x 8 rect.
    EXPECT_EQ(picture->size(), Size(20, 16));
    EXPECT_EQ(picture->pictureName(), "trimmed.png");
    EXPECT_TRUE(misses().empty());
}

TEST_F(Sheets, AFrameNoSheetHoldsIsAMiss) {
    h.setStrict(false);
    // An unknown frame still gives a sprite. It keeps the name that was asked for but has no
    // frame.
    Sprite* s = Sprite::fromFrame("ghost.png");
    EXPECT_EQ(s->pictureName(), "ghost.png");
    EXPECT_EQ(s->frame(), nullptr);
    // A frame-or-file name that is a picture file falls back quietly to the file.
    Sprite* t = Sprite::make();
    EXPECT_FALSE(t->setFrameName("sheets/bare.png"));
    EXPECT_TRUE(t->resetFromFile("sheets/bare.png"));
    // The one miss is ghost.png: the failed setFrameName above returned false without recording
    // anything, because its name is a picture file.
    ASSERT_EQ(misses().size(), 1u);
    EXPECT_EQ(misses()[0].kind, "frame");
    EXPECT_EQ(misses()[0].name, "ghost.png");
}

}  // namespace

namespace {

// The placeholder sheet made by the build's art step reads like any authored sheet.
TEST(GeneratedArt, APackedPlaceholderSheetLoadsWithItsFrames) {
    engine::testing::Harness h;
    Files::shared().setResourceRoots({TOLVARO_BUILD_RESOURCES});
    ASSERT_TRUE(FrameCache::shared().addSheet("art/placeholder_sheet.plist"));
    SpriteFrame* box = FrameCache::shared().find("placeholder_box.png");
    SpriteFrame* circle = FrameCache::shared().find("placeholder_circle.png");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(box->originalSize(), Size(48, 24));
    // The 32 pixels before the gap put the box at x 33, and 33 + 48 = 81 is the texture width
    // checked below.
    EXPECT_EQ(box->rect(), Rect(33, 0, 48, 24)) << "packed in a row, one pixel apart";
    EXPECT_EQ(box->texture()->pixelSize(), Size(81, 32));
    EXPECT_EQ(Sprite::fromFile("Animations/Tiles/ball_80x80.png")->size(), Size(80, 80));
}

}  // namespace
