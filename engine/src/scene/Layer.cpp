/*
 * Keeps a layer's touch and back key registrations in step with two flags and with whether the
 * layer is running. The setters record the wish and act at once only on a running layer. onEnter
 * registers whatever is enabled, and onExit undoes it while leaving the flags set, so a layer that
 * enters again is registered again.
 */
#include "engine/Layer.h"

#include "engine/Stage.h"
#include "engine/Touch.h"

namespace engine {

Layer* Layer::make() {
    Layer* l = new Layer;
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool Layer::init() {
    setSize(Stage::shared().winSize());
    setIgnoresAnchor(true);
    return true;
}

// The touch router retains a registered layer and the key router forgets a destroyed one, so
// neither calls into a freed layer.
Layer::~Layer() = default;

void Layer::setTouchEnabled(bool on) {
    // An unchanged value returns early, so repeated calls do not register the layer twice.
    if (touchEnabled_ == on) return;
    touchEnabled_ = on;
    if (!running()) return;
    if (on)
        registerTouch();
    else
        unregisterTouch();
}

void Layer::registerTouch() { TouchRouter::shared().addGroup(this); }

void Layer::unregisterTouch() {
    TouchRouter::shared().removeGroup(this);
    TouchRouter::shared().remove(this);
}

void Layer::setBackKeyEnabled(bool on) {
    if (backKey_ == on) return;
    backKey_ = on;
    // Before the layer runs, the flag alone is enough, because onEnter reads it.
    if (!running()) return;
    if (on)
        KeyRouter::shared().add(this);
    else
        KeyRouter::shared().remove(this);
}

void Layer::onEnter() {
    if (touchEnabled_) registerTouch();
    if (backKey_) KeyRouter::shared().add(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterTouch();
    if (backKey_) KeyRouter::shared().remove(this);
    Node::onExit();
}

}  // namespace engine
