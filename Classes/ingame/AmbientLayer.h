#pragma once
// The stadium's crowd layer. In the layout its children are placeholder sprites; the live copy
// has a crowd node (Ambient) at each "stadium_temp.png".
#include "engine/Layer.h"

class AmbientLayer : public engine::Layer {
public:
    static AmbientLayer* create();
    // A new layer with this one's size, scale and anchor and a crowd node, at the placeholder's
    // position and scale, for each crowd placeholder; other children are not copied.
    AmbientLayer* duplicate() const;
};
