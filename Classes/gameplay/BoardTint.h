#pragma once
// The darkening layer that the board raises over its tiles while a power-up, a tutorial message
// or a wicket-bomb explosion has the player's attention, and lowers again. The board owns this
// shape; the HUD's GridTint is it (LevelScreens::loadGridTint reads one).
#include <string>

#include "engine/Counted.h"
#include "engine/Layer.h"

class BoardTint : public engine::Layer {
public:
    // Runs a sequence of the tint: "Normal", "In" (tint up), "Out" (tint down).
    virtual void playAnimation(const std::string& name) = 0;

    // The tint's inner node, which the board moves into place over the grid (layout member
    // "gridTintNode").
    engine::Ref<engine::Node> gridTintNode;
};
