/*
 * Plays a two-section clip: play starts "ball_spawn", and the section-ended callback, heard
 * because init passes this node to the clip, moves on to "ball_selected".
 */
#include "ingame/JokerTileEffect.h"

#include "gameplay/GameSharedData.h"

bool JokerTileEffect::init() {
    if (!engine::Node::init()) return false;
    animNode = engine::ClipPlayer::make("Animations/Line/Jocker_tile_GridEffect.sam", 1, this);
    if (animNode) {
        animNode->setVisible(true);
        animNode->setScale(1.0f * GameSharedData::getSharedInstance()->designScale);
        add(animNode.get());
    }
    return true;
}

void JokerTileEffect::play() {
    setVisible(true);
    if (animNode) animNode->play("ball_spawn", false);
}

void JokerTileEffect::clipSectionEnded(int, const std::string& section) {
    // The name check ends the chain: when "ball_selected" ends, nothing more is started.
    if (section == "ball_spawn" && animNode) animNode->play("ball_selected", false);
}
