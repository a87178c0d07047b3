/*
 * Loads the rate pop-up and answers its two buttons. Both answers end the same way, with the
 * pop-up playing out and the host's menus switched back on; "sure" first stores its flag and opens
 * the store page.
 */
#include "shell/RateUs.h"

#include "engine/Audio.h"
#include "engine/Menu.h"
#include "engine/Settings.h"
#include "gameplay/GameSharedData.h"
#include "platform/AppLinks.h"
#include "platform/Inventory.h"

const ui::Members<RateUs> RateUs::members = {
    {"rateUsNode", &RateUs::rateUsNode},
    {"rateUsColorLayer", &RateUs::rateUsColorLayer},
};
const ui::Callbacks<RateUs> RateUs::callbacks = {
    {"sureClicked", &RateUs::sureClicked},
    {"laterClicked", &RateUs::laterClicked},
};

RateUs* RateUs::create() { return engine::create<RateUs>(); }

RateUs* RateUs::loadRateUs() {
    RateUs* rate = ui::loadLayout<RateUs>("GameUI/Rate_Us_UI.ccbi");
    if (rate) rate->setScaleBasedOndesignResoultion(GameSharedData::getSharedInstance()->designScale);
    return rate;
}

void RateUs::setScaleBasedOndesignResoultion(float scale) {
    // The scale is multiplied into what the layout gave, so a second call compounds: 0.5 with a
    // factor of 2 becomes 1, then 2.
    if (rateUsNode) rateUsNode->setScale(rateUsNode->scale() * scale);
    if (rateUsColorLayer) rateUsColorLayer->setScale(rateUsColorLayer->scale() * scale);
}

void RateUs::sureClicked(engine::Counted*) {
    engine::Settings& settings = engine::Settings::shared();
    settings.setBool("RateIsClicked", true);
    // Flushed before the store page opens, since the system may end the game while it is in the
    // background.
    settings.flush();
    AppLinks::open(AppLinks::gameStorePage, "the game's store page");
    playOut();
    enableHostMenus();
}

void RateUs::laterClicked(engine::Counted*) {
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ui_sounds/ui_generic_click_1.wav");
    playOut();
    enableHostMenus();
}

void RateUs::enableHostMenus() {
    engine::Node* host = parent();
    if (!host) return;
    for (const char* name : {"replayButtonMenu", "nextButtonMenu"}) {
        if (auto* menu = dynamic_cast<engine::Menu*>(host->findByName(name))) menu->setEnabled(true);
    }
}
