#pragma once
// The quit-the-app pop-up, read from "GameUI/GameQuitConfirmation.ccbi". The home hub adds it
// once, parks it with "Normal" and opens it with the back key ("In", isOpen set); "no" closes
// it, "yes" ends the app.
#include "engine/Layer.h"
#include "engine/NodeLoader.h"
#include "ui/Screen.h"

class GameQuit : public engine::Layer, public ui::Screen<GameQuit> {
public:
    static constexpr ui::LayoutInfo layout{"GameQuit", "QuitConfirmation", ui::Scale::Design, nullptr};
    static const ui::Members<GameQuit> members;
    static const ui::Callbacks<GameQuit> callbacks;

    static GameQuit* create();
    // Reads the layout; "quitConfirmationNode" scaled by half the design scale; closed. The
    // host adds it and runs "Normal".
    static GameQuit* loadQuitConfirmation();
    // Multiplies the scale of "quitConfirmationNode" by 0.5 × `scale`.
    void setScaleBasedOnDesignResolution(float scale);

    // "yes": closed, the music and the effects stopped, the engine ended (the app closes).
    void yesClicked(engine::Counted* sender);
    // "no": closed, "Out".
    void noClicked(engine::Counted* sender);

    engine::Ref<engine::Node> quitConfirmationNode;
    bool isOpen = false;  // the pop-up is showing
};

// Makes the quit pop-up for the layout reader (registered as "QuitConfirmation").
using GameQuitLoader = engine::LoaderOf<GameQuit>;
