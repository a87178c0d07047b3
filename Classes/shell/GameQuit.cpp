/*
 * Binds the quit pop-up's node and its two buttons to the layout names and carries out the answer.
 * Both answers clear isOpen, the flag the hub sets before opening the pop-up and tests to keep a
 * second press from opening it again.
 */
#include "shell/GameQuit.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Stage.h"

const ui::Members<GameQuit> GameQuit::members = {
    {"quitConfirmationNode", &GameQuit::quitConfirmationNode},
};
const ui::Callbacks<GameQuit> GameQuit::callbacks = {
    {"yesClicked", &GameQuit::yesClicked},
    {"noClicked", &GameQuit::noClicked},
};

GameQuit* GameQuit::create() { return engine::create<GameQuit>(); }

GameQuit* GameQuit::loadQuitConfirmation() {
    GameQuit* quit = ui::loadLayout<GameQuit>("GameUI/GameQuitConfirmation.ccbi");
    if (quit) quit->isOpen = false;
    return quit;
}

void GameQuit::setScaleBasedOnDesignResolution(float scale) {
    // Multiplies the scale the layout gave: 1.0 with a `scale` of 1.5 ends at 0.75, and a second
    // call would shrink it again.
    if (quitConfirmationNode) quitConfirmationNode->setScale(quitConfirmationNode->scale() * 0.5f * scale);
}

void GameQuit::yesClicked(engine::Counted*) {
    engine::log("+GameQuit::yesClicked");
    isOpen = false;
    engine::Audio::shared().stopMusic();
    engine::Audio::shared().stopAllEffects();
    engine::Stage::shared().end();
    engine::log("-GameQuit::yesClicked");
}

void GameQuit::noClicked(engine::Counted*) {
    isOpen = false;
    playOut();
}
