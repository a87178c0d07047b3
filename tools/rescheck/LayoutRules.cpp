#include "LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "CheckGeometry.h"
#include "LayoutColours.h"
#include "LayoutWords.h"
#include "Lettering.h"
#include "Painter.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/SequencePlayer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using engine::Node;
using engine::Rect;
using engine::Size;

namespace {

using namespace geometry;

std::string times(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", double(v));
    return b;
}

// A picture that hides what is under it: not a clear box, a soft glow, a gradient or a highlight.
bool solid(const art::Picture& p) {
    static const std::set<std::string> see = {"gradient", "glow", "shine", "seam", "ground", "stand"};
    if (see.count(p.shape)) return false;
    return !p.colour || (*p.colour)[3] >= 128;
}

// A mark on a button's corner: at most a quarter of the button, clear of its middle half.
bool badge(const Rect& mark, const Rect& button) {
    const float w = button.size.width, h = button.size.height;
    if (mark.size.width * mark.size.height > 0.25f * w * h) return false;
    const Rect middle({button.origin.x + w / 4, button.origin.y + h / 4}, {w / 2, h / 2});
    return overlapW(mark, middle) <= 0 || overlapH(mark, middle) <= 0;
}

}  // namespace

struct LayoutRules::Seen {
    struct Item {
        const Node* node;
        std::string layout, name;
        Rect box;
    };
    std::vector<Item> buttons, texts;
    // Solid pictures and full-window shades, in drawing order with the buttons.
    struct Drawn {
        Item item;
        bool shade = false;   // a colour layer over the whole window (a pop-up's dimming)
        bool button = false;  // a button that can be pressed
        bool text = false;
        bool solid = true;  // hides what is under it
        bool idle = false;  // a button shown that cannot be pressed now
    };
    std::vector<Drawn> drawn;
    struct Panel {
        Item item;
        const Node* host;  // what stands on the panel: the panel's later siblings and their trees
        Rect body;         // inside its frame, below its title ribbon's top
        Rect ribbon;       // the title ribbon across its top (empty when untitled)
    };
    std::vector<Panel> panels;
    std::vector<PlateRules::Shown> shown;  // every picture, text, button and shade, in drawing order
    std::vector<std::string> problems;
};

LayoutRules::LayoutRules(const art::Manifest& manifest, art::Lettering* lettering)
    : lettering_(lettering),
      pixels_(lettering),
      plates_(lettering, pixels_),
      edges_(lettering, pixels_),
      marks_(manifest, lettering, pixels_) {
    for (const art::Picture& p : manifest.pictures) pictures_[p.path] = &p;
    for (const art::Sheet& s : manifest.sheets)
        for (const art::Picture& f : s.frames) pictures_[f.path] = &f;
}

bool LayoutRules::hides(const art::Picture& p) { return solid(p); }

std::string LayoutRules::layoutOf(const Node* n) {
    auto* player = dynamic_cast<const engine::SequencePlayer*>(n->userObject());
    return player ? player->source() : std::string();
}

int LayoutRules::captionPixels(const std::string& picture) {
    auto it = pictures_.find(picture);
    if (it == pictures_.end() || it->second->label.empty() || !lettering_) return 0;
    return pixels_.of(*it->second).smallestText;
}

