/*
 * Starts the looping crowd clip when the node is created. If the clip can't be read, init still
 * succeeds and the node simply stays empty.
 */
#include "ingame/Ambient.h"

#include "engine/Log.h"

Ambient* Ambient::create() { return engine::create<Ambient>(); }

bool Ambient::init() {
    animationNode = engine::ClipPlayer::make("Animations/Ambient/International_stadium.sam", 1, nullptr);
    if (!animationNode) {
        engine::log("Ambient: no crowd animation; the stand stays empty");
        return true;
    }
    animationNode->setVisible(true);
    add(animationNode);
    animationNode->play("International_stadium", true);
    animationNode->setAnchor({0, 0});
    return true;
}

void Ambient::playAnimation(const std::string&, bool) {}
