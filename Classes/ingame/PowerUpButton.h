#pragma once
// The look of the HUD's power-up button, read from "GameUI/PowerUpBtn.ccbi": it slides in and
// out, and the end of each slide tells the HUD whether the button is in. The button that is
// pressed is the HUD layout's own (its menu "cardButton").
#include <string>

#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "ui/Screen.h"

class PowerUpButton : public engine::Node, public ui::Screen<PowerUpButton> {
public:
    static constexpr ui::LayoutInfo layout{"PowerUpButton", "PowerUpButton", ui::Scale::None, nullptr};
    static const ui::Members<PowerUpButton> members;
    static const ui::Callbacks<PowerUpButton> callbacks;

    static PowerUpButton* create();
    static PowerUpButton* loadPowerUpButton();

    // Nothing in challenge mode. "PowerUpBtn_Enter" enables the HUD's "cardButton" and ends in
    // buttonEnter, "PowerUpBtn_Exit" disables it and ends in buttonExit; any other name only plays.
    void playAnimatiom(const std::string& name);
    void buttonEnter();
    void buttonExit();

    engine::Ref<engine::Node> powerUpButtonNode;
};

// Makes the HUD's power-up button for the layout reader (registered as "PowerUpButton").
using PowerUpButtonLoader = engine::LoaderOf<PowerUpButton>;
