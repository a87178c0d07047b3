// Sprites drawn by the software renderer: placement, rotation, opacity, tint and flips of a
// whole picture, and sheet frames (trimmed, on their side) landing where their untrimmed picture
// would.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RenderFixture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

using namespace rendertest;
using engine::Rect;
using engine::Sprite;

namespace {

// 40 x 20: the left half white, the right half red, so turns and flips show.
Color4 halves(int x, int) { return x < 20 ? kWhite : kRed; }

struct SpriteCase {
    const char* name;
    float rotation;
    uint8_t opacity;
    engine::Color3 tint;
    bool flipX;
    float scaleX, scaleY;
    engine::Point anchor, position;
    Rect box;                 // where the sprite must land, in the scene (y up)
    Point firstAt, secondAt;  // a point in the picture's left half and one in its right half
    Color4 first, second;     // the colours expected there, over the blue layer
};

class SpritePixels : public RenderTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpritePixels, LandsInItsBoxWithItsColoursAndNothingOutside) {
    const SpriteCase& c = GetParam();
    engine::Scene* s = scene(kBlue);
    Sprite* sp = Sprite::fromFile(picture("halves.png", 40, 20, halves));
    sp->setRotation(c.rotation);
    sp->setOpacity(c.opacity);
    sp->setColor(c.tint);
    sp->setFlipX(c.flipX);
    sp->setScaleX(c.scaleX);
    sp->setScaleY(c.scaleY);
    sp->setAnchor(c.anchor);
    sp->setPosition(c.position);
    s->add(sp);

    const engine::Pixels px = h.draw();
    EXPECT_TRUE(near(px.atScene(c.firstAt), c.first)) << "left half";
    EXPECT_TRUE(near(px.atScene(c.secondAt), c.second)) << "right half";
    // Every pixel whose centre lies clear of the box (by more than a pixel) shows the layer only.
    int outside = 0, wrong = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            const Point centre{x + 0.5f, 100 - (y + 0.5f)};
            const Rect& b = c.box;
            if (centre.x > b.minX() - 1 && centre.x < b.maxX() + 1 && centre.y > b.minY() - 1 &&
                centre.y < b.maxY() + 1)
                continue;
            ++outside;
            if (!(px.at(x, y) == kBlue)) ++wrong;
        }
    EXPECT_GT(outside, 0);
    EXPECT_EQ(wrong, 0) << "pixels outside the box that are not the layer";
}

const double kHalf = 128 / 255.0;

INSTANTIATE_TEST_SUITE_P(Cases, SpritePixels,
                         ::testing::Values(
                             // Turned a quarter clockwise about its centre: the left half goes to the top.
                             SpriteCase{"rotated90HalfOpacity",
                                        90,
                                        128,
                                        {255, 255, 255},
                                        false,
                                        1,
                                        1,
                                        {0.5f, 0.5f},
                                        {50, 50},
                                        Rect(40, 30, 20, 40),
                                        {50, 60},
                                        {50, 40},
                                        blend(kWhite, kBlue, kHalf),
                                        blend(kRed, kBlue, kHalf)},
                             SpriteCase{"tinted",
                                        0,
                                        255,
                                        {0, 255, 128},
                                        false,
                                        1,
                                        1,
                                        {0.5f, 0.5f},
                                        {50, 50},
                                        Rect(30, 40, 40, 20),
                                        {40, 50},
                                        {60, 50},
                                        Color4{0, 255, 128, 255},
                                        Color4{0, 0, 0, 255}},
                             SpriteCase{"flippedX",
                                        0,
                                        255,
                                        {255, 255, 255},
                                        true,
                                        1,
                                        1,
                                        {0.5f, 0.5f},
                                        {50, 50},
                                        Rect(30, 40, 40, 20),
                                        {60, 50},
                                        {40, 50},
                                        kWhite,
                                        kRed},
                             // Anchored at its lower-left corner, half as wide and twice as tall.
                             SpriteCase{"scaledFromItsCorner",
                                        0,
                                        255,
                                        {255, 255, 255},
                                        false,
                                        0.5f,
                                        2,
                                        {0, 0},
                                        {10, 10},
                                        Rect(10, 10, 20, 40),
                                        {15, 30},
                                        {25, 30},
                                        kWhite,
                                        kRed},
                             // A quarter anticlockwise with a quarter opacity: the left half goes to the bottom.
                             SpriteCase{"rotatedMinus90QuarterOpacity",
                                        -90,
                                        64,
                                        {255, 255, 255},
                                        false,
                                        1,
                                        1,
                                        {0.5f, 0.5f},
                                        {50, 50},
                                        Rect(40, 30, 20, 40),
                                        {50, 40},
                                        {50, 60},
                                        blend(kWhite, kBlue, 64 / 255.0),
                                        blend(kRed, kBlue, 64 / 255.0)}),
                         [](const ::testing::TestParamInfo<SpriteCase>& i) { return std::string(i.param.name); });

