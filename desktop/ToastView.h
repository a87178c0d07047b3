#pragma once
// Toasts in the window: the message the Java side is showing, white on a dark box near the
// bottom of the view, drawn over the frame (the renderer's overlay) and never part of the scene.
#include <string>

#include "engine/Counted.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class Renderer;
}

class ToastView {
public:
    // Draws `text` (nothing when empty) over the view of `view` points.
    void draw(engine::Renderer& r, const std::string& text, engine::Size view);
    // The node drawn for the text last shown (null before the first toast).
    engine::Node* node() const { return node_.get(); }

private:
    engine::Ref<engine::Node> node_;
    std::string text_;
    engine::Size view_;
};
