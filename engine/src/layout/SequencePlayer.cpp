#include "engine/SequencePlayer.h"

#include "PlayheadDriver.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The motion on the root that drives the current sequence; it ends when the sequence
// completes, is replaced, or the player goes away.
using SequenceDriver = PlayheadDriver<SequencePlayer>;

}  // namespace

SequencePlayer* SequencePlayer::make(Node* root, std::vector<Sequence> sequences, std::string source) {
    auto* p = engine::make<SequencePlayer>();
    p->root_ = root;
    p->sequences_ = std::move(sequences);
    p->source_ = std::move(source);
    return p;
}

SequencePlayer::~SequencePlayer() {
    // The driver may outlive us on the root (it is dropped on its next step); it must not call
    // back. The root is not touched: it may be the one being destroyed.
    if (auto* d = static_cast<SequenceDriver*>(driver_.get())) d->detach();
}

const Sequence* SequencePlayer::find(const std::string& name) const {
    for (const Sequence& s : sequences_)
        if (s.name == name) return &s;
    return nullptr;
}

bool SequencePlayer::has(const std::string& name) const { return find(name) != nullptr; }

float SequencePlayer::duration(const std::string& name) const {
    const Sequence* s = find(name);
    return s ? float(s->duration) : 0.0f;
}

// A driver dropped with its root (or by a reset of the stage) ends the sequence too.
std::string SequencePlayer::running() const { return current_ && driver_.get() ? current_->name : std::string(); }

std::vector<std::string> SequencePlayer::names() const {
    std::vector<std::string> out;
    for (const Sequence& s : sequences_) out.push_back(s.name);
    return out;
}

void SequencePlayer::setOnComplete(Counted* target, std::function<void()> fn) {
    target_.reset(target);
    hasTarget_ = target != nullptr;
    onComplete_ = std::move(fn);
}

void SequencePlayer::clearOnComplete() {
    target_.reset(nullptr);
    hasTarget_ = false;
    onComplete_ = nullptr;
}

void SequencePlayer::retireDriver() {
    auto* d = static_cast<SequenceDriver*>(driver_.get());
    driver_.reset(nullptr);
    current_ = nullptr;
    if (!d) return;
    d->detach();
    if (Node* r = root_.get()) r->stop(d);
}

void SequencePlayer::run(const std::string& name) {
    const Sequence* s = find(name);
    if (!s) {
        log("layout %s: no sequence \"%s\"", source_.c_str(), name.c_str());
        recordMiss("sequence", source_ + ":" + name);
        return;
    }
    Node* root = root_.get();
    if (!root) {
        current_ = nullptr;
        log("layout %s: sequence \"%s\" run after its root was destroyed", source_.c_str(), name.c_str());
        return;
    }
    retireDriver();
    current_ = s;
    for (const SequenceTrack& t : s->tracks) applyTrack(t, 0);
    auto* d = engine::make<SequenceDriver>(this);
    driver_.reset(d);
    root->run(d);
}

bool SequencePlayer::advance(Counted* driver, double elapsed) {
    if (driver != driver_.get() || !current_) return true;
    const Sequence* s = current_;
    const bool done = elapsed >= s->duration - 1e-9;
    const double t = done ? s->duration : elapsed;
    for (const SequenceTrack& tr : s->tracks) applyTrack(tr, t);
    if (!done) return false;

    current_ = nullptr;
    static_cast<SequenceDriver*>(driver)->detach();
    driver_.reset(nullptr);
    if (!onComplete_ || (hasTarget_ && !target_.get())) return true;
    // The handler may clear the callback, run another sequence or let go of this player.
    Ref<SequencePlayer> keepSelf(this);
    Ref<Counted> keepTarget(target_.get());
    std::function<void()> fn = onComplete_;
    fn();
    return true;
}

void SequencePlayer::driverStopped(Counted* driver) {
    if (driver != driver_.get()) return;
    static_cast<SequenceDriver*>(driver)->detach();
    driver_.reset(nullptr);
    current_ = nullptr;
}

}  // namespace engine