// A 40 x 30 picture whose only content is a 20 x 10 block of four colours (one per quarter)
// at x 8..27, y 5..14 from the top; the rest is transparent.
Color4 quarter(int bx, int by) {
    if (by < 5) return bx < 10 ? kRed : kGreen;
    return bx < 10 ? kBlue : Color4{255, 255, 0, 255};
}
Color4 untrimmed(int x, int y) {
    if (x < 8 || x >= 28 || y < 5 || y >= 15) return kClear;
    return quarter(x - 8, y - 5);
}

class SheetFrames : public RenderTest {
protected:
    // A 64 x 32 sheet: the block trimmed at (2, 3), and the same block on its side (turned a
    // quarter clockwise: 10 wide, 20 tall) at (30, 1).
    void writeSheet() {
        picture("sheet.png", 64, 32, [](int x, int y) {
            if (x >= 2 && x < 22 && y >= 3 && y < 13) return quarter(x - 2, y - 3);
            if (x >= 30 && x < 40 && y >= 1 && y < 21) {
                // Stored (sx, sy) shows upright (bx, by) = (sy, 9 - sx).
                const int sx = x - 30, sy = y - 1;
                return quarter(sy, 9 - sx);
            }
            return kClear;
        });
        // Offset: the block's centre (18, 10 from the top) against the picture's (20, 15), y up.
        textFile("sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
 <key>trimmed.png</key><dict><key>frame</key><string>{{2,3},{20,10}}</string><key>offset</key><string>{-2,5}</string>
  <key>rotated</key><false/><key>sourceSize</key><string>{40,30}</string></dict>
 <key>onItsSide.png</key><dict><key>frame</key><string>{{30,1},{20,10}}</string><key>offset</key><string>{-2,5}</string>
  <key>rotated</key><true/><key>sourceSize</key><string>{40,30}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)");
        ASSERT_TRUE(engine::FrameCache::shared().addSheet(h.writable() + "sheet.plist"));
    }

    engine::Pixels drawn(const std::function<Sprite*()>& make, float rotation) {
        engine::Scene* s = scene(kBlack);
        Sprite* sp = make();
        sp->setPosition(50, 50);
        sp->setRotation(rotation);
        s->add(sp);
        return h.draw();
    }
};

TEST_F(SheetFrames, TrimmedAndSidewaysFramesLandWhereTheUntrimmedPictureWould) {
    writeSheet();
    const std::string file = picture("untrimmed.png", 40, 30, untrimmed);
    // Upright, turned a quarter, and at an angle where placement errors can't hide in symmetry.
    for (float rotation : {0.0f, 90.0f, 30.0f})
        for (const char* name : {"trimmed.png", "onItsSide.png"}) {
            SCOPED_TRACE(::testing::Message() << name << " at " << rotation << " degrees");
            const engine::Pixels whole = drawn([&] { return Sprite::fromFile(file); }, rotation);
            const engine::Pixels framed = drawn(
                [&] {
                    Sprite* sp = Sprite::fromFrame(name);
                    EXPECT_TRUE(sp->frame());
                    EXPECT_EQ(sp->size(), engine::Size(40, 30));
                    return sp;
                },
                rotation);
            int lit = 0, differ = 0;
            for (int y = 0; y < whole.height; ++y)
                for (int x = 0; x < whole.width; ++x) {
                    const Color4 a = whole.at(x, y), b = framed.at(x, y);
                    lit += a == kBlack ? 0 : 1;
                    // Edges of the block may be sampled a pixel apart; inside, the colours agree.
                    if (!near(a, b, 8)) {
                        bool edge = false;
                        for (int dy = -1; dy <= 1 && !edge; ++dy)
                            for (int dx = -1; dx <= 1 && !edge; ++dx) edge = !(whole.at(x + dx, y + dy) == a);
                        differ += edge ? 0 : 1;
                    }
                }
            EXPECT_GT(lit, 150);  // the 200-pixel block, less its anti-aliased rim
            EXPECT_EQ(differ, 0) << "pixels inside the block that differ from the untrimmed picture";
        }
}

TEST_F(RenderTest, APictureReplacedInPlaceIsDrawnAnew) {
    const std::string file = picture("swap.png", 10, 10, [](int, int) { return kRed; });
    engine::Scene* s = scene(kBlack);
    Sprite* sp = Sprite::fromFile(file);
    sp->setPosition(50, 50);
    s->add(sp);
    EXPECT_TRUE(near(h.colorAt({50, 50}), kRed));
    picture("swap.png", 10, 10, [](int, int) { return kGreen; });
    engine::TextureCache::shared().reloadAll();
    EXPECT_TRUE(near(h.colorAt({50, 50}), kGreen));
}

}  // namespace
