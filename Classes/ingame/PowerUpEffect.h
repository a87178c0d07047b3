#pragma once
// The animation played over the board when a dropped power-up card takes effect
// ("Animations/PowerUpSpawn/PowerUpSpawnAnim.sam", its section "Idle").
#include <string>

#include "engine/ClipListener.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"

class PowerUpEffect : public engine::Node, public engine::ClipListener {
public:
    static PowerUpEffect* create() { return engine::create<PowerUpEffect>(); }
    // The clip at 0.75 times the design scale, as the child of this node.
    bool init() override;
    // "Idle" once.
    void play();

    engine::Ref<engine::ClipPlayer> animNode;
};
