/*
 * Writes the touches and back keys that test nodes receive as lines of text into a log owned by
 * the test, so a whole delivery order can be compared as one vector. TouchProbe serves the router
 * as both handler and owner, while ProbeLayer takes grouped touches and the back key. The log is
 * set by make() and used unchecked, so it must outlive every delivery. Optional callbacks run
 * after the line is written, which lets a test remove nodes or forward touches in the middle of a
 * delivery.
 */
#pragma once
// Touch handlers and layers that write what they receive into a shared log.
#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Touch.h"

namespace probes {

using Log = std::vector<std::string>;

// A node that is its own targeted handler.
class TouchProbe : public engine::Node, public engine::TouchHandler {
public:
    // With claims false the probe logs the start of a touch and then declines it. The caller must
    // add, register or hold the result before the release pool lets it go.
    static TouchProbe* make(std::string name, Log* log, bool claims = true) {
        TouchProbe* p = engine::make<TouchProbe>();
        p->init();
        p->name_ = std::move(name);
        p->log_ = log;
        p->claims_ = claims;
        return p;
    }
    ~TouchProbe() override {
        // The flag lives in the test, so it can be read once the probe is gone.
        if (destroyed) *destroyed = true;
    }
    bool touchBegan(engine::TouchPoint* t) override {
        log_->push_back(name_ + " began");
        last = t->location();
        lastView = t->viewLocation();
        if (onBegan) onBegan(t);
        return claims_;
    }
    void touchMoved(engine::TouchPoint* t) override {
        log_->push_back(name_ + " moved");
        last = t->location();
    }
    void touchEnded(engine::TouchPoint* t) override {
        log_->push_back(name_ + " ended");
        last = t->location();
        if (onEnded) onEnded(t);
    }
    void touchCancelled(engine::TouchPoint*) override { log_->push_back(name_ + " cancelled"); }

    std::function<void(engine::TouchPoint*)> onBegan, onEnded;
    engine::Point last, lastView;
    bool* destroyed = nullptr;

private:
    std::string name_;
    Log* log_ = nullptr;
    bool claims_ = true;
};

// A layer that takes touches all at once and hears the back key.
class ProbeLayer : public engine::Layer {
public:
    static ProbeLayer* make(std::string name, Log* log) {
        ProbeLayer* l = engine::make<ProbeLayer>();
        l->init();
        l->name_ = std::move(name);
        l->log_ = log;
        return l;
    }
    void touchesBegan(const std::vector<engine::TouchPoint*>& ts) override { note("began", ts); }
    void touchesMoved(const std::vector<engine::TouchPoint*>& ts) override { note("moved", ts); }
    void touchesEnded(const std::vector<engine::TouchPoint*>& ts) override { note("ended", ts); }
    void touchesCancelled(const std::vector<engine::TouchPoint*>& ts) override { note("cancelled", ts); }
    void onBackKey() override {
        log_->push_back(name_ + " back");
        if (onBack) onBack();
    }
    std::function<void()> onBack;

private:
    // The count is per call: two touches in one call give "x2", in two calls "x1" twice.
    void note(const char* what, const std::vector<engine::TouchPoint*>& ts) {
        log_->push_back(name_ + " " + what + " x" + std::to_string(ts.size()));
    }
    std::string name_;
    Log* log_ = nullptr;
};

}  // namespace probes
