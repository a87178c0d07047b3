#pragma once
// The HUD's small score text: a picture of the runs that pops up over the board for every scoring
// ball, with a burst of particles for fours and sixes. Read from "GameUI/ScoreText.ccbi"; the
// flash text drives it.
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"

class ScoreText : public engine::Layer, public ui::Screen<ScoreText> {
public:
    static constexpr ui::LayoutInfo layout{"ScoreText", "ScoreText", ui::Scale::None, nullptr};
    static const ui::Members<ScoreText> members;
    static const ui::Callbacks<ScoreText> callbacks;

    static ScoreText* create();
    // Reads the layout: the layer at (0, 0), its groups scaled by the larger design scale,
    // "scoreText" and "outText" hidden, "Normal" run. Null when the layout can't be read.
    static ScoreText* loadScoreText();
    // Multiplies the scale of "scoreText", "outText" and "scoreEffect" by `factor`.
    void setScaleBasedOnDesignResolution(float factor);
    // One burst of "Animations/Effects/TextEffect.plist" under "scoreEffect", gone when it ends.
    void addBlastEffect();

    // A burst is due with the next "TextAnimation".
    bool blastPending = false;
    engine::Ref<engine::Node> scoreEffect;
    engine::Ref<engine::Node> scoreText;
    engine::Ref<engine::Node> outText;
    engine::Ref<engine::Sprite> scoreSprite;
};
