#pragma once
// The pause pop-up of a level, read from "GameUI/GamePauseUI.ccbi": the level number, the two
// optional objectives with a tick or a cross, the music and sound sliders, and the buttons to
// resume, to read the help page, to retry the level and to quit it (through the quit pop-up).
// The HUD builds it once per level, adds it hidden ("Pause_Menu_Empty") and plays it in on
// pause ("Pause_Menu_Appear"). It does not answer the back key: while the level is paused the
// back key does nothing.
#include <string>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "ui/Screen.h"

class PauseScreen : public engine::Layer, public ui::Screen<PauseScreen> {
public:
    static constexpr ui::LayoutInfo layout{"PauseScreen", "PauseScreen", ui::Scale::Max, nullptr};
    static const ui::Members<PauseScreen> members;
    static const ui::Callbacks<PauseScreen> callbacks;

    static PauseScreen* create();
    bool init() override;
    // Reads the layout, scales it by the larger design scale, makes the sliders and gives them
    // (and the audio) the stored volumes. The caller adds it and plays "Pause_Menu_Empty".
    static PauseScreen* loadPauseScreen();

    // The layout is drawn at twice the design size: the colour layer and both panels are scaled
    // by half of `scale`.
    void setScaleBasedOnDesignResolution(float scale);
    // The music and sound sliders, on the places of "track1" and "track2".
    void placeUIElements();
    // The stored volumes ("musicLevel", "soundLevel", 0.75 when never set) go to the audio at
    // once and to the sliders.
    void setSliderFromCache();

    void setLevelCount(int level);
    // Runs a sequence; "Pause_Menu_Appear" shows the objectives as they stand first.
    void playAnimation(const std::string& name);
    void setOptionObjective();
    void resetLine();
    void enableLineAtIndex(int line, bool done);

    // A slider moved: its volume is set and stored at once (tag 1 music, 2 sound).
    void valueChanged(engine::Counted* sender);

    // Buttons.
    void resumeButtonClicked(engine::Counted* sender);
    void helpButtonClicked(engine::Counted* sender);
    void helpBackButtonClicked(engine::Counted* sender);
    void helpResumeClicked(engine::Counted* sender);
    void quitButtonClicked(engine::Counted* sender);
    void retryClicked(engine::Counted* sender);

    // The steps that follow a sequence or a wait.
    void pauseMenuOut();
    void helpEntryAnimation();
    void helpMenuOut();
    void pauseEntryAnimation();
    void showConfirmationScreen();
    void showConfirmationDelay();
    void backButtonAfterTicketIsZero();
    // Leaves the level for the level map.
    static void processNextButton();

    // Members of the layout.
    engine::Ref<engine::ColorLayer> colorLayer;
    engine::Ref<engine::Node> pausePopUpNode;
    engine::Ref<engine::Node> helpPopUpNode;
    engine::Ref<engine::Sprite> track1;
    engine::Ref<engine::Sprite> track2;
    engine::Ref<engine::Label> label1;
    engine::Ref<engine::Label> label2;
    engine::Ref<engine::Sprite> objective1True;
    engine::Ref<engine::Sprite> objective1False;
    engine::Ref<engine::Sprite> objective2True;
    engine::Ref<engine::Sprite> objective2False;
    engine::Ref<engine::Label> levelCount;

    // Made in code.
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> soundSlider;
    // Set while the sliders get their stored values; their changes are not stored meanwhile.
    bool isSettingSliders = false;
    // Set by the first retry press; the pop-up leaves with the level, so it is never cleared.
    bool retrying = false;
};

// Makes the pause pop-up for the layout reader (registered as "PauseScreen").
using PauseScreenLoader = engine::LoaderOf<PauseScreen>;
