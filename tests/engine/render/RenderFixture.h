#pragma once
// Small scenes for pixel tests: a harness with a small window, pictures written as PNG files from
// a function of their pixels, and colour comparisons with the tolerance of 8-bit blending.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"

namespace rendertest {

using engine::Color4;
using engine::Point;

constexpr Color4 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

// `over` drawn at coverage `alpha` (0..1) over an opaque `under`.
inline Color4 blend(Color4 over, Color4 under, double alpha) {
    auto mix = [alpha](int a, int b) { return uint8_t(a * alpha + b * (1 - alpha) + 0.5); };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
}

inline ::testing::AssertionResult near(Color4 got, Color4 want, int tolerance = 2) {
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a)) {
        return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                             << int(got.a) << "), want (" << int(want.r) << "," << int(want.g) << ","
                                             << int(want.b) << "," << int(want.a) << ") within " << tolerance;
    }
    return ::testing::AssertionSuccess();
}

inline engine::testing::HarnessOptions smallWindow() {
    engine::testing::HarnessOptions o;
    o.window = {100, 100};
    return o;
}

class RenderTest : public ::testing::Test {
protected:
    engine::testing::Harness h{smallWindow()};

    // A PNG in the writable folder, `w` x `h` pixels, row 0 at the top; returns its full path.
    std::string picture(const std::string& name, int width, int height, const std::function<Color4(int x, int y)>& px) {
        engine::Pixels p;
        p.width = width;
        p.height = height;
        p.rgba.resize(size_t(width) * size_t(height) * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Color4 c = px(x, y);
                uint8_t* o = &p.rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
                o[0] = c.r;
                o[1] = c.g;
                o[2] = c.b;
                o[3] = c.a;
            }
        const std::string path = h.writable() + name;
        EXPECT_TRUE(p.savePng(path)) << path;
        return path;
    }

    std::string textFile(const std::string& name, const std::string& text) {
        const std::string path = h.writable() + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        if (f) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
        return path;
    }

    // A running scene of the window's size over a full-window colour layer (none for a clear
    // alpha of 0); nodes go into the returned scene.
    engine::Scene* scene(Color4 background = kBlack) {
        engine::Scene* s = engine::Scene::make();
        if (background.a > 0) s->add(engine::ColorLayer::make(background, engine::Stage::shared().winSize()), -1000);
        h.runScene(s);
        h.step();
        return s;
    }
};

}  // namespace rendertest
