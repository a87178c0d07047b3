#pragma once
// The darkening layer over the board, read from "GameUI/GridTint.ccbi". The board raises it above
// the tiles while a power-up, a tutorial message or a wicket-bomb explosion has the player's
// attention, and lowers it again (the board knows it as its BoardTint).
#include <string>

#include "engine/NodeLoader.h"
#include "gameplay/BoardTint.h"
#include "ui/Screen.h"

class GridTint : public BoardTint, public ui::Screen<GridTint> {
public:
    static constexpr ui::LayoutInfo layout{"GridTint", "GridTint", ui::Scale::Max, "Normal"};
    static const ui::Members<GridTint> members;
    static const ui::Callbacks<GridTint> callbacks;

    static GridTint* create();
    // Reads the layout: the tint at (0, 0), "gridTintNode" scaled by the larger design scale,
    // "Normal" played. The caller adds it.
    static GridTint* loadGridTint();

    // Multiplies the scale of "gridTintNode" by `scale`.
    void setScaleBasedOnDesignResolution(float scale);
    // Runs a sequence of the layout: "Normal", "In" (tint up), "Out" (tint down).
    void playAnimation(const std::string& name) override;

    // gridTintNode (BoardTint): the layout member "gridTintNode".
};

// Makes the board tint for the layout reader (registered as "GridTint").
using GridTintLoader = engine::LoaderOf<GridTint>;
