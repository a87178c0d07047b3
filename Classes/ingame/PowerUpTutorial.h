#pragma once
// The pointing hand of the power-up tutorials, read from "GameUI/PowerUpTutorial.ccbi": each
// sequence shows one gesture, at the power-up button ("PowerUpBtnPointer") or from the first,
// second or third card place of the panel's page to the board ("PowerUpDragPointer_1" .. "_3");
// "Normal" rests. The layer decides nothing; the HUD and the tutorial script run its sequences.
#include "engine/Layer.h"
#include "engine/NodeLoader.h"
#include "ui/Screen.h"

class PowerUpTutorial : public engine::Layer, public ui::Screen<PowerUpTutorial> {
public:
    static constexpr ui::LayoutInfo layout{"PowerUpTutorial", "PowerUpTutorial", ui::Scale::None, nullptr};
    static const ui::Members<PowerUpTutorial> members;
    static const ui::Callbacks<PowerUpTutorial> callbacks;

    static PowerUpTutorial* create();
    // Reads the layout, puts the layer at (0, 0), scales its two groups by the design scale and
    // runs "Normal".
    static PowerUpTutorial* loadPowerUpTutorial();
    // Multiplies the scale of "m_powerUpNode" and then "handNode" by `factor`; the root keeps its own.
    void setScaleBasedOnDesignResolution(float factor);

    engine::Ref<engine::Node> m_powerUpNode;
    engine::Ref<engine::Node> handNode;
};

// Makes the power-up tutorial pointer for the layout reader (registered as "PowerUpTutorial").
using PowerUpTutorialLoader = engine::LoaderOf<PowerUpTutorial>;
