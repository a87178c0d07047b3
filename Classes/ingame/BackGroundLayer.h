#pragma once
// The level's background: the sky and the grid frame behind the board, read from "BG/GameBG.ccbi".
// Loading it also tells the shared state where the stadium goes: right above the grid frame.
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"

class BackGroundLayer : public engine::Layer, public ui::Screen<BackGroundLayer> {
public:
    static constexpr ui::LayoutInfo layout{"BackGroundLayer", "BackGround", ui::Scale::None, nullptr};
    static const ui::Members<BackGroundLayer> members;
    static const ui::Callbacks<BackGroundLayer> callbacks;

    static BackGroundLayer* create();
    // Reads the layout, scales the grid frame and then the sky by the design scale and makes the
    // grid frame's box the stadium rectangle. Null when the layout can't be read.
    static BackGroundLayer* loadBackGroundLayer();

    // The bounding box of "m_grid" in the layer's space; empty without one.
    engine::Rect getGridBBox() const;
    // Multiplies the scale of the sky and the grid frame by `factor`.
    void setScaleBasedOnDesignResolution(int factor);

    engine::Ref<engine::ColorLayer> m_Sky;
    engine::Ref<engine::Sprite> m_grid;
};
