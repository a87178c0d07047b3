/*
 * Lets one finger drag a container node within a view of fixed size. The scroll offset is the
 * container's own position, so there is no second copy to keep in step. touchBegan notes the
 * starting point and offset, moves apply the whole drag to that start, and both ending and
 * cancelling pass through touchCancelled, which brings an overshot container back into range.
 */
#include <algorithm>
#include <cmath>

#include "engine/Widgets.h"

namespace engine {
namespace {

// The range of one axis of the offset: content longer than the view scrolls between
// view - content and 0; shorter content stays at `fitted`.
float clampAxis(float v, float view, float content, float fitted) {
    if (content <= view) return fitted;
    // A view of 100 over content of 250 allows -150 to 0.
    return std::clamp(v, view - content, 0.0f);
}

}  // namespace

ScrollView* ScrollView::make(Size view, Node* container) {
    ScrollView* s = engine::make<ScrollView>();
    s->init();
    s->view_ = view;
    s->setSize(view);
    s->container_ = container ? container : Node::make();
    // Only a container made here gets this anchor; one passed in keeps its own.
    if (!container) s->container_->setAnchor({0, 0});
    // A reference of its own besides the tree's, released in the destructor, so container_ stays
    // valid even if the node is taken out of the tree.
    s->container_->retain();
    s->add(s->container_);
    s->setTouchEnabled(true);
    return s;
}

ScrollView::~ScrollView() {
    if (container_) container_->release();
}

void ScrollView::setContentSize(Size s) {
    if (container_) container_->setSize(s);
}

Size ScrollView::contentSize() const { return container_ ? container_->size() : Size(); }

Point ScrollView::contentOffset() const { return container_ ? container_->position() : Point(); }

Point ScrollView::clamped(Point p) const {
    const Size c = contentSize();
    // Short content rests at the left and the top: a height of 60 in a view of 100 sits at y 40.
    return {clampAxis(p.x, view_.width, c.width, 0), clampAxis(p.y, view_.height, c.height, view_.height - c.height)};
}

void ScrollView::setContentOffset(Point p, bool animated) {
    (void)animated;  // offsets are set at once
    if (!container_) return;
    // With bounce on, an offset past the ends is accepted; the end of a drag pulls it back.
    container_->setPosition(bounce_ ? p : clamped(p));
    if (delegate_) delegate_->scrolled(this);
}

void ScrollView::setTouchPriority(int p) {
    // Stored even when not registered, for registerTouch to use later.
    priority_ = p;
    if (TouchRouter::shared().has(this)) TouchRouter::shared().setPriority(this, p);
}

void ScrollView::registerTouch() { TouchRouter::shared().addTargeted(this, this, priority_, true); }

void ScrollView::unregisterTouch() {
    // Ends a running drag first, or touchId_ would stay taken and touchBegan would refuse new
    // touches. The argument is unused, so null will do.
    touchCancelled(nullptr);
    TouchRouter::shared().remove(this);
}

bool ScrollView::touchBegan(TouchPoint* t) {
    // A second finger is refused while one is dragging.
    if (touchId_ >= 0 || !visibleInTree()) return false;
    const Point a = toWorld({0, 0}), b = toWorld({view_.width, view_.height});
    // A negative scale can swap the two corners, so the smaller coordinate and the absolute size
    // are taken.
    const Rect box(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    if (!box.contains(t->location())) return false;
    touchId_ = t->id();
    touchStart_ = t->location();
    offsetStart_ = contentOffset();
    dragging_ = true;
    return true;
}

void ScrollView::touchMoved(TouchPoint* t) {
    if (t->id() != touchId_) return;
    Point d = t->location() - touchStart_;
    if (dir_ == Vertical) d.x = 0;
    if (dir_ == Horizontal) d.y = 0;
    setContentOffset(offsetStart_ + d);
}

void ScrollView::touchEnded(TouchPoint* t) {
    if (t->id() != touchId_) return;
    touchCancelled(t);
}

void ScrollView::touchCancelled(TouchPoint*) {
    if (touchId_ < 0) return;
    touchId_ = -1;
    dragging_ = false;
    // Springs back into range after a drag past the ends.
    if (container_ && bounce_ && clamped(contentOffset()) != contentOffset()) {
        container_->setPosition(clamped(contentOffset()));
        if (delegate_) delegate_->scrolled(this);
    }
}

}  // namespace engine
