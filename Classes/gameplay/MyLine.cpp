#include "gameplay/MyLine.h"

#include "gameplay/GameSharedData.h"

MyLine* MyLine::create() {
    auto* line = engine::make<MyLine>();
    line->animNode = engine::ClipPlayer::make("Animations/Line/line_animation.sam", 1, line);
    if (line->animNode) {
        line->animNode->setScale(0.5f * GameSharedData::getSharedInstance()->designScale);
        line->add(line->animNode, 200);
        line->animNode->play("line_animation", true);
    }
    return line->init() ? line : nullptr;
}

bool MyLine::init() { return true; }

void MyLine::playAnimation(const std::string& section, bool loop) {
    if (animNode) animNode->play(section, loop);
}
