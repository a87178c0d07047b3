#include "shell/ShellOpeners.h"

#include "shell/RateUs.h"
#include "ui/Openers.h"

namespace {

// The rate-us pop-up on the result screen (the host): above the screen's own nodes, brought in.
engine::Node* openRateUs(engine::Node* host) {
    RateUs* rate = RateUs::loadRateUs();
    if (!rate) return nullptr;
    if (host) host->addChild(rate, 10001);
    rate->playIn();
    return rate;
}

}  // namespace

void registerShellOpeners() {
    // The hub registers ui::opener::HomeScreen here once it is built.
    ui::Openers::add(ui::opener::RateUs, openRateUs);
}
