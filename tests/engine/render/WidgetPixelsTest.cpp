// Labels, colour and gradient layers, bar meters, particles, buttons and missing pictures, as
// the software renderer draws them.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Data.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Plist.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

using namespace rendertest;
using engine::Label;
using engine::Rect;
using engine::Size;

namespace {

// ttfSize opens this file directly, so the expected sizes need the font installed at this path.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The size SDL2_ttf itself gives one line of text in DejaVu Sans.
Size ttfSize(const std::string& text, int px) {
    // SDL2_ttf counts its TTF_Init calls, so this call and the TTF_Quit below cancel out and don't
    // close the library for another user in the same process.
    EXPECT_EQ(TTF_Init(), 0);
    TTF_Font* f = TTF_OpenFont(kDejaVu, px);
    EXPECT_TRUE(f);
    int w = 0, hgt = 0;
    // If the font can't be opened, the expectation above has already failed and the result is 0 x
    // 0.
    if (f) {
        TTF_SizeUTF8(f, text.c_str(), &w, &hgt);
        // The width comes from the text but the height from the font, so a line is equally tall
        // whatever letters it holds.
        hgt = TTF_FontHeight(f);
        TTF_CloseFont(f);
    }
    TTF_Quit();
    return Size(float(w), float(hgt));
}

TEST_F(RenderTest, ALabelTakesTheSizeOfItsTextAndDrawsOnlyInsideIt) {
    engine::Scene* s = scene(kBlack);
    // "Arail" ships nowhere: it is drawn with DejaVu Sans.
    Label* l = Label::make("Wg", "Arail", 24);
    EXPECT_EQ(l->size(), ttfSize("Wg", 24));
    l->setText("Wide text");
    EXPECT_EQ(l->size(), ttfSize("Wide text", 24));
    l->setText("Wg");
    l->setPosition(40, 60);
    l->setRotation(15);
    l->setColor({255, 200, 0});
    s->add(l);

    // Only the last text, "Wg", is drawn; the label is turned, so its ink is checked against its
    // box in the world, not against its size.
    const engine::Pixels px = h.draw();
    const Rect box = l->worldBoundingBox();
    int lit = 0, outside = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            if (px.at(x, y) == kBlack) continue;
            ++lit;
            // Pixel rows count down from the top while the scene's y goes up, so the centre of
            // pixel (40, 39) is (40.5, 60.5) in the 100-unit window. The check below allows one
            // unit for softened edges.
            const Point c{x + 0.5f, 100 - (y + 0.5f)};
            if (c.x < box.minX() - 1 || c.x > box.maxX() + 1 || c.y < box.minY() - 1 || c.y > box.maxY() + 1) ++outside;
            // The tint {255, 200, 0} has no blue and neither has the black layer, so even a
            // half-covered edge pixel must have blue 0.
            EXPECT_EQ(px.at(x, y).b, 0) << "ink is the label's colour";
        }
    // Without this lower bound a label that drew nothing would pass the loop.
    EXPECT_GT(lit, 60);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, ALabelIsRasterisedOncePerChangeOfItsText) {
    engine::Scene* s = scene(kBlack);
    Label* l = Label::make("12", "", 20);
    l->setPosition(50, 50);
    s->add(l);
    // Read while the label is in the scene but before h.draw() has been called for it: the first
    // of the five draws must add one raster and the other four none.
    const long before = h.renderer().stats().textRasters;
    for (int i = 0; i < 5; ++i) h.draw();
    EXPECT_EQ(h.renderer().stats().textRasters, before + 1);
    l->setText("13");
    l->setText("13");  // the same text again changes nothing
    for (int i = 0; i < 5; ++i) h.draw();
    EXPECT_EQ(h.renderer().stats().textRasters, before + 2);
}

TEST_F(RenderTest, ALabelWithAFixedBoxIsCentredInIt) {
    engine::Scene* s = scene(kBlack);
    Label* l = Label::make("I", "", 20);
    const Size text = l->size();
    // The size is fixed before the text changes, so the checks below show that setText alters
    // textSize() and leaves size() alone.
    l->setSize(Size(80, 40));
    l->setText("II");
    EXPECT_EQ(l->size(), Size(80, 40));
    EXPECT_NE(l->textSize(), text);
    // With its lower-left corner at (10, 30), the 80 x 40 box covers x 10..90 and y 30..70.
    l->setAnchor({0, 0});
    l->setPosition(10, 30);
    s->add(l);
    const engine::Pixels px = h.draw();
    // The ink lies within the text's own size about the box's centre (50, 50).
    const Size t = l->textSize();
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            if (px.at(x, y) == kBlack) continue;
            const Point c{x + 0.5f, 100 - (y + 0.5f)};
            EXPECT_LE(std::abs(c.x - 50), t.width / 2 + 1);
            EXPECT_LE(std::abs(c.y - 50), t.height / 2 + 1);
        }
}

TEST_F(RenderTest, AGradientRunsFromItsStartAtTheTopToItsEndAtTheBottom) {
    engine::Scene* s = scene(kBlack);
    // One unit from an end the colour has already moved about 1% of 255, some 2.5 steps, so the
    // checks allow 6 instead of the default 2.
    s->add(engine::ColorLayer::gradient(Color4{255, 0, 0, 255}, Color4{0, 0, 255, 255}, Size(100, 100)));
    EXPECT_TRUE(near(h.colorAt({50, 99}), kRed, 6));
    EXPECT_TRUE(near(h.colorAt({50, 1}), kBlue, 6));
    EXPECT_TRUE(near(h.colorAt({50, 50}), Color4{128, 0, 128, 255}, 6));
}

