// The frame as a whole: scroll views clipping (nested clips intersect), the stage's fade cover,
// the letter-box mapping of the scene onto any output, and a render target saved and read back.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/RenderTarget.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Widgets.h"

using namespace rendertest;
using engine::ColorLayer;
using engine::Rect;
using engine::ScrollView;
using engine::Size;

namespace {

// A clipping view over `world` (in the scene), with a layer of `fill` that covers the whole
// window inside it (placed against the view's own origin).
ScrollView* clippingView(Rect world, Color4 fill, bool clip) {
    ScrollView* v = ScrollView::make(world.size, engine::Node::make());
    v->setPosition(world.origin);
    v->setClip(clip);
    ColorLayer* l = ColorLayer::make(fill, Size(100, 100));
    l->setPosition(-world.origin.x, -world.origin.y);
    v->add(l, -1);
    return v;
}

TEST_F(RenderTest, NestedClipsIntersectAndAnUnclippedViewDrawsEverything) {
    engine::Scene* s = scene(kBlack);
    ScrollView* outer = clippingView(Rect(10, 10, 50, 50), kGreen, true);
    // Inside the outer view, placed in its space: the inner view covers 40..90 of the scene.
    ScrollView* inner = clippingView(Rect(30, 30, 50, 50), kRed, true);
    inner->children()[0]->setPosition(-40, -40);
    outer->add(inner, 1);
    s->add(outer);

    const engine::Pixels px = h.draw();
    int wrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const float cx = x + 0.5f, cy = 100 - (y + 0.5f);
            const bool inOuter = cx > 10 && cx < 60 && cy > 10 && cy < 60;
            const bool inInner = cx > 40 && cx < 90 && cy > 40 && cy < 90;
            const Color4 want = inOuter && inInner ? kRed : (inOuter ? kGreen : kBlack);
            if (!(px.at(x, y) == want)) ++wrong;
        }
    EXPECT_EQ(wrong, 0);

    outer->setClip(false);
    inner->setClip(false);
    EXPECT_TRUE(near(h.colorAt({95, 95}), kRed));  // the inner layer covers the window
}

TEST_F(RenderTest, TheFadeCoverGrowsToTheMiddleThenUncoversTheNewScene) {
    scene(kRed);
    engine::Scene* next = engine::Scene::make();
    next->add(ColorLayer::make(kGreen, Size(100, 100)));
    engine::Stage::shared().replaceWithFade(next, 1.0f, {0, 0, 255});
    // Asked before frame 1: the cover grows over frames 1..30 (the swap), falls over 31..60.
    struct At {
        int frame;
        Color4 scene;
        double cover;
    };
    const At table[] = {{1, kRed, 1 / 30.0}, {15, kRed, 0.5},        {29, kRed, 29 / 30.0}, {30, kGreen, 1.0},
                        {45, kGreen, 0.5},   {59, kGreen, 1 / 30.0}, {60, kGreen, 0.0}};
    int frame = 0;
    for (const At& a : table) {
        h.step(a.frame - frame);
        frame = a.frame;
        EXPECT_TRUE(near(h.colorAt({50, 50}), blend(kBlue, a.scene, a.cover))) << "frame " << a.frame;
    }
}

