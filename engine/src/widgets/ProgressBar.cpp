/*
 * Works out which part of a sprite a progress bar shows, first as fractions of the sprite and then
 * scaled to its size.
 */
#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "engine/Widgets.h"

namespace engine {

Rect progressBarRegion(Point midpoint, Point changeRate, float percent) {
    const float alpha = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    auto axis = [alpha](float mid, float rate, float& lo, float& len) {
        const float m = std::clamp(mid, 0.0f, 1.0f);
        // At 25 percent, a rate of 1 gives length 0.25 and a rate of 0 keeps the full 1. With
        // midpoint 0.5 the start is 0.5 * 0.75 = 0.375, so the region grows evenly both ways.
        len = 1 - std::clamp(rate, 0.0f, 1.0f) * (1 - alpha);
        lo = m * (1 - len);
    };
    Rect r;
    axis(midpoint.x, changeRate.x, r.origin.x, r.size.width);
    axis(midpoint.y, changeRate.y, r.origin.y, r.size.height);
    return r;
}

ProgressBar* ProgressBar::bar(Sprite* sprite) {
    ProgressBar* p = engine::make<ProgressBar>();
    p->init();
    if (sprite) {
        p->sprite_ = sprite;
        p->setSize(sprite->size());
        sprite->setAnchor({0.5f, 0.5f});
        sprite->setPosition(sprite->size().width / 2, sprite->size().height / 2);
        p->add(sprite);
    }
    return p;
}

// NaN is tested apart because clamp would let it through.
void ProgressBar::setPercent(float p) { percent_ = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 100.0f); }

Rect ProgressBar::shownRect() const {
    const Size s = sprite_ ? sprite_->size() : size();
    const Rect f = progressBarRegion(midpoint_, rate_, percent_);
    return {f.origin.x * s.width, f.origin.y * s.height, f.size.width * s.width, f.size.height * s.height};
}

}  // namespace engine
