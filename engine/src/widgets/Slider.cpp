// A horizontal slider: background, a fill that grows from the left up to the thumb, and the thumb.
#include <algorithm>
#include <cmath>

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

namespace engine {

Slider* Slider::make(const std::string& background, const std::string& fill, const std::string& thumb) {
    Slider* s = engine::make<Slider>();
    s->init();
    Sprite* bg = Sprite::fromFile(background);
    // The background sets the slider's size, which place and valueAt use as the track.
    s->setSize(bg->size());
    bg->setPosition(bg->size().width / 2, bg->size().height / 2);
    s->add(bg, 0);
    s->fill_ = ProgressBar::bar(Sprite::fromFile(fill));
    // Midpoint x 0 with a change rate of 1 across and 0 up makes the fill grow from the left at
    // full height.
    s->fill_->setMidpoint({0, 0.5f});
    s->fill_->setChangeRate({1, 0});
    s->fill_->setPosition(s->size().width / 2, s->size().height / 2);
    s->add(s->fill_, 1);
    s->thumb_ = Sprite::fromFile(thumb);
    s->add(s->thumb_, 2);
    s->place();
    return s;
}

void Slider::setRange(float min, float max) {
    // clamp needs its bounds in order, so reversed ends are swapped.
    if (!(min <= max)) std::swap(min, max);
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
    // Moves the thumb and fill only: the handler is not called, even if the new range changed the
    // value.
    place();
}

void Slider::setValue(float v) {
    value_ = std::isnan(v) ? min_ : std::clamp(v, min_, max_);
    place();
    // hasTarget_ tells a handler set without a target, which still runs, from one whose target_
    // has become empty, which is skipped. An unchanged value is reported too.
    if (!changed_ || (hasTarget_ && !target_)) return;
    Ref<Slider> keep(this);  // the handler may take the slider off the screen
    // Called through a copy, so the handler can replace changed_ with onChanged while it runs.
    auto fn = changed_;
    fn(this);
}

void Slider::onChanged(Counted* target, std::function<void(Counted* sender)> fn) {
    target_.reset(target);
    hasTarget_ = target != nullptr;
    changed_ = std::move(fn);
}

void Slider::place() {
    const float span = max_ - min_;
    // Range 0 to 10 with value 4 gives 0.4: on a track 200 wide the thumb is at 80 and the fill at
    // 40 percent. An empty range reads as 0 instead of dividing by zero.
    const float f = span > 0 ? (value_ - min_) / span : 0;
    if (thumb_) thumb_->setPosition(f * size().width, size().height / 2);
    if (fill_) fill_->setPercent(f * 100);
}

void Slider::valueAt(Point world) {
    const Point local = toLocal(world);
    const float w = size().width;
    // Points beyond either end count as that end, so a drag past the track holds the minimum or
    // maximum.
    const float f = w > 0 ? std::clamp(local.x / w, 0.0f, 1.0f) : 0;
    setValue(min_ + f * (max_ - min_));
}

bool Slider::touchBegan(TouchPoint* t) {
    if (tracking_ || !visibleInTree()) return false;
    // The thumb sticks out of the track: it counts as part of the slider.
    Rect box = worldBoundingBox();
    if (thumb_) {
        const Rect tb = thumb_->worldBoundingBox();
        const float minX = std::min(box.minX(), tb.minX()), minY = std::min(box.minY(), tb.minY());
        const float maxX = std::max(box.maxX(), tb.maxX()), maxY = std::max(box.maxY(), tb.maxY());
        box = Rect(minX, minY, maxX - minX, maxY - minY);
    }
    if (!box.contains(t->location())) return false;
    // Set before valueAt, because the handler may take the slider off the screen and onExit then
    // has to have the last word on tracking_.
    tracking_ = true;
    valueAt(t->location());
    return true;
}

void Slider::touchMoved(TouchPoint* t) {
    if (tracking_) valueAt(t->location());
}

void Slider::touchEnded(TouchPoint* t) {
    if (!tracking_) return;
    // Cleared before the final value is reported, and nothing touches the slider afterwards, since
    // the handler may have removed it.
    tracking_ = false;
    valueAt(t->location());
}

// The value reached so far stays; a cancel does not go back to the one before the touch.
void Slider::touchCancelled(TouchPoint*) { tracking_ = false; }

void Slider::onEnter() {
    Node::onEnter();
    TouchRouter::shared().addTargeted(this, this, Menu::kPriority, true);
}

void Slider::onExit() {
    TouchRouter::shared().remove(this);
    // Drops a drag in progress, or touchBegan would refuse touches once the slider is shown again.
    tracking_ = false;
    Node::onExit();
}

}  // namespace engine