std::vector<std::string> LayoutRules::check(const Node* root, Size window) {
    Seen seen;
    window_ = window;
    collect(root, std::string(), seen);
    const Rect screen({0, 0}, window);
    std::vector<std::string>& out = seen.problems;
    // A button with a shade drawn after it is out of play (a pop-up's dimming over its host).
    std::set<const Node*> dimmed;
    for (size_t i = 0; i < seen.drawn.size(); ++i)
        if (seen.drawn[i].button)
            for (size_t j = i + 1; j < seen.drawn.size(); ++j)
                if (seen.drawn[j].shade) {
                    dimmed.insert(seen.drawn[i].item.node);
                    break;
                }
    for (size_t i = 0; i < seen.buttons.size(); ++i) {
        const Seen::Item& a = seen.buttons[i];
        // Wholly outside, a button cannot be touched (a page slid away); across the edge it can.
        if (!inside(a.box, screen, 1) && overlapW(a.box, screen) > 0 && overlapH(a.box, screen) > 0)
            out.push_back(a.layout + ": button " + a.name + " reaches outside the " + number(window.width) + " x " +
                          number(window.height) + " window");
        for (size_t j = i + 1; j < seen.buttons.size(); ++j) {
            const Seen::Item& b = seen.buttons[j];
            if (dimmed.count(a.node) || dimmed.count(b.node)) continue;
            const float w = overlapW(a.box, b.box), h = overlapH(a.box, b.box);
            // Told as the fault of the later one (drawn on top: a pop-up over its host).
            if (w > 1 && h > 1)
                out.push_back(b.layout + ": button " + b.name + " overlaps button " + a.name +
                              (b.layout == a.layout ? "" : " of " + a.layout) + " (" + number(w) + " x " + number(h) +
                              " px)");
        }
    }
    // A text wholly outside is not seen (a page slid away); across the edge it is cut.
    for (const Seen::Item& t : seen.texts)
        if (!inside(t.box, screen, 1) && overlapW(t.box, screen) > 0 && overlapH(t.box, screen) > 0)
            out.push_back(t.layout + ": text " + t.name + " runs out of the window");
    for (const Seen::Panel& p : seen.panels) {
        auto standsOn = [&p](const Node* n) {
            for (const Node* a = n->parent(); a; a = a->parent())
                if (a == p.host) return true;
            return false;
        };
        // A text stays whole on its panel; a button may sit on the panel's rim (a close
        // button on its corner) but not beside it.
        for (const Seen::Item& t : seen.texts)
            if (standsOn(t.node) && !inside(t.box, p.item.box, 2) && overlapW(t.box, screen) > 0 &&
                overlapH(t.box, screen) > 0)
                out.push_back(t.layout + ": text " + t.name + " sticks out of the panel " + p.item.name);
        for (const Seen::Item& b : seen.buttons) {
            if (!standsOn(b.node)) continue;
            const Rect middle({b.box.origin.x + b.box.size.width / 2, b.box.origin.y + b.box.size.height / 2}, {0, 0});
            if (!inside(middle, p.item.box, 0))
                out.push_back(b.layout + ": button " + b.name + " stands beside the panel " + p.item.name);
            else if (!inside(b.box, p.body, 2))
                out.push_back(b.layout + ": button " + b.name + " lies on the frame of the panel " + p.item.name);
            else if (overlapW(b.box, p.ribbon) > 2 && overlapH(b.box, p.ribbon) > 2)
                out.push_back(b.layout + ": button " + b.name + " lies on the title of the panel " + p.item.name);
        }
    }
    // While a pop-up's panel shows, the pop-up's buttons are on it (a button beside it, over the
    // dimmed screen, belongs to nothing a player reads as one pop-up).
    for (const Seen::Item& b : seen.buttons) {
        bool ownPanel = false, onOne = false;
        const Rect middle({b.box.origin.x + b.box.size.width / 2, b.box.origin.y + b.box.size.height / 2}, {0, 0});
        for (const Seen::Panel& p : seen.panels) {
            if (p.item.layout != b.layout) continue;
            ownPanel = true;
            onOne = onOne || inside(middle, p.item.box, 0);
        }
        if (ownPanel && !onOne) out.push_back(b.layout + ": button " + b.name + " stands outside its pop-up's panel");
    }
    // A button or a text must be seen whole: nothing solid drawn over it, and a button does not
    // lie half on a solid picture under it (a board, a card, a panel's frame). A shade over the
    // whole window drawn after it puts it out of play (a pop-up's dimming).
    for (size_t i = 0; i < seen.drawn.size(); ++i) {
        const Seen::Drawn& d = seen.drawn[i];
        if (!d.button && !d.text) continue;
        const Seen::Item& b = d.item;
        bool dimmed = false;
        for (size_t j = i + 1; j < seen.drawn.size() && !dimmed; ++j) dimmed = seen.drawn[j].shade;
        if (dimmed) continue;
        // What lies under a shade drawn before it is out of play: the host under a pop-up.
        size_t first = 0;
        for (size_t j = 0; j < i; ++j)
            if (seen.drawn[j].shade) first = j + 1;
        const std::string what = d.button ? "button " : "text ";
        // A button that stands whole on a picture drawn after `j` stands on that one, not on j.
        auto standsOnLater = [&](size_t j, size_t i) {
            for (size_t k = j + 1; k < i; ++k) {
                const Seen::Drawn& m = seen.drawn[k];
                if (m.solid && !m.button && !m.text && !m.idle && inside(b.box, m.item.box, 1)) return true;
            }
            return false;
        };
        bool hidden = false;  // under a whole cover of its own layout: what stands on the cover is not over it
        for (size_t j = first; j < seen.drawn.size() && !hidden; ++j) {
            const Seen::Drawn& o = seen.drawn[j];
            if (!o.solid || (d.button && o.button) || within(b.node, o.item.node) || within(o.item.node, b.node))
                continue;
            const float w = overlapW(b.box, o.item.box), h = overlapH(b.box, o.item.box);
            if (w <= 2 || h <= 2) continue;
            const std::string of = o.item.layout == b.layout ? "" : " of " + o.item.layout;
            const std::string by = o.button ? "the button " + o.item.name : "the " + o.item.name;
            if (j > i) {
                // A mark inside a button (a tick on a box) is the button's own, and so is a small
                // badge on its corner that leaves its middle free (a count of news).
                if (d.button && inside(o.item.box, b.box, 1)) continue;
                if (d.button && badge(o.item.box, b.box)) continue;
                // A layout hides a text of its own under a whole cover on purpose (a greyed
                // button's price under its cover); a picture drawn later on the cover (a card on
                // its panel) is not over the text again.
                if (d.text && o.item.layout == b.layout && inside(b.box, o.item.box, 1)) {
                    hidden = true;
                    continue;
                }
                out.push_back(b.layout + ": " + what + b.name + " is covered by " + by + of + " (" + number(w) + " x " +
                              number(h) + " px)");
            } else if (d.button && !o.button && !o.idle && !inside(b.box, o.item.box, 1) && !standsOnLater(j, i)) {
                out.push_back(b.layout + ": button " + b.name + " lies across the edge of the " + o.item.name + of);
            }
        }
    }
    for (std::string& p : plates_.check(seen.shown)) out.push_back(std::move(p));
    for (std::string& p : edges_.check(seen.shown)) out.push_back(std::move(p));
    for (const std::string& p : marks_.check(root, window, namer_ ? namer_ : LayoutNamer(layoutOf))) out.push_back(p);
    // The wording of its texts and the colours of the answers to one question.
    const std::vector<ShownItem> items = shownItems(root, window, namer_ ? namer_ : layoutOf, pictures_);
    for (const auto& problems : {words::problemsOf(items, pictures_), colours::problemsOf(items, pictures_)})
        out.insert(out.end(), problems.begin(), problems.end());
    // A layout is often met several times (a pop-up in each of its states): one line per fault.
    std::vector<std::string> unique;
    std::set<std::string> had;
    for (const std::string& p : out)
        if (had.insert(p).second) unique.push_back(p);
    return unique;
}

