/*
 * Runs the pause pop-up from its layout: loadPauseScreen binds the nodes, makes the sliders and
 * fills them from the stored settings. Most buttons play a sequence and then go on either when it
 * ends or after a short wait, which is how the pause and help panels swap places. Resuming puts
 * the board back to playing and tells the HUD, while quitting opens the confirmation pop-up over
 * the level. Retrying tears the level down and starts it again, or goes to the level map when no
 * lives are left. The board, the HUD and the level are reached through their current instances, so
 * the board and HUD are checked for null at each use.
 */
#include "ingame/PauseScreen.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelMapFlags.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/ClickSounds.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/LevelExit.h"
#include "ingame/ObjectiveLines.h"
#include "ingame/QuitConfirmation.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "ui/Openers.h"

namespace {

constexpr const char* kMusicKey = "musicLevel";
constexpr const char* kSoundKey = "soundLevel";
constexpr float kDefaultVolume = 0.75f;
// The tags are how valueChanged tells the two sliders apart, since both report to the same
// handler.
constexpr int kMusicTag = 1;
constexpr int kSoundTag = 2;
constexpr float kPanelDelay = 0.02f;
constexpr float kConfirmationDelay = 0.5f;
constexpr float kMapDelay = 0.2f;

void show(engine::Node* n, bool visible) {
    if (n) n->setVisible(visible);
}

void scaleBy(engine::Node* n, float f) {
    if (n) n->setScale(n->scale() * f);
}

void logNextButton() {
    engine::log("++ Next button clicked ");
    engine::log("Current level id %d ", LevelManager::getInstance()->currentLevel);
}

}  // namespace

// The keys are the names used in the layout, so renaming one here must go with the same change
// there. The two sliders are not listed because placeUIElements makes them.
const ui::Members<PauseScreen> PauseScreen::members = {
    {"colorLayer", &PauseScreen::colorLayer},
    {"pausePopUpNode", &PauseScreen::pausePopUpNode},
    {"helpPopUpNode", &PauseScreen::helpPopUpNode},
    {"track1", &PauseScreen::track1},
    {"track2", &PauseScreen::track2},
    {"label1", &PauseScreen::label1},
    {"label2", &PauseScreen::label2},
    {"objective1True", &PauseScreen::objective1True},
    {"objective1False", &PauseScreen::objective1False},
    {"objective2True", &PauseScreen::objective2True},
    {"objective2False", &PauseScreen::objective2False},
    {"levelCount", &PauseScreen::levelCount},
};
const ui::Callbacks<PauseScreen> PauseScreen::callbacks = {
    {"resumeButtonClicked", &PauseScreen::resumeButtonClicked},
    {"helpButtonClicked", &PauseScreen::helpButtonClicked},
    {"helpBackButtonClicked", &PauseScreen::helpBackButtonClicked},
    {"helpResumeClicked", &PauseScreen::helpResumeClicked},
    {"quitButtonClicked", &PauseScreen::quitButtonClicked},
    {"retryClicked", &PauseScreen::retryClicked},
};

PauseScreen* PauseScreen::create() { return engine::create<PauseScreen>(); }

bool PauseScreen::init() {
    if (!Layer::init()) return false;
    isSettingSliders = false;
    return true;
}

PauseScreen* PauseScreen::loadPauseScreen() {
    engine::log("++Loading pauseScreen");
    PauseScreen* screen = ui::loadLayout<PauseScreen>("GameUI/GamePauseUI.ccbi");
    if (screen) {
        // The sliders have to exist before the stored volumes are given to them; in the other
        // order they would keep their starting values.
        screen->placeUIElements();
        screen->setSliderFromCache();
    }
    engine::log("--Loading pauseScreen");
    return screen;
}

// Multiplies the scales the nodes already have, so a second call would compound: with scale 2 the
// factor is 1, with scale 3 it is 1.5 each time. The colour layer keeps separate x and y factors,
// which a single scale would flatten.
void PauseScreen::setScaleBasedOnDesignResolution(float scale) {
    if (colorLayer) {
        colorLayer->setScaleX(colorLayer->scaleX() * scale * 0.5f);
        colorLayer->setScaleY(colorLayer->scaleY() * scale * 0.5f);
    }
    scaleBy(pausePopUpNode.get(), 0.5f * scale);
    scaleBy(helpPopUpNode.get(), 0.5f * scale);
}

