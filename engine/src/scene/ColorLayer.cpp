#include "engine/Layer.h"

namespace engine {

// A solid or gradient rectangle; the start colour is also the node's colour and opacity.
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

ColorLayer* ColorLayer::gradient(Color4 from, Color4 to, Size s) {
    ColorLayer* l = make(from, s);
    l->gradient_ = true;
    l->to_ = to;
    return l;
}

}  // namespace engine
