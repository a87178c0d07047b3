#pragma once
// The animation played over the board for a ball whose chain held a joker
// ("Animations/Line/Jocker_tile_GridEffect.sam"): "ball_spawn" once, then "ball_selected" once.
#include <string>

#include "engine/ClipListener.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"

class JokerTileEffect : public engine::Node, public engine::ClipListener {
public:
    static JokerTileEffect* create() { return engine::create<JokerTileEffect>(); }
    // The clip at the design scale, shown, as the child of this node.
    bool init() override;
    JokerTileEffect* loadJokerTileEffect() { return this; }
    // Shows the effect and plays "ball_spawn" once.
    void play();
    void clipSectionEnded(int clipId, const std::string& section) override;

    engine::Ref<engine::ClipPlayer> animNode;
};
