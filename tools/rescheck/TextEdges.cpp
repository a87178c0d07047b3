#include "TextEdges.h"

#include <algorithm>

#include "CheckGeometry.h"
#include "engine/Label.h"
#include "engine/Node.h"

using engine::Node;
using engine::Rect;

namespace {

using namespace geometry;

// The text's line in the window: where its letters are laid out, centred in its box.
Rect lineOf(const engine::Label& label) {
    const engine::Size box = label.size(), line = label.textSize();
    const float x0 = (box.width - line.width) / 2, y0 = (box.height - line.height) / 2;
    return windowBox(&label, x0, y0, x0 + line.width, y0 + line.height);
}

}  // namespace

std::vector<std::string> TextEdges::check(const std::vector<PlateRules::Shown>& shown) {
    using Shown = PlateRules::Shown;
    std::vector<std::string> out;
    if (!lettering_) return out;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& t = shown[i];
        const auto* label = dynamic_cast<const engine::Label*>(t.node);
        if (t.kind != Shown::Text || !label) continue;
        bool dimmed = false;
        for (size_t j = i + 1; j < shown.size() && !dimmed; ++j) dimmed = shown[j].kind == Shown::Shade;
        if (dimmed) continue;
        const Rect line = lineOf(*label);
        for (size_t j = i; j-- > 0;) {
            const Shown& p = shown[j];
            if (p.kind == Shown::Shade) break;
            if (p.kind != Shown::Picture || !p.picture || !PlateRules::isPlate(*p.picture) || within(p.node, t.node))
                continue;
            // The plate's outline, in the window: a rounded corner is the plate's.
            const Rect plate = pixels_.drawnPart(*p.picture, p.box, opacityOf(p.node));
            // Beside this plate (or brushing its rim), the text stands on what lies under it.
            if (overlapW(line, plate) <= kRim || overlapH(line, plate) <= kRim) continue;
            if (!inside(line, plate, kRim)) {
                const std::string of = p.layout == t.layout ? ""
                                       : p.layout.empty()   ? " (drawn by code)"
                                                            : " of " + p.layout;
                out.push_back(t.layout + ": " + t.name + " lies across the edge of the plate " +
                              p.name.substr(p.name.find('"')) + of);
            }
            break;
        }
    }
    return out;
}
