#include "engine/Layer.h"

namespace engine {

// A solid rectangle: its colour is the node's colour and opacity.
ColorLayer* ColorLayer::make(Color4 c, Size s) {
    ColorLayer* l = new ColorLayer;
    l->init();
    l->setSize(s);
    l->from_ = l->to_ = c;
    l->setColor({c.r, c.g, c.b});
    l->setOpacity(c.a);
    l->autorelease();
    return l;
}

// A gradient's two colours carry their own alpha; the node itself starts white and opaque, so
// its colour and opacity (and motions on them) tint and fade the whole gradient.
ColorLayer* ColorLayer::gradient(Color4 from, Color4 to, Size s) {
    ColorLayer* l = make(from, s);
    l->gradient_ = true;
    l->to_ = to;
    l->setColor({255, 255, 255});
    l->setOpacity(255);
    return l;
}

}  // namespace engine
