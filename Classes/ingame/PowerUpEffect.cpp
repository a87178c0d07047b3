/*
 * Wraps one clip that init loads and play starts; without the clip, init still succeeds and play
 * does nothing.
 */
#include "ingame/PowerUpEffect.h"

#include "gameplay/GameSharedData.h"

bool PowerUpEffect::init() {
    if (!engine::Node::init()) return false;
    animNode = engine::ClipPlayer::make("Animations/PowerUpSpawn/PowerUpSpawnAnim.sam", 1, this);
    if (animNode) {
        animNode->setScale(0.75f * GameSharedData::getSharedInstance()->designScale);
        add(animNode.get());
    }
    return true;
}

void PowerUpEffect::play() {
    if (animNode) animNode->play("Idle", false);
}
