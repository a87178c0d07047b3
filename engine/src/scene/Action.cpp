/*
 * Builds actions from plain arguments and holds the run state that they share. Each factory
 * returns an autoreleased object, so whoever keeps one must retain it, as ActionRunner::run and
 * the Composite constructor do. A runner or composite then calls start before the first stepTo,
 * and halt ends a run from outside.
 */
#include "engine/Action.h"

#include "CardinalSpline.h"
#include "Composites.h"
#include "Instants.h"
#include "Motions.h"
#include "Seconds.h"

namespace engine {
namespace {
template <class T, class... A>
Action* made(A&&... a) {
    Action* p = new T(std::forward<A>(a)...);
    p->autorelease();
    return p;
}
}  // namespace

// Repeat starts the same part again for every round, so all per-run state is reset here. With a
// stale halted_, a restarted chain would return true right after its first part.
void Action::start(Node* target) {
    target_ = target;
    done_ = false;
    halted_ = false;
}

void Action::halt() {
    // A chain that is halted by one of its own steps reads this flag when that step returns, and
    // runs no later step. Composite::stopped then passes the halt to all parts, even those not
    // started yet.
    halted_ = true;
    stopped();
}

Action* Action::moveTo(float d, Point p) { return made<MoveMotion>(exactSeconds(d), p, false); }
Action* Action::moveBy(float d, Point delta) { return made<MoveMotion>(exactSeconds(d), delta, true); }
Action* Action::scaleTo(float d, float s) { return made<ScaleMotion>(exactSeconds(d), s, s); }
Action* Action::scaleTo(float d, float sx, float sy) { return made<ScaleMotion>(exactSeconds(d), sx, sy); }
Action* Action::rotateTo(float d, float deg) { return made<RotateMotion>(exactSeconds(d), deg); }
Action* Action::fadeTo(float d, uint8_t opacity) { return made<FadeMotion>(exactSeconds(d), opacity); }
Action* Action::fadeIn(float d) { return made<FadeMotion>(exactSeconds(d), uint8_t(255)); }
Action* Action::fadeOut(float d) { return made<FadeMotion>(exactSeconds(d), uint8_t(0)); }
Action* Action::tintTo(float d, Color3 c) { return made<TintMotion>(exactSeconds(d), c); }
Action* Action::spline(float d, std::vector<Point> points, float tension) {
    return made<SplineMotion>(exactSeconds(d), std::move(points), tension);
}
Action* Action::meterTo(float d, float fromPct, float toPct) {
    return made<MeterMotion>(exactSeconds(d), fromPct, toPct);
}

Action* Action::wait(float d) { return made<WaitMotion>(exactSeconds(d)); }
Action* Action::show() { return made<ShowHide>(true); }
Action* Action::hide() { return made<ShowHide>(false); }
Action* Action::removeSelf(bool cleanup) { return made<RemoveSelf>(cleanup); }

Action* Action::call(Counted* keepAlive, std::function<void()> fn) {
    return made<CallStep>(keepAlive, CallStep::Plain(std::move(fn)));
}
Action* Action::callWith(Counted* keepAlive, std::function<void(Node* runner)> fn) {
    return made<CallStep>(keepAlive, CallStep::WithNode(std::move(fn)));
}
Action* Action::callWithValue(Counted* keepAlive, std::any value,
                              std::function<void(Node* runner, const std::any& value)> fn) {
    return made<CallStep>(keepAlive, std::move(value), CallStep::WithValue(std::move(fn)));
}

// Null entries are skipped by the Composite constructor. An empty chain lasts 0 and is done on its
// first step.
Action* Action::chain(std::vector<Action*> steps) { return made<Chain>(std::move(steps)); }
Action* Action::together(std::vector<Action*> parts) { return made<Together>(std::move(parts)); }
// Repeat takes a negative count as for ever, hence the clamp: repeat(a, -3) becomes 0 rounds and
// finishes without starting a.
Action* Action::repeat(Action* a, int times) { return made<Repeat>(a, long(times < 0 ? 0 : times)); }
Action* Action::forever(Action* a) { return made<Repeat>(a, -1L); }
// With EaseIn over 2 s, a composite part at 1 s gets fraction 0.25 and so is stepped to 0.5 s.
Action* Action::eased(Action* a, Curve c) { return made<Eased>(a, c); }

}  // namespace engine
