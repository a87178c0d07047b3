#pragma once
// Actions made of actions. Parts are retained by the composite. Time is handed down as an
// elapsed time measured from each part's own start, and a part's start is the exact sum of the
// durations before it, so a long chain of waits lands on the same frames as one long wait.
#include <vector>

#include "engine/Action.h"

namespace engine {

class Composite : public Action {
public:
    explicit Composite(std::vector<Action*> parts);
    ~Composite() override;
    void stopped() override;

protected:
    std::vector<Action*> parts_;
};

class Chain : public Composite {
public:
    explicit Chain(std::vector<Action*> steps);
    void start(Node* target) override;
    bool stepTo(double elapsed) override;
    double duration() const override { return total_; }

private:
    std::vector<double> offsets_;
    double total_ = 0;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

class Together : public Composite {
public:
    explicit Together(std::vector<Action*> parts);
    void start(Node* target) override;
    bool stepTo(double elapsed) override;
    double duration() const override { return longest_; }

private:
    std::vector<bool> finished_;
    double longest_ = 0;
};

// times < 0: for ever.
class Repeat : public Composite {
public:
    Repeat(Action* a, long times);
    void start(Node* target) override;
    bool stepTo(double elapsed) override;
    double duration() const override;

private:
    long times_;
    long round_ = 0;
    bool roundStarted_ = false;
};

class Eased : public Composite {
public:
    Eased(Action* a, Curve c);
    void start(Node* target) override;
    bool stepTo(double elapsed) override;
    double duration() const override { return parts_.empty() ? 0 : parts_[0]->duration(); }

private:
    Curve curve_;
    class Interval* motion_ = nullptr;  // the part, when it is a plain motion
};

}  // namespace engine