TEST_F(RenderTest, ABarMeterShowsItsPercentageFromTheLeftEdge) {
    engine::Scene* s = scene(kBlack);
    engine::Sprite* fill = engine::Sprite::fromFile(picture("fill.png", 40, 10, [](int, int) { return kGreen; }));
    engine::ProgressBar* bar = engine::ProgressBar::bar(fill);
    // The midpoint's x of 0 holds the left edge still, and the change rate {1, 0} applies the
    // percentage to the width only.
    bar->setMidpoint({0, 0});
    bar->setChangeRate({1, 0});
    bar->setAnchor({0, 0});
    // The full bar covers x 20..60 and y 20..30, so the samples at y 25 run through its middle.
    bar->setPosition(20, 20);
    s->add(bar);
    for (float percent : {0.0f, 25.0f, 60.0f, 100.0f}) {
        bar->setPercent(percent);
        const engine::Pixels px = h.draw();
        int lit = 0;
        for (int x = 0; x < 100; ++x) lit += px.atScene({x + 0.5f, 25}) == kGreen ? 1 : 0;
        // The percentages give whole pixels, so exact counts hold: 25% of 40 is 10 and 60% is 24.
        // The scan covers the window's whole width, so green beyond the bar would count too.
        EXPECT_EQ(lit, int(40 * percent / 100)) << percent << "%";
        if (percent > 0) {
            EXPECT_EQ(px.atScene({20.5f, 25}), kGreen);  // it grows from the left edge
        }
    }
}

TEST_F(RenderTest, ParticlesDrawWithTheBlendTheirFileAsksFor) {
    picture("spark.png", 8, 8, [](int, int) { return kWhite; });
    const Color4 grey{100, 100, 100, 255};
    struct Case {
        const char* blend;
        Color4 want;  // a red particle of full alpha over the grey layer
    };
    // Normal blending at full alpha replaces the grey. Additive blending sums: red 100 + 200 stops
    // at 255, green and blue stay 100. Further particles on the same spot change neither result.
    for (const Case& c : {Case{"normal", Color4{200, 0, 0, 255}}, Case{"additive", Color4{255, 100, 100, 255}}}) {
        SCOPED_TRACE(c.blend);
        textFile(std::string(c.blend) + ".plist",
                 std::string(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
<key>texture</key><string>)") +
                     h.writable() + R"(spark.png</string>
<key>duration</key><real>-1</real><key>maxParticles</key><integer>4</integer><key>rate</key><real>60</real>
<key>life</key><real>10</real><key>startSize</key><real>10</real>
<key>startColor</key><string>{200,0,0,255}</string><key>blend</key><string>)" +
                     c.blend + R"(</string></dict></plist>)");
        // Each case gets its own scene, so the particles of the first can't add to the colours of
        // the second.
        engine::Scene* s = scene(grey);
        engine::ParticleSystem* p = engine::ParticleSystem::fromFile(h.writable() + c.blend + ".plist");
        // Ends the test here on a null result, before p is used.
        ASSERT_TRUE(p);
        p->setPosition(50, 50);
        s->add(p);
        h.step(2);
        ASSERT_GT(p->particleCount(), 0u);
        EXPECT_TRUE(near(h.colorAt({50, 50}), c.want));
        EXPECT_EQ(h.colorAt({70, 70}), grey);
    }
}

TEST_F(RenderTest, AButtonShowsThePictureOfItsStateAtThePicturesSize) {
    const std::string normal = picture("b.png", 30, 20, [](int, int) { return kRed; });
    const std::string selected = picture("b_on.png", 30, 20, [](int, int) { return kGreen; });
    const std::string disabled = picture("b_off.png", 30, 20, [](int, int) { return Color4{90, 90, 90, 255}; });
    engine::Scene* s = scene(kBlack);
    engine::MenuItem* item = engine::MenuItem::make(normal, selected, disabled, nullptr);
    EXPECT_EQ(item->size(), Size(30, 20));
    item->setPosition(50, 50);
    s->add(engine::Menu::make({item}));
    struct State {
        bool enabled, selected;
        Color4 want;
    };
    for (const State& st :
         {State{true, false, kRed}, State{true, true, kGreen}, State{false, false, {90, 90, 90, 255}}}) {
        item->setEnabled(st.enabled);
        item->setSelected(st.selected);
        const engine::Pixels px = h.draw();
        EXPECT_EQ(px.atScene({50, 50}), st.want);
        // The box covers x 35..65 and y 40..60, so this point near its corner shows the picture at
        // full size, while x 67 lies just past the right edge.
        EXPECT_EQ(px.atScene({63, 58}), st.want);  // inside its 30 x 20 box about (50, 50)
        EXPECT_EQ(px.atScene({67, 50}), kBlack);   // outside it
    }
}

TEST_F(RenderTest, AMissingPictureIsAMagentaBoxOfItsSize) {
    h.setStrict(false);
    engine::Scene* s = scene(kBlack);
    engine::Sprite* sp = engine::Sprite::fromFile("no/such/picture.png");
    // There is no file to take a size from, so the test sets one. Centred on (50, 50) the box ends
    // at x 60, which leaves (65, 50) black.
    sp->setSize(Size(20, 20));
    sp->setPosition(50, 50);
    s->add(sp);
    EXPECT_EQ(h.colorAt({50, 50}), (Color4{255, 0, 255, 255}));
    EXPECT_EQ(h.colorAt({65, 50}), kBlack);
}

}  // namespace
