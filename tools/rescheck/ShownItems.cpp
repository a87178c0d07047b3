/*
 * Walks a node tree depth first and collects its buttons, texts and pictures into one list, each
 * node ahead of its children. The layout name travels down the recursion, so a node that layoutOf
 * leaves unnamed takes its nearest named ancestor's. Full-window shades are noted as positions in
 * that list, and shownItems uses them after the walk to clear pressable.
 */
#include "ShownItems.h"

#include "CheckGeometry.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using engine::Node;

namespace {

struct Walk {
    const std::function<std::string(const Node*)>& layoutOf;
    const ShownPictures& pictures;
    engine::Size window;
    std::vector<ShownItem> items;
    std::vector<size_t> shades;  // indices into `items` where a full-window shade was drawn

    void visit(const Node* n, const std::string& layout) {
        if (!n->visible()) return;
        std::string here = layoutOf(n);
        if (here.empty()) here = layout;
        if (geometry::shrunk(n)) return;
        // A fully transparent node is not listed, but its children are still visited, unlike those
        // of an invisible or shrunk node.
        const bool shown = n->opacity() > 0;
        const engine::Rect box = n->worldBoundingBox();
        ShownItem item;
        item.node = n;
        item.layout = here;
        item.box = box;
        if (auto* button = dynamic_cast<const engine::MenuItem*>(n)) {
            const auto* menu = dynamic_cast<const engine::Menu*>(n->parent());
            item.kind = ShownItem::Button;
            item.callback = button->callbackName();
            item.tag = button->tag();
            item.pressable = button->enabled() && (!menu || menu->enabled()) && box.size.width > 0;
            // The disabled picture is taken only when the button is disabled and has one.
            item.picture = button->enabled() || button->disabledPicture().empty() ? button->normalPicture()
                                                                                  : button->disabledPicture();
            if (shown) items.push_back(item);
        } else if (auto* label = dynamic_cast<const engine::Label*>(n)) {
            item.kind = ShownItem::Text;
            item.text = label->text();
            if (shown && !item.text.empty()) items.push_back(item);
        } else if (auto* sprite = dynamic_cast<const engine::Sprite*>(n)) {
            // A frame put on by code (setFrame) is known by the frame itself.
            item.picture = sprite->pictureName();
            // Frames are matched by identity against the shared cache; the first path in map order
            // wins, and with no match pictureName() stays.
            if (sprite->frame())
                for (const auto& [name, entry] : pictures)
                    if (engine::FrameCache::shared().find(name) == sprite->frame()) {
                        item.picture = name;
                        break;
                    }
            if (shown && !item.picture.empty()) items.push_back(item);
        }
        // The stored index is the count of items listed so far: with 5 listed, items 0 to 4 came
        // before the shade. The list only grows, so the last index covers the earlier shades too.
        // One point of slack lets a nearly full layer count.
        if (dynamic_cast<const engine::ColorLayer*>(n) && shown && box.size.width >= window.width - 1 &&
            box.size.height >= window.height - 1)
            shades.push_back(items.size());
        for (const Node* c : n->children())
            if (c->z() < 0) visit(c, here);
        for (const Node* c : n->children())
            if (c->z() >= 0) visit(c, here);
    }
};

}  // namespace

std::vector<ShownItem> shownItems(const Node* root, engine::Size window,
                                  const std::function<std::string(const Node*)>& layoutOf,
                                  const ShownPictures& pictures) {
    Walk walk{layoutOf, pictures, window, {}, {}};
    walk.visit(root, std::string());
    // A shade over the whole window puts every button drawn before it out of play.
    if (!walk.shades.empty())
        for (size_t i = 0; i < walk.shades.back() && i < walk.items.size(); ++i) walk.items[i].pressable = false;
    // A member of a local is not moved implicitly; without std::move the list would be copied.
    return std::move(walk.items);
}

std::string captionOf(const ShownPictures& pictures, const std::string& picture) {
    auto it = pictures.find(picture);
    return it == pictures.end() ? std::string() : it->second->label;
}
