/*
 * Plays the button's slides and keeps the HUD in step with them: the press target switches as a
 * slide starts, the HUD's in/out flag only when it ends. In challenge mode neither happens, as the
 * early return comes before both.
 */
#include "ingame/PowerUpButton.h"

#include "ingame/InGameUI.h"
#include "platform/PlayMode.h"

const ui::Members<PowerUpButton> PowerUpButton::members = {
    {"powerUpButtonNode", &PowerUpButton::powerUpButtonNode},
};
const ui::Callbacks<PowerUpButton> PowerUpButton::callbacks = {};

PowerUpButton* PowerUpButton::create() { return engine::create<PowerUpButton>(); }

PowerUpButton* PowerUpButton::loadPowerUpButton() { return ui::loadLayout<PowerUpButton>("GameUI/PowerUpBtn.ccbi"); }

void PowerUpButton::playAnimatiom(const std::string& name) {
    if (PlayMode::challenge) return;
    InGameUI* hud = InGameUI::current();
    engine::Menu* menu = hud ? hud->cardButton.get() : nullptr;
    if (name == "PowerUpBtn_Enter") {
        if (menu) menu->setEnabled(true);
        runSequence(name, [this] { buttonEnter(); });
    } else if (name == "PowerUpBtn_Exit") {
        if (menu) menu->setEnabled(false);
        runSequence(name, [this] { buttonExit(); });
    } else {
        runSequence(name);
    }
}

void PowerUpButton::buttonEnter() {
    // Looked up anew, since time has passed since the slide began; without a HUD nothing is
    // reported.
    if (InGameUI* hud = InGameUI::current()) hud->setPowerUpButtonIn(true);
}

void PowerUpButton::buttonExit() {
    if (InGameUI* hud = InGameUI::current()) hud->setPowerUpButtonIn(false);
}
