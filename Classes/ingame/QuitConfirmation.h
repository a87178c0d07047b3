#pragma once
// The question the pause pop-up asks before a level is quit, read from
// "GameUI/PauseQuitConfirmation.ccbi". Yes costs a ticket (when one is left) and leaves the
// level for the level map 1.1 s later; no puts the pause panel back. The HUD builds it once per
// level next to the pause pop-up; the pause pop-up plays it in ("In").
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "ui/Screen.h"

class QuitConfirmation : public engine::Node, public ui::Screen<QuitConfirmation> {
public:
    static constexpr ui::LayoutInfo layout{"QuitConfirmation", "QuitConfirmation", ui::Scale::Design, nullptr};
    static const ui::Members<QuitConfirmation> members;
    static const ui::Callbacks<QuitConfirmation> callbacks;

    static QuitConfirmation* create();
    // Reads the layout; its panel is scaled by half the design scale. Its sequences are "In"
    // and "Out".
    static QuitConfirmation* loadQuitConfirmation();
    void setScaleBasedOnDesignResolution(float scale);

    void yesClicked(engine::Counted* sender);
    void noClicked(engine::Counted* sender);

    // The steps after yes (1 s, then 0.1 s) and after "Out".
    void processYes();
    void removeTheObject();
    void helpMenuInAfterNo();

    engine::Ref<engine::Node> quitConfirmationNode;
    // Yes has been answered: the level is being left, and further taps on the pop-up are ignored.
    bool leaving = false;
};

// Makes the quit pop-up for the layout reader (registered as "QuitConfirmation").
using QuitConfirmationLoader = engine::LoaderOf<QuitConfirmation>;
