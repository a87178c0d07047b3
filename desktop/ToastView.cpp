/*
 * Builds a box with a centred label once per text and view size, keeps it in node_, and draws that
 * same node on later frames.
 */
#include "ToastView.h"

#include <algorithm>

#include "engine/Fonts.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"

void ToastView::draw(engine::Renderer& r, const std::string& text, engine::Size view) {
    if (text.empty()) return;
    if (!node_ || text != text_ || view != view_) {
        text_ = text;
        view_ = view;
        // The smaller ratio keeps the toast in proportion: a 320 x 480 view gives 0.5 and 13-point
        // text, a 1280 x 960 view gives 1.
        const float unit = std::min(view.width / 640, view.height / 960);  // the design's 640 x 960
        engine::Label* label = engine::Label::make(text, engine::Fonts::fallbackFile(), 26 * unit);
        const engine::Size t = label->size();
        const float pad = 18 * unit;
        engine::ColorLayer* box =
            engine::ColorLayer::make({20, 20, 20, 220}, engine::Size(t.width + 2 * pad, t.height + pad));
        box->setPosition((view.width - box->size().width) / 2, 110 * unit);
        label->setPosition(box->size().width / 2, box->size().height / 2);
        box->add(label);
        node_ = box;
    }
    r.drawTree(node_.get());
}
