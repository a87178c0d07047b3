/*
 * Builds the live crowd layer from the layout's one, putting an Ambient node in place of each
 * matching placeholder.
 */
#include "ingame/AmbientLayer.h"

#include "ingame/Ambient.h"
#include "ingame/StadiumPlaceholder.h"

AmbientLayer* AmbientLayer::create() { return engine::create<AmbientLayer>(); }

AmbientLayer* AmbientLayer::duplicate() const {
    AmbientLayer* copy = create();
    if (!copy) return nullptr;
    copyLayerFrame(this, copy);
    for (engine::Node* child : children()) {
        if (placeholderFileOf(child) != "stadium_temp.png") continue;
        Ambient* crowd = Ambient::create();
        // A crowd that can't be made is skipped and the rest of the copy goes on.
        if (!crowd) continue;
        crowd->setPosition(child->position());
        crowd->setScaleX(child->scaleX());
        crowd->setScaleY(child->scaleY());
        copy->add(crowd);
    }
    return copy;
}