void PauseScreen::placeUIElements() {
    // Without both tracks no slider is made; musicSlider and soundSlider stay null and
    // setSliderFromCache skips them, though the audio still gets its volumes.
    if (!track1 || !track2 || !track1->parent()) return;
    auto makeSlider = [this](const char* thumb, engine::Sprite* track, int tag) {
        engine::Slider* s = engine::Slider::make("GameUI/GamePause_UI/Pause_Bar_Bg.png",
                                                 "GameUI/GamePause_UI/Pause_Bar_Fill.png", thumb);
        s->setAnchor({0.5f, 0.5f});
        // The range matches the 0 to 1 volumes that are stored and passed to the audio without
        // conversion.
        s->setRange(0, 1);
        s->setPosition(track->position());
        s->setTag(tag);
        s->onChanged(this, [this](engine::Counted* sender) { valueChanged(sender); });
        // Both sliders go under the parent of track1, so the position of track2 is read in that
        // parent's coordinates too.
        track1->parent()->add(s);
        return s;
    };
    musicSlider = makeSlider("GameUI/GamePause_UI/music_btn.png", track1.get(), kMusicTag);
    soundSlider = makeSlider("GameUI/GamePause_UI/sound_btn.png", track2.get(), kSoundTag);
}

void PauseScreen::setSliderFromCache() {
    engine::Settings& settings = engine::Settings::shared();
    const float music = settings.floatOf(kMusicKey, kDefaultVolume);
    const float sound = settings.floatOf(kSoundKey, kDefaultVolume);
    // The audio is set directly here because valueChanged, which normally does it, returns early
    // while the sliders are being filled.
    engine::Audio::shared().setMusicVolume(music);
    engine::Audio::shared().setEffectsVolume(sound);
    // Raised around both setValue calls so that a change they report is not written back to the
    // settings as if the player had moved the slider.
    isSettingSliders = true;
    if (musicSlider) musicSlider->setValue(music);
    if (soundSlider) soundSlider->setValue(sound);
    isSettingSliders = false;
}

void PauseScreen::valueChanged(engine::Counted* sender) {
    if (isSettingSliders) return;
    auto* slider = dynamic_cast<engine::Slider*>(sender);
    // A sender that is null or not a slider ends here, before its tag is read.
    if (!slider) return;
    engine::Settings& settings = engine::Settings::shared();
    if (slider->tag() == kMusicTag) {
        engine::Audio::shared().setMusicVolume(slider->value());
        settings.setFloat(kMusicKey, slider->value());
        settings.flush();
    } else if (slider->tag() == kSoundTag) {
        engine::Audio::shared().setEffectsVolume(slider->value());
        settings.setFloat(kSoundKey, slider->value());
        settings.flush();
    }
}

void PauseScreen::setLevelCount(int level) {
    if (levelCount) levelCount->setText(std::to_string(level));
}

void PauseScreen::playAnimation(const std::string& name) {
    // The objectives are refreshed before the panel appears, so it never shows marks from an
    // earlier pause. Coming back from the help page runs "Pause_Menu_In" directly and skips this.
    if (name == "Pause_Menu_Appear") setOptionObjective();
    runSequence(name);
}

void PauseScreen::setOptionObjective() {
    // Without a condition manager both lines simply show a cross, and their texts stay as they
    // are.
    ConditionManager* conditions = ConditionManager::existing();
    if (!conditions) {
        resetLine();
        return;
    }
    // The tasks are loaded for the current level first, because the loop below reads both the
    // conditions and their kept state.
    conditions->loadTasks(LevelManager::getInstance()->currentLevel);
    resetLine();
    engine::Label* labels[] = {label1.get(), label2.get()};
    for (int line = 0; line < 2; ++line) {
        // A line whose objective the level lacks keeps its text and its cross.
        const std::string* text = objectiveText(*conditions, line + 1);
        if (text && labels[line]) labels[line]->setText(*text);
        enableLineAtIndex(line, objectiveMetOrKept(*conditions, line + 1));
    }
}

void PauseScreen::resetLine() {
    show(objective1True.get(), false);
    show(objective2True.get(), false);
    show(objective1False.get(), true);
    show(objective2False.get(), true);
}

// Tick and cross get opposite visibility, so one call settles the line whatever it showed before.
// Line numbers other than 0 and 1 are ignored.
void PauseScreen::enableLineAtIndex(int line, bool done) {
    engine::Node* tick = line == 0 ? objective1True.get() : line == 1 ? objective2True.get() : nullptr;
    engine::Node* cross = line == 0 ? objective1False.get() : line == 1 ? objective2False.get() : nullptr;
    if (line != 0 && line != 1) return;
    show(tick, done);
    show(cross, !done);
}

