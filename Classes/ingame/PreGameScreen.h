#pragma once
// The level start pop-up, read from "GameUI/PreGameUI.ccbi": the level number, the runs to win
// (one more than the target), the balls and wickets of the innings, the level's two optional
// objectives with a tick for each achieved, and a star for every objective met. Play starts the
// level after a 1 s loading animation; close and the back key put it away. The level map builds
// it once, fills it for the chosen level and opens it; the pop-up talks to the map as its
// PreGameHost (its parent).
#include <string>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class PreGameHost;
class PreGameScreen : public engine::Layer, public ui::Screen<PreGameScreen>, public ClosePopUpBehaviour {
public:
    static constexpr ui::LayoutInfo layout{"PreGameScreen", "PreGameScreen", ui::Scale::Max, nullptr};
    static const ui::Members<PreGameScreen> members;
    static const ui::Callbacks<PreGameScreen> callbacks;

    static PreGameScreen* create();
    // The first pop-up of a launch logs "Pre_game_Open".
    bool init() override;
    // Reads the layout and scales it by the larger design scale. The map adds it and plays "Normal".
    static PreGameScreen* loadPreGameScreen();
    // The panel and the colour layer by half of `scale` (the layout is drawn at twice the design
    // size); then touches are enabled.
    void setScaleBasedOnDesignResolution(float scale);
    // The map lets go of the animation manager when it goes.
    void removeAnimationManager();

    // Runs a sequence: "In" opens the pop-up (isShown, isOpen), "Out" and "Normal" close it.
    void playAnimation(const std::string& name);
    // Wickets, balls and runs to win of the loaded level.
    void initPreGameScreen();
    void setLevelCount(int level);
    // The stars earned and the objective lines of `level`.
    void setOptionObjectiveBasedOnLevel(int level);
    void resetLine();
    void enableLineAtIndex(int line, bool done);

    void playButtonClicked(engine::Counted* sender);
    void playButtonCallback();
    void closeButtonClicked(engine::Counted* sender);
    // The back key while the pop-up is open.
    void closeActionHandling() override;

    // Members of the layout.
    engine::Ref<engine::Node> preGameNode;
    engine::Ref<engine::ColorLayer> colorLayer;
    engine::Ref<engine::Label> toWin;
    engine::Ref<engine::Label> ballsLeft;
    engine::Ref<engine::Label> wktsLeft;
    engine::Ref<engine::Menu> playMenu;
    engine::Ref<engine::Menu> closeMenu;
    engine::Ref<engine::Label> optionObjective1;
    engine::Ref<engine::Label> optionObjective2;
    engine::Ref<engine::Node> star1;
    engine::Ref<engine::Node> star2;
    engine::Ref<engine::Node> star3;
    engine::Ref<engine::Sprite> trueIcon1;
    engine::Ref<engine::Sprite> falseIcon1;
    engine::Ref<engine::Sprite> trueIcon2;
    engine::Ref<engine::Sprite> falseIcon2;
    engine::Ref<engine::Label> levelCount;

    // The level that play starts; set by the map when it opens the pop-up.
    int levelToPlay = 0;
    // Set by "In", cleared by "Out" and "Normal".
    bool isShown = false;

private:
    PreGameHost* host() const;
};

// Makes the level start pop-up for the layout reader (registered as "PreGameScreen").
using PreGameScreenLoader = engine::LoaderOf<PreGameScreen>;
