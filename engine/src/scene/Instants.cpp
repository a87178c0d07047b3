/*
 * Runs actions that take no time: stepTo calls the subclass's fire once per start and reports done
 * at once, so a chain goes on to its next step within the same frame.
 */
#include "Instants.h"

#include "engine/Node.h"

namespace engine {

void Instant::start(Node* target) {
    Action::start(target);
    // Lets a Repeat fire the same instant again in each round.
    fired_ = false;
}

bool Instant::stepTo(double) {
    if (!fired_) {
        // Set before fire(), since the call may free this action and no member may be touched
        // afterwards.
        fired_ = true;
        fire();
    }
    return true;
}

void ShowHide::fire() { target_->setVisible(show_); }

void RemoveSelf::fire() { target_->removeFromParent(cleanup_); }

CallStep::CallStep(Counted* keepAlive, Plain fn) : keepAlive_(keepAlive), plain_(std::move(fn)) {
    if (keepAlive_) keepAlive_->retain();
}

CallStep::CallStep(Counted* keepAlive, WithNode fn) : keepAlive_(keepAlive), withNode_(std::move(fn)) {
    if (keepAlive_) keepAlive_->retain();
}

CallStep::CallStep(Counted* keepAlive, std::any value, WithValue fn)
    : keepAlive_(keepAlive), withValue_(std::move(fn)), value_(std::move(value)) {
    if (keepAlive_) keepAlive_->retain();
}

CallStep::~CallStep() {
    if (keepAlive_) keepAlive_->release();
}

void CallStep::fire() {
    if (plain_) {
        auto fn = plain_;  // the call may stop (and free) this very action
        fn();
    } else if (withNode_) {
        auto fn = withNode_;
        fn(target_);
    } else if (withValue_) {
        auto fn = withValue_;
        // fn receives a reference, so it must point to a local copy that outlives value_ if the
        // action is freed during the call.
        std::any v = value_;
        fn(target_, v);
    }
}

}  // namespace engine
