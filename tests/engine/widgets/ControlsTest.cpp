// Sliders and progress bars: value-changed events, dragging through the real touch path, bar
// regions and meterTo over frames.
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "engine/Action.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

using Controls = WidgetScene;

// Setting a value from code tells the listener just as a drag does. An out-of-range 7 is cut to 1
// before the event, so the listener reads the final value and the fill stands at 100 percent.
TEST_F(Controls, SettingASliderFiresItsEventWithTheSliderAsSender) {
    Ref<Slider> s(Slider::make("bar.png", "fill.png", "thumb.png"));
    s->setRange(0, 1);
    Ref<Layer> screen(Layer::make());
    std::vector<std::pair<Counted*, float>> heard;
    // The layer given here is the target, and the listener lives no longer than it does.
    s->onChanged(screen.get(), [&](Counted* sender) {
        heard.push_back({sender, static_cast<Slider*>(sender)->value()});
    });
    s->setValue(0.25f);
    s->setValue(7);  // kept within the range
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, s.get());
    EXPECT_FLOAT_EQ(heard[0].second, 0.25f);
    EXPECT_FLOAT_EQ(heard[1].second, 1.0f);
    EXPECT_FLOAT_EQ(s->fill()->percent(), 100);
    screen.reset();  // the target is gone: nobody is told any more
    // The pool may still hold the layer after the Ref lets go, so it is drained to really destroy
    // it. The slider has its own Ref and stays.
    ReleasePool::drain();
    s->setValue(0.5f);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Controls, DraggingASliderSetsItsValueAsItGoes) {
    Slider* s = Slider::make("bar.png", "fill.png", "thumb.png");
    // Puts the left end of the track on the position, so a touch at x means (x - 100) / 100: 125
    // gives 0.25 and 150 gives 0.5, while the small change in y has no effect.
    s->setAnchor({0, 0.5f});
    s->setPosition(100, 300);  // the track covers x 100..200
    scene->add(s);
    std::vector<float> values;
    s->onChanged(nullptr, [&](Counted*) { values.push_back(s->value()); });
    h.step();
    h.drag({{125, 300}, {150, 305}, {250, 300}});
    ASSERT_GE(values.size(), 3u);
    EXPECT_NEAR(values.front(), 0.25f, 1e-4);
    EXPECT_NEAR(values[1], 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(s->value(), 1.0f) << "past the end is the maximum";
    // In the slider's own coordinates: the right end of the track is 100 here, though it is 200 in
    // the scene.
    EXPECT_FLOAT_EQ(s->thumb()->position().x, 100);
    values.clear();
    h.tap({400, 300});  // off the slider
    EXPECT_TRUE(values.empty());
}

// The region is in fractions of the bar. An axis with rate 1 shrinks to the percentage and one
// with rate 0 stays whole; the origin is mid * (1 - size), so a midpoint of 1 at 25 percent starts
// at 0.75. Percentages outside 0 to 100 are cut to the nearest end.
TEST(ProgressBarRegion, GrowsFromTheMidpointAlongTheChangingAxis) {
    struct Case {
        Point mid, rate;
        float percent;
        Rect shown;
    } cases[] = {
        {{0, 0}, {1, 0}, 25, {0, 0, 0.25f, 1}},
        {{1, 0}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},
        {{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {{0, 0}, {0, 1}, 40, {0, 0, 1, 0.4f}},
        {{0, 0}, {1, 0}, 150, {0, 0, 1, 1}},
        {{0, 0}, {1, 0}, -5, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Rect r = progressBarRegion(c.mid, c.rate, c.percent);
        EXPECT_NEAR(r.origin.x, c.shown.origin.x, 1e-6);
        EXPECT_NEAR(r.origin.y, c.shown.origin.y, 1e-6);
        EXPECT_NEAR(r.size.width, c.shown.size.width, 1e-6);
        EXPECT_NEAR(r.size.height, c.shown.size.height, 1e-6);
    }
}

// 2 s are 120 frames from 0 to 80 percent. Halfway, on frame 60, the bar is at 40, which is 40 of
// its 100 units of width.
TEST_F(Controls, MeterToDrivesABarOverItsFrames) {
    ProgressBar* bar = ProgressBar::bar(Sprite::fromFile("fill.png"));
    bar->setMidpoint({0, 0});
    bar->setChangeRate({1, 0});
    scene->add(bar);
    EXPECT_EQ(bar->size(), Size(100, 10));
    bar->run(Action::meterTo(2, 0, 80));
    h.step(60);
    EXPECT_NEAR(bar->percent(), 40, 0.01);
    EXPECT_NEAR(bar->shownRect().size.width, 40, 0.01);
    h.step(60);
    EXPECT_FLOAT_EQ(bar->percent(), 80);
    EXPECT_EQ(bar->runningActions(), 0u);
    // Setting the percentage directly is limited in the same way, so 120 is kept as 100.
    bar->setPercent(120);
    EXPECT_FLOAT_EQ(bar->percent(), 100);
}

}  // namespace
