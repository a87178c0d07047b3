/*
 * Narrows the shown items to pressable buttons with a known picture, then takes each pair once and
 * drops it at the first test it fails. The cheap tests on layout, callback and boxes come before
 * the picture lookups, and the colours are measured last.
 */
#include "LayoutColours.h"

#include <cmath>

#include "Painter.h"

namespace colours {
namespace {

float middleY(const engine::Rect& r) { return r.origin.y + r.size.height / 2; }

// In one row: the middles at one height (within a quarter of the lower button's height).
bool oneRow(const engine::Rect& a, const engine::Rect& b) {
    // With heights 40 and 60 the middles may differ by up to 10.
    return std::fabs(middleY(a) - middleY(b)) <= std::min(a.size.height, b.size.height) / 4;
}

bool apart(const engine::Rect& a, const engine::Rect& b) {
    // One point of overlap is forgiven: a box ending at 100 is apart from one starting at 99.
    return a.origin.x + a.size.width <= b.origin.x + 1 || b.origin.x + b.size.width <= a.origin.x + 1;
}

float distance(const art::Rgba& a, const art::Rgba& b) {
    const float r = (a.r - b.r) * 255, g = (a.g - b.g) * 255, bl = (a.b - b.b) * 255;
    return std::sqrt(r * r + g * g + bl * bl);
}

}  // namespace

std::vector<std::string> problemsOf(const std::vector<ShownItem>& items, const ShownPictures& pictures) {
    std::vector<std::string> out;
    std::vector<const ShownItem*> buttons;
    // Keeping only buttons whose picture is in the map lets the at() calls below succeed.
    for (const ShownItem& i : items)
        if (i.kind == ShownItem::Button && i.pressable && pictures.count(i.picture)) buttons.push_back(&i);
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const ShownItem &a = *buttons[i], &b = *buttons[j];
            if (a.layout != b.layout || a.callback == b.callback || !oneRow(a.box, b.box) || !apart(a.box, b.box))
                continue;
            const art::Picture &pa = *pictures.at(a.picture), &pb = *pictures.at(b.picture);
            if (pa.label.empty() || pb.label.empty() || (pa.label == pb.label && pa.icon == pb.icon)) continue;
            bool alone = true;
            // Checked against both rows, because a third button can be level with one of the pair
            // and not the other.
            for (const ShownItem* c : buttons)
                if (c != &a && c != &b && c->layout == a.layout && (oneRow(c->box, a.box) || oneRow(c->box, b.box)))
                    alone = false;
            if (!alone) continue;
            const float d = distance(art::faceColour(pa), art::faceColour(pb));
            // Faces 0.1 apart in each channel measure about 44 and are reported; 0.2 apart gives
            // about 88 and passes.
            if (d <= kNearColour)
                out.push_back(a.layout + ": buttons \"" + a.callback + "\" and \"" + b.callback +
                              "\" side by side are one colour");
        }
    return out;
}

}  // namespace colours
