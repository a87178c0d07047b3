#include "shell/ShellOpeners.h"

#include "engine/Layer.h"
#include "shell/HomeScreen.h"
#include "shell/MainMenu.h"
#include "shell/RateUs.h"
#include "ui/Openers.h"

namespace {

// The rate-us pop-up on the result screen (the host): above the screen's own nodes, brought in.
engine::Node* openRateUs(engine::Node* host) {
    RateUs* rate = RateUs::loadRateUs();
    if (!rate) return nullptr;
    if (host) host->add(rate, 10001);
    rate->playIn();
    return rate;
}

}  // namespace

void registerShellOpeners() {
    // A new scene with a fresh hub; the caller changes the scene with the fade it wants.
    ui::Openers::add(ui::opener::HomeScreen,
                     [](engine::Node*) -> engine::Node* { return HomeScreen::homeScreenScene(); });
    // A new level map on the player's area; the caller puts it in a scene and fades to it.
    ui::Openers::add(ui::opener::LevelMap,
                     [](engine::Node*) -> engine::Node* { return MainMenu::openOnPlayerArea(false); });
    ui::Openers::add(ui::opener::LevelMapFromHome,
                     [](engine::Node*) -> engine::Node* { return MainMenu::openOnPlayerArea(true); });
    ui::Openers::add(ui::opener::RateUs, openRateUs);
}