TEST_F(RenderTest, TheSceneFillsAnyOutputAtOneScaleWithBarsWhereTheAspectDiffers) {
    scene(kRed);
    struct Output {
        Size pixels;
        float scale;
        Rect view;  // where the scene lands, in pixels (y down)
    };
    const Output table[] = {{Size(200, 150), 1.5f, Rect(25, 0, 150, 150)},
                            {Size(100, 300), 1.0f, Rect(0, 100, 100, 100)},
                            {Size(50, 50), 0.5f, Rect(0, 0, 50, 50)}};
    for (const Output& o : table) {
        SCOPED_TRACE(::testing::Message() << o.pixels.width << "x" << o.pixels.height);
        auto r = engine::Renderer::offscreen(o.pixels);
        ASSERT_TRUE(r);
        EXPECT_FLOAT_EQ(r->scale(), o.scale);
        EXPECT_EQ(r->toPixels({0, 100}), o.view.origin);  // the scene's top-left corner
        EXPECT_EQ(r->toScene(r->toPixels({37, 61})), engine::Point(37, 61));
        const engine::Pixels px = r->capture(engine::Stage::shared().running());
        int wrong = 0;
        for (int y = 0; y < px.height; ++y)
            for (int x = 0; x < px.width; ++x) {
                const bool in = x >= o.view.minX() && x < o.view.maxX() && y >= o.view.minY() && y < o.view.maxY();
                if (!(px.at(x, y) == (in ? kRed : kBlack))) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RenderTest, ARenderTargetSavedAndReadBackEqualsTheWindow) {
    engine::Scene* s = scene(Color4{30, 60, 90, 255});
    engine::Sprite* sp = engine::Sprite::fromFile(picture("dot.png", 20, 12, [](int x, int y) {
        return Color4{uint8_t(x * 12), uint8_t(y * 20), 200, uint8_t(128 + x)};
    }));
    sp->setPosition(40, 55);
    sp->setRotation(20);
    sp->setOpacity(200);
    s->add(sp);
    engine::Label* text = engine::Label::make("Aa", "", 18);
    text->setPosition(60, 30);
    s->add(text);

    const engine::Pixels window = h.draw();
    engine::RenderTarget* target = engine::RenderTarget::make(100, 100);
    ASSERT_TRUE(target);
    target->begin(kWhite);
    target->draw(s);
    target->end();
    ASSERT_TRUE(target->save("snapshot.png"));  // a relative name goes to the writable folder

    engine::PixelImage back;
    ASSERT_TRUE(back.load(h.writable() + "snapshot.png"));
    ASSERT_EQ(back.width(), window.width);
    ASSERT_EQ(back.height(), window.height);
    EXPECT_TRUE(back.rgba() == window.rgba);
    EXPECT_TRUE(target->pixels().rgba == window.rgba);
}

TEST_F(RenderTest, ARenderTargetPlacesANodeAsInItsParentAndRefusesBadSizes) {
    engine::Scene* s = scene(kBlack);
    engine::Node* holder = engine::Node::make();
    holder->setPosition(70, 70);  // not drawn into the target: only the node is
    s->add(holder);
    ColorLayer* square = ColorLayer::make(kGreen, Size(10, 10));
    square->setPosition(5, 5);
    holder->add(square);

    engine::RenderTarget* t = engine::RenderTarget::make(20, 20);
    t->begin(kWhite);
    t->draw(square);
    t->end();
    const engine::Pixels p = t->pixels();
    EXPECT_EQ(p.at(10, 10), kGreen);  // (10, 10) from the top: inside 5..15
    EXPECT_EQ(p.at(2, 2), kWhite);
    EXPECT_EQ(p.at(17, 17), kWhite);

    h.setStrict(false);
    EXPECT_EQ(engine::RenderTarget::make(0, 10), nullptr);
    EXPECT_EQ(engine::RenderTarget::make(10, 5000), nullptr);
}

}  // namespace

namespace {

// Two pixel pictures are the same byte for byte; says where they first differ.
::testing::AssertionResult samePixels(const engine::Pixels& a, const engine::Pixels& b) {
    if (a.width != b.width || a.height != b.height) return ::testing::AssertionFailure() << "sizes differ";
    for (size_t i = 0; i < a.rgba.size(); ++i)
        if (a.rgba[i] != b.rgba[i])
            return ::testing::AssertionFailure()
                   << "pixel (" << i / 4 % size_t(a.width) << ", " << i / 4 / size_t(a.width) << ") differs";
    return ::testing::AssertionSuccess();
}

}  // namespace

// A scene where some things move every frame, some now and then and most never, drawn frame by
// frame by a renderer that keeps what does not change and by one that draws everything: every
// frame is the same to the byte, also when the kept picture must be made again.
TEST_F(RenderTest, FramesThatKeepWhatDoesNotChangeAreTheFramesThatDrawEverything) {
    engine::Scene* s = scene(kBlue);
    const std::string solid = picture("solid.png", 40, 30, [](int x, int y) {
        return Color4{uint8_t(x * 6), uint8_t(y * 8), 90, 255};
    });
    const std::string repainted = picture("repainted.png", 40, 30, [](int x, int y) {
        return Color4{90, uint8_t(y * 8), uint8_t(x * 6), 255};
    });
    const std::string glass = picture("glass.png", 24, 24, [](int x, int y) {
        return Color4{250, uint8_t(x * 10), 20, uint8_t(40 + y * 8)};
    });
    // Never changes: an opaque picture covering a colour layer (left out), tiles side by side.
    ColorLayer* covered = ColorLayer::make(kRed, Size(20, 20));
    covered->setPosition(20, 60);
    s->add(covered);
    engine::Sprite* wall = engine::Sprite::fromFile(solid);
    wall->setPosition(30, 70);
    s->add(wall);
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* tile = engine::Sprite::fromFile(glass);
        tile->setAnchor({0, 0});
        tile->setPosition(float(i * 24), 0.003f);
        s->add(tile);
    }
    // Moves every frame, under a still glass and a turned one.
    engine::Sprite* mover = engine::Sprite::fromFile(glass);
    s->add(mover);
    engine::Sprite* over = engine::Sprite::fromFile(glass);
    over->setPosition(50, 40);
    over->setScale(1.5f);
    s->add(over);
    engine::Sprite* turned = engine::Sprite::fromFile(solid);
    turned->setPosition(70, 30);
    turned->setRotation(30);
    turned->setOpacity(200);
    s->add(turned);
    // Changes now and then: a label's text, a faded picture in a clipping view.
    engine::Label* label = engine::Label::make("1", "", 14);
    label->setPosition(80, 85);
    s->add(label);
    ScrollView* view = clippingView(Rect(5, 30, 30, 20), kGreen, true);
    s->add(view);
    engine::Sprite* inView = engine::Sprite::fromFile(glass);
    inView->setPosition(10, 10);
    view->container()->add(inView);

    auto keeping = engine::Renderer::offscreen({100, 100});
    auto drawing = engine::Renderer::offscreen({100, 100});
    drawing->setKeepsStill(false);
    int kept = 0, hidden = 0;
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        mover->setPosition(30 + float(frame % 17) * 2.5f, 40 + float(frame % 5));
        if (frame % 20 == 12) label->setText(std::to_string(frame));
        if (frame % 25 == 20) inView->setOpacity(uint8_t(120 + frame));
        if (frame == 40) over->setVisible(false);
        if (frame == 30) {
            // New pixels in the same texture: a kept picture that showed the old ones is stale.
            engine::PixelImage other;
            ASSERT_TRUE(other.load(repainted));
            wall->bitmap()->replacePixels(other);
        }
        const engine::Pixels a = keeping->capture(s), b = drawing->capture(s);
        ASSERT_TRUE(samePixels(a, b));
        kept = std::max(kept, keeping->stats().kept);
        hidden = std::max(hidden, keeping->stats().hidden);
        EXPECT_EQ(drawing->stats().kept, 0);
    }
    EXPECT_GT(kept, 5) << "the still things were kept";
    EXPECT_GE(hidden, 1) << "the colour layer under the opaque picture";
}

