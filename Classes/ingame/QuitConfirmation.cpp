/*
 * Runs the answer to the quit question as a chain of timed steps. Yes books the ticket and the
 * counters at once and covers the screen, processYes then stops the music, and removeTheObject
 * finally leaves the level. `leaving` is set by the first yes and not cleared here, so it blocks
 * both buttons from then on.
 */
#include "ingame/QuitConfirmation.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "gameplay/LevelManager.h"
#include "ingame/ClickSounds.h"
#include "ingame/InGameUI.h"
#include "ingame/LevelExit.h"
#include "ingame/PauseScreen.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"

namespace {

constexpr float kLeaveDelay = 1.0f;
constexpr float kRemoveDelay = 0.1f;

}  // namespace

const ui::Members<QuitConfirmation> QuitConfirmation::members = {
    {"quitConfirmationNode", &QuitConfirmation::quitConfirmationNode},
};
const ui::Callbacks<QuitConfirmation> QuitConfirmation::callbacks = {
    {"yesClicked", &QuitConfirmation::yesClicked},
    {"noClicked", &QuitConfirmation::noClicked},
};

QuitConfirmation* QuitConfirmation::create() { return engine::create<QuitConfirmation>(); }

QuitConfirmation* QuitConfirmation::loadQuitConfirmation() {
    return ui::loadLayout<QuitConfirmation>("GameUI/PauseQuitConfirmation.ccbi");
}

void QuitConfirmation::setScaleBasedOnDesignResolution(float scale) {
    if (quitConfirmationNode) quitConfirmationNode->setScale(quitConfirmationNode->scale() * 0.5f * scale);
}

void QuitConfirmation::yesClicked(engine::Counted*) {
    // One answer per question: a second tap while the level is being left takes no second ticket.
    if (leaving) return;
    leaving = true;
    engine::log("++Consume life");
    // With no ticket left nothing is consumed, but the level is still left.
    if (LeanPlumVariable::getLifes() > 0) LeanPlumVariable::consumeLife();
    engine::log("--Consume life");

    const std::string level = std::to_string(LevelManager::getInstance()->currentLevel);
    Ostrel::logCounter("ticket_sink", Ostrel::qorid, std::to_string(engine::Settings::shared().intOf("sessID", 0)),
                       level);
    // Sent only with a non-empty qorid, unlike the ticket counter above, which is sent either way.
    if (!Ostrel::qorid.empty()) Ostrel::logCounter("game_level", Ostrel::qorid, level, "quit", "0");

    // Shown before the wait starts, so the overlay is up during the delay.
    LevelExit::showLoadingOverlay();
    scheduleOnce([this] { processYes(); }, kLeaveDelay);
}

void QuitConfirmation::processYes() {
    engine::log("Yes clicked");
    playClickSound1();
    engine::Audio::shared().stopMusic();
    scheduleOnce([this] { removeTheObject(); }, kRemoveDelay);
}

// Leaves by the HUD's own home button handler while a HUD exists, and goes straight to the level
// map otherwise.
void QuitConfirmation::removeTheObject() {
    if (InGameUI* hud = InGameUI::current())
        hud->homeButtonClicked(nullptr);
    else
        LevelExit::toLevelMap(true);
}

void QuitConfirmation::noClicked(engine::Counted*) {
    if (leaving) return;
    engine::log("No Clicked");
    playClickSound1();
    runSequence("Out", [this] { helpMenuInAfterNo(); });
}

// Looks the HUD up only once "Out" has ended; if there is none by then, no pause panel is opened.
void QuitConfirmation::helpMenuInAfterNo() {
    InGameUI* hud = InGameUI::current();
    if (hud) hud->openPopUp<PauseScreen>("Pause_Menu_In");
}