void LayoutRules::collect(const Node* n, const std::string& layout, Seen& seen) {
    if (!n->visible()) return;
    // (children below zero are drawn first; collect keeps that order)
    std::string here = namer_ ? namer_(n) : layoutOf(n);
    if (here.empty()) here = layout;
    const bool shown = n->opacity() > 0;
    if (shrunk(n)) return;
    float sx = 1, sy = 1;
    worldScale(n, sx, sy);
    const float magnified = std::max(sx, sy);
    const Rect box = n->worldBoundingBox();
    auto captionCheck = [&](const std::string& picture, const std::string& what) {
        const int px = captionPixels(picture);
        if (px > 0 && float(px) * std::min(sx, sy) < kMinTextPixels - 0.01f)
            seen.problems.push_back(here + ": " + what + "'s caption is " + number(float(px) * std::min(sx, sy)) +
                                    " px, under " + number(kMinTextPixels));
    };
    if (auto* item = dynamic_cast<const engine::MenuItem*>(n)) {
        const auto* menu = dynamic_cast<const engine::Menu*>(n->parent());
        const std::string name = "\"" + item->callbackName() + "\"" +
                                 (item->tag() >= 0 ? " (tag " + std::to_string(item->tag()) + ")" : std::string());
        if (shown && box.size.width > 0 && box.size.height > 0)
            seen.shown.push_back({PlateRules::Shown::Button, n, here, "button " + name, box, nullptr, false});
        if (item->enabled() && (!menu || menu->enabled()) && box.size.width > 0 && box.size.height > 0) {
            seen.buttons.push_back({n, here, name, box});
            seen.drawn.push_back({seen.buttons.back(), false, true});
        } else if (box.size.width > 0 && box.size.height > 0 && shown) {
            seen.drawn.push_back({{n, here, "button " + name, box}, false, false, false, true, true});
        }
        const std::string picture =
            item->enabled() || item->disabledPicture().empty() ? item->normalPicture() : item->disabledPicture();
        if (shown) {
            captionCheck(picture, "button " + name);
            if (magnified > kMaxMagnification)
                seen.problems.push_back(here + ": button " + name + " is drawn at " + times(magnified) +
                                        " times its picture's pixels (blurred)");
        }
    } else if (auto* label = dynamic_cast<const engine::Label*>(n)) {
        if (shown && !label->text().empty()) {
            const std::string name = quoted(label->text());
            seen.texts.push_back({n, here, name, box});
            seen.shown.push_back({PlateRules::Shown::Text, n, here, "text " + name, box, nullptr, false});
            seen.drawn.push_back({seen.texts.back(), false, false, true, false});
            const float px = label->fontSize() * std::min(sx, sy);
            if (px < kMinTextPixels - 0.01f)
                seen.problems.push_back(here + ": text " + name + " is " + number(px) + " px, under " +
                                        number(kMinTextPixels));
            if (label->fixedSize() && (label->textSize().width > label->size().width + 0.5f ||
                                       label->textSize().height > label->size().height + 0.5f))
                seen.problems.push_back(here + ": text " + name + " needs " + number(label->textSize().width) + " x " +
                                        number(label->textSize().height) + ", its box is " +
                                        number(label->size().width) + " x " + number(label->size().height));
            // Texts are drawn at their font size and then scaled with their node.
            if (magnified > kMaxMagnification)
                seen.problems.push_back(here + ": text " + name + " is drawn at " + times(magnified) +
                                        " times its font size (blurred)");
        }
    } else if (auto* sprite = dynamic_cast<const engine::Sprite*>(n)) {
        // A frame put on by code (setFrame) is known by the frame itself.
        std::string picture = sprite->pictureName();
        if (sprite->frame())
            for (const auto& [name, entry] : pictures_)
                if (engine::FrameCache::shared().find(name) == sprite->frame()) {
                    picture = name;
                    break;
                }
        if (shown && !picture.empty()) {
            captionCheck(picture, "picture \"" + picture + "\"");
            if (magnified > kMaxMagnification)
                seen.problems.push_back(here + ": picture \"" + picture + "\" is drawn at " + times(magnified) +
                                        " times its pixels (blurred)");
            auto it = pictures_.find(picture);
            if (it != pictures_.end()) {
                const Node* up = n->parent();
                const bool onRoot = up && !(namer_ ? namer_(up) : layoutOf(up)).empty();
                seen.shown.push_back(
                    {PlateRules::Shown::Picture, n, here, "picture \"" + picture + "\"", box, it->second, onRoot});
            }
            // A pop-up's body: a panel that takes a good part of the window.
            if (it != pictures_.end() && it->second->shape == "panel" && n->parent() &&
                box.size.width * box.size.height >= 0.2f * window_.width * window_.height) {
                // The painter's parts, in the window (picture rows run down, the window's up).
                const art::PanelParts parts = art::panelParts(*it->second);
                const float left = box.origin.x, bottom = box.origin.y;
                const float right = left + box.size.width, top = bottom + box.size.height;
                const Rect body(
                    {left + parts.frame * sx, bottom + parts.frame * sy},
                    {box.size.width - 2 * parts.frame * sx, box.size.height - (2 * parts.frame + parts.bodyTop) * sy});
                const Rect ribbon({(left + right) / 2 - parts.ribbonWidth * sx / 2, top - parts.ribbonHeight * sy},
                                  {parts.ribbonWidth * sx, parts.ribbonHeight * sy});
                seen.panels.push_back({{n, here, "\"" + picture + "\"", box}, n->parent(), body, ribbon});
            }
            if (it != pictures_.end() && solid(*it->second))
                seen.drawn.push_back({{n, here, "picture \"" + picture + "\"", box}});
        }
    }
    if (dynamic_cast<const engine::ColorLayer*>(n)) {
        if (shown && box.size.width >= window_.width - 1 && box.size.height >= window_.height - 1)
            seen.drawn.push_back({{n, here, "shade", box}, true, false, false, false});
        if (shown && box.size.width >= window_.width - 1 && box.size.height >= window_.height - 1)
            seen.shown.push_back({PlateRules::Shown::Shade, n, here, "shade", box, nullptr, false});
    }
    // Drawing order: children below zero, the node, the rest.
    for (const Node* c : n->children())
        if (c->z() < 0) collect(c, here, seen);
    for (const Node* c : n->children())
        if (c->z() >= 0) collect(c, here, seen);
}