// Scaled pictures over and across each other and the window's edges, tinted, faded, opaque,
// clipped by a view, and additive particles that move, grow and fade: a renderer that keeps the
// stretches it draws again draws every frame byte for byte as one that stretches every time.
TEST_F(RenderTest, PicturesKeptStretchedDrawTheSamePixelsAsPicturesStretchedEachTime) {
    engine::Scene* s = scene(kBlue);
    const std::string soft = picture("soft.png", 16, 16, [](int x, int y) {
        return Color4{uint8_t(x * 15), uint8_t(255 - y * 13), uint8_t(x * y), uint8_t(30 + (x + y) * 7)};
    });
    const std::string solid = picture("solid.png", 10, 12, [](int x, int y) {
        return Color4{uint8_t(x * 25), 90, uint8_t(y * 20), 255};
    });
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < 14; ++i) {
        engine::Sprite* sp = engine::Sprite::fromFile(i % 5 == 4 ? solid : soft);
        sp->setPosition(float(i * 7 % 100) + 0.37f * float(i), float(i * 13 % 100) + 0.21f * float(i));
        if (i % 3 == 1) sp->setColor({255, uint8_t(120 + i * 9), 60});
        if (i % 4 == 2) sp->setOpacity(uint8_t(90 + i * 10));
        s->add(sp);
        sprites.push_back(sp);
    }
    ScrollView* view = clippingView(Rect(20, 25, 40, 30), kGreen, true);
    s->add(view);
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* sp = engine::Sprite::fromFile(soft);
        sp->setPosition(float(5 + i * 30), 12.6f);
        sp->setScale(2.3f);
        view->container()->add(sp);
    }
    textFile("spark.plist", std::string(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
<key>texture</key><string>)") + soft +
                                R"(</string>
<key>duration</key><real>-1</real><key>maxParticles</key><integer>40</integer><key>rate</key><real>30</real>
<key>life</key><real>3</real><key>speed</key><real>20</real><key>angleVariance</key><real>180</real>
<key>startSize</key><real>20</real><key>startSizeVariance</key><real>12</real><key>endSize</key><real>8</real>
<key>startColor</key><string>{255,200,80,220}</string><key>endColor</key><string>{255,120,40,40}</string>
<key>blend</key><string>additive</string></dict></plist>)");
    engine::ParticleSystem* sparks = engine::ParticleSystem::fromFile(h.writable() + "spark.plist");
    ASSERT_TRUE(sparks);
    sparks->setPosition(50, 50);
    s->add(sparks);

    auto keeping = engine::Renderer::offscreen({100, 100});
    auto loose = engine::Renderer::offscreen({100, 100});
    auto drawing = engine::Renderer::offscreen({100, 100});
    loose->setKeepsStill(false);
    drawing->setKeepsStill(false);
    drawing->setKeepsStretched(false);
    drawing->setComposesItself(false);
    int stretched = 0, added = 0;
    for (int frame = 0; frame < 90; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Sizes come back now and then; positions move by fractions of a pixel.
        for (size_t i = 0; i < sprites.size(); ++i) {
            sprites[i]->setScale(0.55f + float((frame / 3 + int(i) * 5) % 9) * 0.29f);
            if (i % 2 == 0) sprites[i]->setPosition(sprites[i]->position() + engine::Point(0.31f, -0.17f));
        }
        h.step();
        const engine::Pixels want = drawing->capture(s);
        ASSERT_TRUE(samePixels(loose->capture(s), want));
        ASSERT_TRUE(samePixels(keeping->capture(s), want));
        stretched = std::max(stretched, loose->stats().stretched);
        added = std::max(added, keeping->stats().added);
        EXPECT_EQ(drawing->stats().stretched, 0);
    }
    EXPECT_GT(stretched, 10) << "the stretches drawn again were kept";
    EXPECT_GT(added, 5) << "the additive particles were added from their kept stretches";
}

