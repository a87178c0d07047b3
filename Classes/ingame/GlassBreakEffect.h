#pragma once
// The HUD's glass crack over the whole screen, read from "GameUI/GlassBreakEffect.ccbi": "Normal"
// (no crack) and "Crack" (the screen cracks; run on some of the batsman's late cuts).
#include "engine/Layer.h"
#include "ui/Screen.h"

class GlassBreakEffect : public engine::Layer, public ui::Screen<GlassBreakEffect> {
public:
    static constexpr ui::LayoutInfo layout{"GlassBreakEffect", "GlassBreakEffect", ui::Scale::Design, nullptr};
    static const ui::Members<GlassBreakEffect> members;
    static const ui::Callbacks<GlassBreakEffect> callbacks;

    static GlassBreakEffect* create();
    // Reads the layout and scales "rootNode" by the design scale; runs no sequence (the HUD runs
    // "Normal"). Null when the layout can't be read.
    static GlassBreakEffect* loadGlassEffect();
    // Multiplies the scale of "rootNode" by `scale`.
    void setScaleBasedOnDesignResolution(float scale);

    engine::Ref<engine::Node> rootNode;
};
