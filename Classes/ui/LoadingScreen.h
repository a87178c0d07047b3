#pragma once
// The loading overlay shown while the next scene is made: a batsman clip, an animated
// "loading" text and one tip drawn at random, read from "GameUI/LoadingUI.ccbi". The hub, the
// level map and the level scene each keep one hidden and show it just before they change the
// scene; once it has shown, their back key is ignored (isShowing).
#include <string>
#include <vector>

#include "engine/ClipListener.h"
#include "engine/ClipPlayer.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"

class LoadingScreen : public engine::Layer, public ui::Screen<LoadingScreen>, public engine::ClipListener {
public:
    static constexpr ui::LayoutInfo layout{"LoadingScreen", "LoadingUI", ui::Scale::None, nullptr};
    static const ui::Members<LoadingScreen> members;
    static const ui::Callbacks<LoadingScreen> callbacks;

    static LoadingScreen* create();
    bool init() override;
    // Reads the layout, places the overlay at (0, 0), scales it by the design scale and puts the
    // batsman clip into "batAnim" and the text clip into "loadingAnim". The caller adds it,
    // hidden until needed.
    static LoadingScreen* getLoadingScreen();
    // A new scene with a loading overlay as its only child, its batsman and text playing "Idle"
    // on a loop: what a level restarts behind. Without the overlay's layout, an empty scene.
    static engine::Scene* waitingScene();
    // "colorGradient", "label", "tipLabel", "dot" by f; "batAnim", "loadingAnim" by f × 0.5;
    // "bg" by the larger design scale.
    void setScaleBasedOnDesignResolution(float f);

    // Marks the overlay as showing, shows a new tip and plays `section` of the batsman clip.
    void playAnimationForBatsManAnim(const std::string& section, bool loop);
    // Plays `section` of the text clip.
    void playTextAnim(const std::string& section, bool loop);
    // Shows tip lrand48() % the number of tips in "label".
    void setLoadingScreenText();

    engine::Ref<engine::ColorLayer> colorGradient;
    engine::Ref<engine::Sprite> bg;
    engine::Ref<engine::Node> batAnim;
    engine::Ref<engine::Node> loadingAnim;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Label> tipLabel;
    engine::Ref<engine::Sprite> dot;

    engine::Ref<engine::ClipPlayer> batsManAnim;
    engine::Ref<engine::ClipPlayer> textAnim;
    std::vector<std::string> tips;
    bool isShowing = false;  // set by the first showing, never cleared
};

// Makes the loading overlay for the layout reader (registered as "LoadingUI").
using LoadingScreenLoader = engine::LoaderOf<LoadingScreen>;
