#include "shell/ShellOpeners.h"

#include "engine/Layer.h"
#include "shell/HomeScreen.h"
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
    ui::Openers::add(ui::opener::RateUs, openRateUs);
}
