#include "TextMarks.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "CheckGeometry.h"
#include "LayoutRules.h"
#include "Lettering.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using engine::Node;
using engine::Rect;
using engine::Size;

namespace {

using namespace geometry;

// " (w x h px)" of what two boxes have in common.
std::string common(const Rect& a, const Rect& b) {
    return " (" + number(overlapW(a, b)) + " x " + number(overlapH(a, b)) + " px)";
}

}  // namespace

struct TextMarks::Shown {
    enum Kind { Text, Picture, Shade } kind = Picture;
    const Node* node = nullptr;
    std::string layout, name;
    Rect box;
    const art::Picture* picture = nullptr;
    float opacity = 1;                               // the node's own
    std::vector<Rect> captions;                      // in the window
    const PicturePixels::Pixels* painted = nullptr;  // a picture's pixels and marks
};

// Whether the picture hides `r` (in the window): nearly all its pixels there opaque, its node's
// opacity too. A picture without marks is not painted: it hides as its manifest entry says.
bool TextMarks::hidesUnder(const Shown& p, const Rect& r) const {
    if (p.opacity < kOpaque) return false;
    if (!p.painted || p.painted->a.empty()) return LayoutRules::hides(*p.picture);
    const int W = p.picture->width, H = p.picture->height;
    const float kx = p.box.size.width / float(W), ky = p.box.size.height / float(H);
    const float top = p.box.origin.y + p.box.size.height;
    const int x0 = std::max(0, int((r.origin.x - p.box.origin.x) / kx));
    const int x1 = std::min(W, int((r.origin.x + r.size.width - p.box.origin.x) / kx));
    const int y0 = std::max(0, int((top - r.origin.y - r.size.height) / ky));
    const int y1 = std::min(H, int((top - r.origin.y) / ky));
    int opaque = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            ++all;
            if (uint8_t(p.painted->a[size_t(y * W + x)] * 255 + 0.5f) >= uint8_t(kOpaque * 255)) ++opaque;
        }
    return all > 0 && float(opaque) >= 0.95f * float(all);
}

// Whether the picture's icon covers enough of `r` (in the window), and where (in the window).
// The picture's box maps linearly onto its pixels.
bool TextMarks::onIcon(const Shown& p, const Rect& r, Rect& where) const {
    if (!p.painted || p.painted->marks.iconInk.empty()) return false;
    const int W = p.picture->width, H = p.picture->height;
    const float kx = p.box.size.width / float(W), ky = p.box.size.height / float(H);
    const float top = p.box.origin.y + p.box.size.height;
    const int x0 = std::max(0, int(std::floor((r.origin.x - p.box.origin.x) / kx)));
    const int x1 = std::min(W, int(std::ceil((r.origin.x + r.size.width - p.box.origin.x) / kx)));
    const int y0 = std::max(0, int(std::floor((top - r.origin.y - r.size.height) / ky)));
    const int y1 = std::min(H, int(std::ceil((top - r.origin.y) / ky)));
    int count = 0, ix0 = W, ix1 = -1, iy0 = H, iy1 = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (p.painted->marks.iconInk[size_t(y * W + x)]) {
                ++count;
                ix0 = std::min(ix0, x);
                ix1 = std::max(ix1, x);
                iy0 = std::min(iy0, y);
                iy1 = std::max(iy1, y);
            }
    const float area = float(count) * kx * ky;
    if (area < std::max(kIconPixels, kIconShare * r.size.width * r.size.height)) return false;
    where = Rect({p.box.origin.x + float(ix0) * kx, top - float(iy1 + 1) * ky},
                 {float(ix1 - ix0 + 1) * kx, float(iy1 - iy0 + 1) * ky});
    return true;
}

TextMarks::TextMarks(const art::Manifest& manifest, art::Lettering* lettering, PicturePixels& pixels)
    : lettering_(lettering), pixels_(pixels) {
    for (const art::Picture& p : manifest.pictures) pictures_[p.path] = &p;
    for (const art::Sheet& s : manifest.sheets)
        for (const art::Picture& f : s.frames) pictures_[f.path] = &f;
}

