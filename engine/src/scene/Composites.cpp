#include "Composites.h"

#include <algorithm>

#include "Motions.h"

namespace engine {
namespace {
constexpr double kEps = 1e-9;
}

Composite::Composite(std::vector<Action*> parts) {
    for (Action* a : parts)
        if (a) {
            a->retain();
            parts_.push_back(a);
        }
}

Composite::~Composite() {
    for (Action* a : parts_) a->release();
}

void Composite::stopped() {
    for (Action* a : parts_) a->halt();
}

Chain::Chain(std::vector<Action*> steps) : Composite(std::move(steps)) {
    long double sum = 0;  // wide sum: thousands of steps keep their exact starts
    for (Action* a : parts_) {
        offsets_.push_back(double(sum));
        sum += a->duration();
    }
    total_ = double(sum);
}

void Chain::start(Node* target) {
    Action::start(target);
    current_ = 0;
    currentStarted_ = false;
}

bool Chain::stepTo(double elapsed) {
    while (current_ < parts_.size()) {
        Action* a = parts_[current_];
        if (!currentStarted_) {
            a->start(target_);
            currentStarted_ = true;
        }
        const bool done = a->stepTo(std::max(0.0, elapsed - offsets_[current_]));
        if (halted_) return true;  // a step stopped this chain (its node was cleaned up)
        if (!done) return false;
        ++current_;
        currentStarted_ = false;
    }
    return true;
}

Together::Together(std::vector<Action*> parts) : Composite(std::move(parts)) {
    for (Action* a : parts_) longest_ = std::max(longest_, a->duration());
}

void Together::start(Node* target) {
    Action::start(target);
    finished_.assign(parts_.size(), false);
    for (Action* a : parts_) a->start(target);
}

bool Together::stepTo(double elapsed) {
    bool all = true;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (finished_[i]) continue;
        finished_[i] = parts_[i]->stepTo(elapsed);
        if (halted_) return true;
        all = all && finished_[i];
    }
    return all;
}

Repeat::Repeat(Action* a, long times) : Composite({a}), times_(times) {}

double Repeat::duration() const {
    if (parts_.empty()) return 0;
    // For ever has no end; a chain holding it never moves past it.
    return times_ < 0 ? 1e300 : double(times_) * parts_[0]->duration();
}

void Repeat::start(Node* target) {
    Action::start(target);
    round_ = 0;
    roundStarted_ = false;
}

bool Repeat::stepTo(double elapsed) {
    if (parts_.empty()) return true;
    Action* a = parts_[0];
    const double d = a->duration();
    while (times_ < 0 || round_ < times_) {
        if (!roundStarted_) {
            a->start(target_);
            roundStarted_ = true;
        }
        const bool done = a->stepTo(std::max(0.0, elapsed - double(round_) * d));
        if (halted_) return true;
        if (!done) return false;
        ++round_;
        roundStarted_ = false;
        // A part without duration repeated for ever runs once per frame, not endlessly.
        if (times_ < 0 && d <= kEps) return false;
    }
    return true;
}

Eased::Eased(Action* a, Curve c) : Composite({a}), curve_(c) { motion_ = dynamic_cast<Interval*>(a); }

void Eased::start(Node* target) {
    Action::start(target);
    if (!parts_.empty()) parts_[0]->start(target);
}

bool Eased::stepTo(double elapsed) {
    if (parts_.empty()) return true;
    Action* a = parts_[0];
    const double d = a->duration();
    const bool end = elapsed >= d - kEps;
    const float t = end ? 1.0f : float(elapsed / d);
    const float e = applyCurve(curve_, t);
    if (motion_) {
        motion_->update(e);  // curves may overshoot (back-out); the motion follows
        return end;
    }
    // A composite's clock is warped; it cannot go back, so the warped time is kept in range.
    const bool done = a->stepTo(end ? d : std::clamp(double(e) * d, 0.0, d));
    return end || done;
}

}  // namespace engine
