/*
 * Loads the welcome pop-up, raises the player's lives to the welcome amount as part of loading,
 * and closes it from its button or the back key.
 */
#include "economy/ZeltoPopUp.h"

#include "platform/LeanPlumVariable.h"
#include "ui/ClickSound.h"
#include "ui/HubHost.h"

const ui::Members<ZeltoPopUp> ZeltoPopUp::members = {
    {"zeltoPopUp", &ZeltoPopUp::zeltoPopUp},
    {"bgColor", &ZeltoPopUp::bgColor},
};
const ui::Callbacks<ZeltoPopUp> ZeltoPopUp::callbacks = {
    {"okClicked", &ZeltoPopUp::okClicked},
};

ZeltoPopUp* ZeltoPopUp::create() { return engine::create<ZeltoPopUp>(); }

ZeltoPopUp* ZeltoPopUp::getZeltoPopUp() {
    ZeltoPopUp* p = ui::loadLayout<ZeltoPopUp>("GameUI/ZeltoPopUp.ccbi");
    if (p) p->processLifes();
    return p;
}

void ZeltoPopUp::setScaleBasedOnDesignResolution(float scale) {
    if (zeltoPopUp) zeltoPopUp->setScale(zeltoPopUp->scale() * scale);
    if (bgColor) bgColor->setScale(bgColor->scale() * scale);
}

// Adds only the difference: 5 lives get 3 more, while 8 or more stay untouched.
void ZeltoPopUp::processLifes() {
    const int lives = LeanPlumVariable::getLifes();
    if (lives < kWelcomeLifes) LeanPlumVariable::addLifes(kWelcomeLifes - lives);
}

void ZeltoPopUp::playAnimation(const std::string& name) { runKeepingOpen(name, ui::Opens::InOrIdle, isOpen); }

void ZeltoPopUp::okClicked(engine::Counted*) {
    ui::playClickSound();
    playAnimation("Out");
}

// The hub is looked up from the parent; without one, the pop-up still closes.
void ZeltoPopUp::closeActionHandling() {
    isOpen = false;
    if (ui::HubHost* hub = ui::HubHost::of(parent())) hub->enableMenu();
    playAnimation("Out");
}
