#pragma once
// The stadium layer of the level scene: the crowd and, over it, the batsman's layer. The layout
// ("Ambient/TopLayer.ccbi") holds placeholders; the scene shows a live copy (duplicate).
#include "engine/Layer.h"
#include "ui/Screen.h"

class AmbientLayer;
class GameObjectLayer;

class TopLayer : public engine::Layer, public ui::Screen<TopLayer> {
public:
    static constexpr ui::LayoutInfo layout{"TopLayer", "TopLayer", ui::Scale::None, nullptr};
    static const ui::Members<TopLayer> members;
    static const ui::Callbacks<TopLayer> callbacks;

    static TopLayer* create();
    // Reads the stadium layout with its three loaders ("TopLayer", "AmbientLayer",
    // "GameObjectLayer"); null when it can't be read. Its root is only copied, never shown.
    static TopLayer* readLayout();
    // A new stadium layer with this one's size and anchor, holding the live copies of the crowd
    // layer and then of the batsman's layer.
    TopLayer* duplicate() const;
    // Multiplies the scale of the crowd layer and of the batsman's layer by `factor`.
    void setScaleBasedOnDesignResolution(float factor);

    engine::Ref<AmbientLayer> m_ambientLayer;
    engine::Ref<GameObjectLayer> m_gameObjectLayer;
};
