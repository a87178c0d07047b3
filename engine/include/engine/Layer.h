#pragma once
// Scenes and layers. A layer fills the window, can take touches (all at once at priority 0 by
// default, or targeted by overriding registerTouch) and the back key.
#include <vector>

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* make();
    bool init() override;
};

class Layer : public Node, public TouchHandler {
public:
    static Layer* make();
    bool init() override;  // size = window, ignores its anchor
    ~Layer() override;

    void setTouchEnabled(bool on);
    bool touchEnabled() const { return touchEnabled_; }
    // Called when touches are enabled and the layer is running. Default: all-at-once handler.
    // Override to register a targeted handler: TouchRouter::shared().addTargeted(this, this, p, swallow).
    virtual void registerTouch();
    virtual void unregisterTouch();

    void setBackKeyEnabled(bool on);
    bool backKeyEnabled() const { return backKey_; }
    virtual void onBackKey() {}

    // all-at-once handlers
    virtual void touchesBegan(const std::vector<TouchPoint*>&) {}
    virtual void touchesMoved(const std::vector<TouchPoint*>&) {}
    virtual void touchesEnded(const std::vector<TouchPoint*>&) {}
    virtual void touchesCancelled(const std::vector<TouchPoint*>&) {}

    void onEnter() override;
    void onExit() override;

private:
    bool touchEnabled_ = false;
    bool backKey_ = false;
};

class ColorLayer : public Layer {
public:
    static ColorLayer* make(Color4 c, Size s);
    static ColorLayer* gradient(Color4 from, Color4 to, Size s);
    bool isGradient() const { return gradient_; }
    Color4 startColor() const { return from_; }
    Color4 endColor() const { return to_; }
    // A solid layer is drawn in the node's colour and opacity, which its start colour sets; a
    // gradient runs from the start colour at the top to the end colour at the bottom, each with
    // its own alpha, under the node's colour and opacity.
    void setStartColor(Color4 c) {
        from_ = c;
        if (!gradient_) {
            setColor({c.r, c.g, c.b});
            setOpacity(c.a);
        }
    }
    void setEndColor(Color4 c) { to_ = c; }

private:
    bool gradient_ = false;
    Color4 from_, to_;
};

}  // namespace engine