// Unscaled pictures and labels, tinted, faded or both, over a half-transparent background (so the
// output's alpha is blended too), moving by fractions of a pixel, across the window's edges and
// inside a clipping view: a renderer that blends them itself draws every frame byte for byte as
// SDL does.
TEST_F(RenderTest, TintedAndFadedPicturesBlendedByTheRendererMatchSdlsBlending) {
    engine::Scene* s = scene(kClear);
    ColorLayer* under = ColorLayer::make({200, 90, 30, 120}, Size(100, 100));
    s->add(under, -2);
    const std::string soft = picture("soft.png", 16, 16, [](int x, int y) {
        return Color4{uint8_t(x * 15), uint8_t(255 - y * 13), uint8_t(x * y), uint8_t((x * 37 + y * 11) % 256)};
    });
    const std::string solid = picture("solid.png", 10, 12, [](int x, int y) {
        return Color4{uint8_t(x * 25), 90, uint8_t(y * 20), 255};
    });
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < 12; ++i) {
        engine::Sprite* sp = engine::Sprite::fromFile(i % 4 == 3 ? solid : soft);
        sp->setPosition(float(i * 9 % 100) + 0.37f * float(i), float(i * 17 % 100) + 0.21f * float(i));
        if (i % 3 != 0) sp->setColor({uint8_t(90 + i * 13), uint8_t(255 - i * 11), uint8_t(40 + i * 7)});
        if (i % 2 == 0) sp->setOpacity(uint8_t(60 + i * 15));
        s->add(sp);
        sprites.push_back(sp);
    }
    ScrollView* view = clippingView(Rect(20, 25, 40, 30), kGreen, true);
    s->add(view);
    engine::Sprite* inView = engine::Sprite::fromFile(soft);
    inView->setPosition(38.4f, 12.6f);
    inView->setColor({255, 120, 60});
    view->container()->add(inView);
    engine::Label* label = engine::Label::make("Aa", "", 18);
    label->setPosition(40.3f, 70.6f);
    label->setColor({250, 210, 40});
    s->add(label);

    auto composing = engine::Renderer::offscreen({100, 100});
    auto sdl = engine::Renderer::offscreen({100, 100});
    sdl->setComposesItself(false);
    int blended = 0;
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (size_t i = 0; i < sprites.size(); ++i) {
            sprites[i]->setPosition(sprites[i]->position() + engine::Point(0.31f * float(i % 3), -0.17f));
            if (i % 2 == 0) sprites[i]->setOpacity(uint8_t((60 + int(i) * 15 + frame * 7) % 256));
        }
        label->setOpacity(uint8_t(255 - frame * 3));
        h.step();
        ASSERT_TRUE(samePixels(composing->capture(s), sdl->capture(s)));
        blended = std::max(blended, composing->stats().blended);
        EXPECT_EQ(sdl->stats().blended, 0);
    }
    EXPECT_GE(blended, 5) << "the tinted and faded pictures were blended by the renderer";
}
