/*
 * Shows a looping line clip as a child node and lets callers switch its section.
 */
#include "gameplay/MyLine.h"

#include "gameplay/GameSharedData.h"

MyLine* MyLine::create() { return engine::create<MyLine>(); }

bool MyLine::init() {
    animNode = engine::ClipPlayer::make("Animations/Line/line_animation.sam", 1, this);
    if (animNode) {
        animNode->setScale(0.5f * GameSharedData::getSharedInstance()->designScale);
        add(animNode, 200);
        animNode->play("line_animation", true);
    }
    // True even without the clip: the link then exists but draws nothing, and playAnimation does
    // nothing.
    return true;
}

void MyLine::playAnimation(const std::string& section, bool loop) {
    if (animNode) animNode->play(section, loop);
}
