#pragma once
// Actions without duration: they act once, on their first step.
#include <any>
#include <functional>

#include "engine/Action.h"

namespace engine {

class Instant : public Action {
public:
    void start(Node* target) override;
    bool stepTo(double elapsed) override;
    virtual void fire() = 0;

private:
    bool fired_ = false;
};

class ShowHide : public Instant {
public:
    explicit ShowHide(bool show) : show_(show) {}
    void fire() override;

private:
    bool show_;
};

class RemoveSelf : public Instant {
public:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    void fire() override;

private:
    bool cleanup_;
};

// The three call forms. `keepAlive` is retained for the life of the action.
class CallStep : public Instant {
public:
    using Plain = std::function<void()>;
    using WithNode = std::function<void(Node*)>;
    using WithValue = std::function<void(Node*, const std::any&)>;
    CallStep(Counted* keepAlive, Plain fn);
    CallStep(Counted* keepAlive, WithNode fn);
    CallStep(Counted* keepAlive, std::any value, WithValue fn);
    ~CallStep() override;
    void fire() override;

private:
    Counted* keepAlive_;
    Plain plain_;
    WithNode withNode_;
    WithValue withValue_;
    std::any value_;
};

}  // namespace engine