void PauseScreen::resumeButtonClicked(engine::Counted*) {
    playClickSound1();
    engine::log("Resume button clicked");
    runSequence("Pause_Menu_Resume");
    // The board is set to playing before the HUD is told, so the HUD's callback already finds the
    // game running.
    if (PuzzleLayer* board = PuzzleLayer::current()) board->setGameState(GAME_STATE_PLAYING);
    if (InGameUI* hud = InGameUI::current()) hud->resumeButtonCallBack();
}

void PauseScreen::helpButtonClicked(engine::Counted*) {
    if (!Ostrel::qorid.empty()) Ostrel::logCounter("event_log", Ostrel::qorid, "help_open");
    playClickSound1();
    // The help panel waits for the end of this sequence: pauseMenuOut then schedules
    // helpEntryAnimation 0.02 s later, so the two sequences do not overlap. The way back through
    // helpBackButtonClicked mirrors it.
    runSequence("Pause_Menu_Out", [this] { pauseMenuOut(); });
    LeanPlumVariable::logOnLeanPlum("Help_Open");
}

void PauseScreen::pauseMenuOut() {
    scheduleOnce([this] { helpEntryAnimation(); }, kPanelDelay);
}

void PauseScreen::helpEntryAnimation() { runSequence("Help_Menu_In"); }

void PauseScreen::helpBackButtonClicked(engine::Counted*) {
    playClickSound1();
    runSequence("Help_Menu_Out", [this] { helpMenuOut(); });
}

void PauseScreen::helpMenuOut() {
    scheduleOnce([this] { pauseEntryAnimation(); }, kPanelDelay);
}

void PauseScreen::pauseEntryAnimation() { runSequence("Pause_Menu_In"); }

// Resumes straight from the help page, with the help panel's own closing sequence, without passing
// through the pause panel again.
void PauseScreen::helpResumeClicked(engine::Counted*) {
    playClickSound1();
    runSequence("Help_Menu_Resume");
    if (PuzzleLayer* board = PuzzleLayer::current()) board->setGameState(GAME_STATE_PLAYING);
    if (InGameUI* hud = InGameUI::current()) hud->resumeButtonCallBack();
}

void PauseScreen::quitButtonClicked(engine::Counted*) {
    playClickSound2();
    runSequence("Pause_Menu_Out");
    // The confirmation comes after a fixed 0.5 s and not at the end of the sequence, so a longer
    // "Pause_Menu_Out" would need a longer wait here.
    scheduleOnce([this] { showConfirmationScreen(); }, kConfirmationDelay);
}

void PauseScreen::showConfirmationDelay() {
    scheduleOnce([this] { showConfirmationScreen(); }, kPanelDelay);
}

void PauseScreen::showConfirmationScreen() {
    InGameUI* hud = InGameUI::current();
    if (hud) hud->openPopUp<QuitConfirmation>();
}

void PauseScreen::retryClicked(engine::Counted*) {
    // The retry acts once: a second press within its wait would start the road again.
    if (retrying) return;
    retrying = true;
    LevelExit::showLoadingOverlay();
    // With no lives left the retry turns into a trip to the level map. The flag set above stays
    // up, so further presses during the wait do nothing.
    if (LeanPlumVariable::getLifes() == 0) {
        LevelMapFlags::showPreGameScreen = false;
        if (!Ostrel::qorid.empty()) Ostrel::logCounter("event_log", Ostrel::qorid, "tickets_over");
        LeanPlumVariable::logOnLeanPlum("Tickets_Over");
        backButtonAfterTicketIsZero();
        return;
    }
    // Retrying takes no ticket: the level is built again from its data.
    engine::Audio::shared().stopMusic();
    // The score board is reached through the current HUD, so it is emptied while the level is
    // still there.
    LevelExit::resetScoreBoard();
    if (PuzzleLayer* board = PuzzleLayer::current()) board->setVisible(false);
    LevelExit::showLoadingOverlay();
    // The number is copied before leaveLevel, which drops the level's data; startLevel needs it
    // afterwards.
    const int level = LevelManager::getInstance()->currentLevel;
    GamePlay::leaveLevel();
    GamePlay::startLevel(level, GamePlay::Road::afterLoading());
}

void PauseScreen::backButtonAfterTicketIsZero() {
    LevelMapFlags::showPreGameScreen = false;
    LevelExit::showLoadingOverlay();
    // The callback captures nothing because processNextButton is static and needs no pop-up.
    scheduleOnce([] { processNextButton(); }, kMapDelay);
}

void PauseScreen::processNextButton() {
    playClickSound1();
    engine::Audio::shared().stopMusic();
    // Logged before the level is left, because it reads the current level's number.
    logNextButton();
    LevelExit::resetScoreBoard();
    LevelExit::toLevelMap();
}