void TextMarks::collect(const Node* n, const std::string& layout, const Namer& layoutOf, std::vector<Shown>& out) {
    if (!n->visible()) return;
    std::string here = layoutOf ? layoutOf(n) : std::string();
    if (here.empty()) here = layout;
    if (shrunk(n)) return;  // not seen, nor anything on it
    for (const Node* c : n->children())
        if (c->z() < 0) collect(c, here, layoutOf, out);
    const bool shown = n->opacity() > 0;
    const Rect box = n->worldBoundingBox();
    std::string picture;
    if (auto* item = dynamic_cast<const engine::MenuItem*>(n)) {
        picture = item->enabled() || item->disabledPicture().empty() ? item->normalPicture() : item->disabledPicture();
    } else if (auto* sprite = dynamic_cast<const engine::Sprite*>(n)) {
        // A frame put on by code (setFrame) is known by the frame itself.
        picture = sprite->pictureName();
        if (sprite->frame())
            for (const auto& [name, entry] : pictures_)
                if (engine::FrameCache::shared().find(name) == sprite->frame()) {
                    picture = name;
                    break;
                }
    } else if (auto* label = dynamic_cast<const engine::Label*>(n)) {
        if (shown && !label->text().empty()) {
            Shown t;
            t.kind = Shown::Text;
            t.node = n;
            t.layout = here;
            t.name = "text " + quoted(label->text());
            t.box = box;
            out.push_back(t);
        }
    } else if (dynamic_cast<const engine::ColorLayer*>(n)) {
        if (shown && box.size.width >= window_.width - 1 && box.size.height >= window_.height - 1) {
            Shown s;
            s.kind = Shown::Shade;
            s.node = n;
            out.push_back(s);
        }
    }
    auto entry = picture.empty() ? pictures_.end() : pictures_.find(picture);
    if (shown && entry != pictures_.end() && box.size.width > 0 && box.size.height > 0) {
        const art::Picture& p = *entry->second;
        Shown s;
        s.node = n;
        s.layout = here;
        s.name = "picture \"" + picture + "\"";
        s.box = box;
        s.picture = &p;
        s.opacity = n->opacity() / 255.0f;
        // The picture's pixels (y down) onto the node's content, in the window.
        const Size size = n->size();
        auto toWindow = [&](const art::Box& b) {
            const float kx = size.width / float(p.width), ky = size.height / float(p.height);
            return windowBox(n, b.x * kx, size.height - b.y * ky, (b.x + b.w) * kx, size.height - (b.y + b.h) * ky);
        };
        if (!p.icon.empty() || !p.label.empty()) {
            s.painted = &pixels_.of(p);
            for (const art::Box& b : s.painted->marks.captions) s.captions.push_back(toWindow(b));
        }
        out.push_back(s);
    }
    for (const Node* c : n->children())
        if (c->z() >= 0) collect(c, here, layoutOf, out);
}

std::vector<std::string> TextMarks::check(const Node* root, Size window, const Namer& layoutOf) {
    window_ = window;
    std::vector<Shown> shown;
    if (lettering_) collect(root, std::string(), layoutOf, shown);
    std::vector<std::string> out;
    auto of = [](const Shown& a, const Shown& b) {
        return a.layout == b.layout || a.layout.empty() ? std::string() : " of " + a.layout;
    };
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& t = shown[i];
        if (t.kind == Shown::Shade || (t.kind == Shown::Picture && t.captions.empty())) continue;
        // Out of play under a later shade; weighed only against what is drawn after the last
        // shade before it.
        bool dimmed = false;
        size_t first = 0;
        for (size_t j = 0; j < shown.size(); ++j)
            if (shown[j].kind == Shown::Shade) {
                if (j > i) dimmed = true;
                if (j < i) first = j + 1;
            }
        if (dimmed) continue;
        if (t.kind == Shown::Text) {
            for (size_t j = first; j < shown.size(); ++j) {
                const Shown& p = shown[j];
                if (j == i || p.kind != Shown::Picture || !meets(t.box, p.box)) continue;
                // It stands on the pictures of its own layout (a pop-up's text over its host
                // is the panel and shade rules' matter).
                if (j < i && p.layout != t.layout) continue;
                if (j > i && (within(t.node, p.node) || within(p.node, t.node) || LayoutRules::hides(*p.picture)))
                    continue;  // (a solid picture over it is the covered-by rule's)
                const char* mark = nullptr;
                Rect on;
                for (const Rect& c : p.captions)
                    if (meets(t.box, c)) mark = "caption", on = c;
                if (onIcon(p, t.box, on)) mark = "icon";
                if (!mark) continue;
                out.push_back(t.layout + ": " + t.name + (j < i ? " lies on the " : " is covered by the ") + mark +
                              " of the " + p.name + of(p, t) + common(t.box, on));
            }
            continue;
        }
        // A caption: what is drawn over it.
        for (size_t k = 0; k < t.captions.size(); ++k) {
            const Rect& c = t.captions[k];
            const std::string caption = t.layout + ": the caption " + quoted(t.picture->label) + " of the " + t.name;
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Shown& p = shown[j];
                if (p.kind != Shown::Picture || !meets(c, p.box)) continue;
                if (LayoutRules::hides(*p.picture)) {
                    // A layout hides a caption of its own under a whole cover on purpose (a
                    // greyed button's cover), when the cover does hide it; through a see-through
                    // cover its icon and caption are what is read.
                    const bool cover = p.layout == t.layout && inside(c, p.box, 1);
                    if (cover && hidesUnder(p, c)) continue;
                    if (!cover) {
                        out.push_back(caption + " is covered by the " + p.name + of(p, t) + common(c, p.box));
                        continue;
                    }
                }
                const char* mark = nullptr;
                Rect on;
                for (const Rect& m : p.captions)
                    if (meets(c, m)) mark = "caption", on = m;
                if (onIcon(p, c, on)) mark = "icon";
                if (mark)
                    out.push_back(caption + " is covered by the " + mark + " of the " + p.name + of(p, t) +
                                  common(c, on));
            }
        }
    }
    // One line per fault (the first place it was seen).
    std::vector<std::string> unique;
    std::set<std::string> had;
    for (const std::string& p : out)
        if (had.insert(p.substr(0, p.rfind(" ("))).second) unique.push_back(p);
    return unique;
}
