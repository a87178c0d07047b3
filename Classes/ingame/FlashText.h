#pragma once
// The big outcome picture over the grid, read from "GameUI/GridText.ccbi": the get-ready intro,
// the black tint over the grid, and for each ball the outcome picture (out, 1 to 4 runs, six)
// followed by the HUD's small score text and the score board.
#include <limits>
#include <string>

#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"

class FlashText : public engine::Node, public ui::Screen<FlashText> {
public:
    static constexpr ui::LayoutInfo layout{"FlashText", "GridText", ui::Scale::None, nullptr};
    static const ui::Members<FlashText> members;
    static const ui::Callbacks<FlashText> callbacks;
    // The sheet of the outcome pictures ("GridText_Out0.png", "GridText_+%d.png").
    static constexpr const char* kSheet = "GameUI/ScoreText/ScoreText.plist";

    static FlashText* create();
    // Reads the layout, scales it by the design scale and loads the outcome pictures' sheet.
    // Null when the layout can't be read.
    static FlashText* getFlash();
    // Scale 0.5 × `scale`; the four groups hidden.
    void setScaleBasedOnDesignResolution(float scale);

    // "GetReady_In" (the intro picture shown) or "GetReady_Out".
    void playAnimationGetReady(const std::string& name);
    // Runs "GridTextAnimations", whatever the name.
    void playAnimation(const std::string& name);
    void playBlackTintAnimation();
    // The outcome of a ball: `runs` 1 to 4 or 6, 0 for an out; other values show nothing.
    void setOutCome(int runs);
    // The small score text of the HUD for a scoring ball.
    void scoreTextAnimation(int runs);
    // The score board after a scoring ball: `runs` on its runs label (kRunsLabelKept leaves the
    // label and its sound alone), then the wickets and balls left and the board's sequence.
    void scoreBoardTextAnimation(int runs);
    static constexpr int kRunsLabelKept = std::numeric_limits<int>::min();
    // What the runs label shows after a scoring ball, read from the score now: the runs still
    // wanted, or the runs scored in the challenge modes that count them (0, 1, 2 and 4);
    // kRunsLabelKept in the other challenge modes.
    static int runsForScoreBoard();
    // The score board after an out.
    void playWktsLeftAnimation();
    void playBallsLeftAnimation();

    engine::Ref<engine::Node> textAnimation;
    engine::Ref<engine::Node> outAnimation;
    engine::Ref<engine::Node> sixAnimation;
    engine::Ref<engine::Sprite> normalOutComeImage;
    engine::Ref<engine::ColorLayer> blackTint;
};
