/*
 * Turns elapsed time into changes on a node. Interval::stepTo converts the time to a progress
 * value and passes it to update, which mixes a start and an end value and sets the result on the
 * target. Most start values are read from the node in start, so a motion begins from wherever the
 * node is at that moment.
 */
#include "Motions.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Meter.h"
#include "engine/Node.h"

namespace engine {
namespace {
constexpr double kEps = 1e-9;

float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Rounds to the nearest byte and clamps, since an overshooting t would otherwise wrap around. From
// 0 to 255, t = 0.5 gives 128, and t = 1.1 gives about 280, held at 255.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    long v = std::lround(lerp(float(a), float(b), t));
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}
}  // namespace

bool Interval::stepTo(double elapsed) {
    // The last step passes exactly 1, so the target lands on its end value however the frames
    // fall. A zero duration finishes here on its first step and never reaches the division.
    if (elapsed >= d_ - kEps) {
        update(1.0f);
        return true;
    }
    update(float(elapsed / d_));
    return false;
}

void MoveMotion::start(Node* target) {
    Action::start(target);
    from_ = last_ = target->position();
    delta_ = relative_ ? p_ : p_ - from_;
}

// A move-by adds its own share, so moves that run together add up; while nothing else moves
// the node it lands exactly on start + delta.
void MoveMotion::update(float t) {
    const Point want = from_ + delta_ * t;
    // A position other than last_ means something else moved the node, and that shift is added to
    // the start. Moving by 100 from 0, this sets 25 at t = 0.25; if another motion makes it 35,
    // from_ becomes 10 and t = 0.5 gives 60.
    if (relative_ && target_->position() != last_) {
        from_ = from_ + (target_->position() - last_);
        last_ = from_ + delta_ * t;
    } else {
        last_ = want;
    }
    target_->setPosition(last_);
}

void ScaleMotion::start(Node* target) {
    Action::start(target);
    fx_ = target->scaleX();
    fy_ = target->scaleY();
}

void ScaleMotion::update(float t) {
    target_->setScaleX(lerp(fx_, sx_, t));
    target_->setScaleY(lerp(fy_, sy_, t));
}

void RotateMotion::start(Node* target) {
    Action::start(target);
    from_ = target->rotation();
}

// Angles are mixed as plain numbers, with no shortest way round: 350 to 10 turns back through 340
// degrees.
void RotateMotion::update(float t) { target_->setRotation(lerp(from_, to_, t)); }

void FadeMotion::start(Node* target) {
    Action::start(target);
    from_ = target->opacity();
}

void FadeMotion::update(float t) { target_->setOpacity(lerpByte(from_, to_, t)); }

void TintMotion::start(Node* target) {
    Action::start(target);
    from_ = target->color();
}

void TintMotion::update(float t) {
    target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

void MeterMotion::start(Node* target) {
    Action::start(target);
    meter_ = dynamic_cast<Meter*>(target);
    if (!meter_) log("meterTo run on a node that shows no percentage (\"%s\"); ignored", target->name().c_str());
}

void MeterMotion::update(float t) {
    // Without a meter the motion still runs out its time.
    if (meter_) meter_->setPercent(lerp(from_, to_, t));
}

}  // namespace engine
