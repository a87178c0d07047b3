// Buttons and the menu that routes touches to them.
#include "engine/Menu.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine {
namespace {

void checkPicture(const std::string& file) {
    if (!file.empty() && !Files::shared().known(file)) recordMiss("file", file);
}

// The size of a button's picture: a cached frame's untrimmed size, else the picture file's.
Size artSize(const std::string& picture) {
    // A button without a normal picture gets an empty size.
    if (picture.empty()) return {};
    if (SpriteFrame* f = FrameCache::shared().find(picture)) return f->originalSize();
    // Loading a missing file records a miss, and make has already recorded this one through
    // checkPicture, so an unknown name stops here.
    if (!Files::shared().known(picture)) return {};
    Texture* t = TextureCache::shared().load(picture);
    return t ? t->pixelSize() : Size();
}

bool under(const MenuItem* item, Point world) { return item->worldBoundingBox().contains(world); }

}  // namespace

MenuItem* MenuItem::make(const std::string& normal, const std::string& selected, const std::string& disabled,
                         ButtonHandler handler) {
    MenuItem* m = engine::make<MenuItem>();
    m->init();
    m->normal_ = normal;
    m->selectedPic_ = selected;
    m->disabled_ = disabled;
    m->handler_ = std::move(handler);
    checkPicture(normal);
    checkPicture(selected);
    checkPicture(disabled);
    m->setSize(artSize(normal));  // a button takes the size of its picture
    return m;
}

void MenuItem::activate() {
    if (!handler_) return;
    Ref<MenuItem> keep(this);  // the handler may take the menu (and this item) off the screen
    // Runs a copy, so a handler that replaces handler_ during the call does not destroy the
    // function being run.
    ButtonHandler h = handler_;
    h(this);
}

Menu* Menu::make(std::vector<MenuItem*> items) {
    Menu* m = engine::make<Menu>();
    m->init();
    for (MenuItem* item : items) m->addItem(item);
    return m;
}

void Menu::addItem(MenuItem* item, int z, int tag) {
    if (item) add(item, z, tag);
}

MenuItem* Menu::firstItem() const {
    for (Node* n : children())
        if (auto* item = dynamic_cast<MenuItem*>(n)) return item;
    return nullptr;
}

MenuItem* Menu::itemAt(Point world) const {
    // The item drawn on top wins where items overlap.
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        // The child list is sorted by z, so walking it backwards meets the topmost child first.
        // Other kinds of node, and hidden or disabled items, are passed over and do not block an
        // item beneath them.
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->visible() && item->enabled() && under(item, world)) return item;
    }
    return nullptr;
}

void Menu::setTouchPriority(int p) {
    priority_ = p;
    TouchRouter::shared().setPriority(this, p);
}

bool Menu::touchBegan(TouchPoint* t) {
    // A set chosen_ means one touch is already being followed, so a second finger is refused until
    // the first ends or is cancelled.
    if (chosen_ || !enabled_ || !visibleInTree()) return false;
    MenuItem* item = itemAt(t->location());
    if (!item) return false;
    chosen_ = item;
    item->setSelected(true);
    return true;
}

void Menu::touchMoved(TouchPoint* t) {
    // The choice stays with the item first pressed: sliding off it clears the highlight, sliding
    // back restores it, and sliding onto another item selects nothing.
    if (chosen_) chosen_->setSelected(under(chosen_.get(), t->location()));
}

void Menu::touchEnded(TouchPoint* t) {
    if (!chosen_) return;
    Ref<MenuItem> item = chosen_;
    // Cleared before the handler runs, so if the handler removes the menu, touchCancelled in
    // onExit finds nothing to undo. The local Ref keeps the item alive meanwhile.
    chosen_.reset();
    item->setSelected(false);
    // The item may have been disabled, hidden or removed during the press, so everything is
    // checked again. Pressing A and lifting over B activates neither.
    if (enabled_ && item->enabled() && item->parent() == this && visibleInTree() && item->visible() &&
        under(item.get(), t->location())) {
        Ref<Menu> keep(this);
        item->activate();
    }
}

void Menu::touchCancelled(TouchPoint*) {
    if (!chosen_) return;
    chosen_->setSelected(false);
    chosen_.reset();
}

void Menu::onEnter() {
    Node::onEnter();
    TouchRouter::shared().addTargeted(this, this, priority_, true);
}

void Menu::onExit() {
    TouchRouter::shared().remove(this);
    // Ends a press in progress, so the item is not still highlighted when the menu is shown again.
    touchCancelled(nullptr);
    Node::onExit();
}

}  // namespace engine
