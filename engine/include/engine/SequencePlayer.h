#pragma once
// A layout's animation manager, left on the layout's root as its user object: plays the
// layout's named sequences on the nodes they animate.
//
// run(name) puts the sequence's time-0 values on at once; the rest is played by a motion on
// the root, so it follows the frame loop and pausing (or stopping the motions of) the root
// freezes (or ends) it. The sequence completes on the first frame at which its duration has
// passed (a 0 s sequence on the next frame); the completion callback set by the starter then
// runs. The callback stays set until someone clears it, and a destroyed target is never
// called. Running another sequence replaces the current one, which does not complete.
#include <functional>
#include <string>
#include <vector>

#include "engine/Counted.h"
#include "engine/Node.h"
#include "engine/Sequence.h"
#include "engine/Weak.h"

namespace engine {

class SequencePlayer : public Counted {
public:
    // `source` names the layout in messages.
    static SequencePlayer* make(Node* root, std::vector<Sequence> sequences, std::string source);
    ~SequencePlayer() override;

    // Unknown names are logged and recorded as a missing "sequence"; nothing else changes.
    void run(const std::string& name);
    bool has(const std::string& name) const;
    float duration(const std::string& name) const;  // 0 for unknown names
    // The running sequence's name; empty when none runs.
    std::string running() const;
    std::vector<std::string> names() const;

    void setOnComplete(Counted* target, std::function<void()> fn);
    void clearOnComplete();

    Node* root() const { return root_.get(); }
    const std::string& source() const { return source_; }

    // The motion that plays a sequence calls these.
    bool advance(Counted* driver, double elapsed);
    void driverStopped(Counted* driver);

private:
    const Sequence* find(const std::string& name) const;
    void retireDriver();

    Weak<Node> root_;
    std::vector<Sequence> sequences_;
    std::string source_;
    const Sequence* current_ = nullptr;
    WeakLink driver_;
    WeakLink target_;
    bool hasTarget_ = false;
    std::function<void()> onComplete_;
};

}  // namespace engine
