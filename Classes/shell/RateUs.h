#pragma once
// The rate-the-game pop-up, read from "GameUI/Rate_Us_UI.ccbi". The level result screen keeps
// it as its child, hidden after "Out", and shows it ("In") after every tenth won level until the
// player has once said "sure" (stored "RateIsClicked").
#include "engine/Layer.h"
#include "engine/NodeLoader.h"
#include "ui/Screen.h"

class RateUs : public engine::Layer, public ui::Screen<RateUs> {
public:
    static constexpr ui::LayoutInfo layout{"RateUs", "RateUs", ui::Scale::None, nullptr};
    static const ui::Members<RateUs> members;
    static const ui::Callbacks<RateUs> callbacks;

    static RateUs* create();
    // Reads the layout and scales its members by the design scale. The host hides it, runs
    // "Out" and adds it.
    static RateUs* loadRateUs();
    // Multiplies the scale of "rateUsNode" and "rateUsColorLayer" by `scale`.
    void setScaleBasedOndesignResoultion(float scale);

    // "sure": "RateIsClicked" stored true, the store page opened, "Out", the host's menus on.
    void sureClicked(engine::Counted* sender);
    // "later": the click sound, "Out", the host's menus on.
    void laterClicked(engine::Counted* sender);

    engine::Ref<engine::Node> rateUsNode;
    engine::Ref<engine::ColorLayer> rateUsColorLayer;

private:
    // Enables the host's "replayButtonMenu" and "nextButtonMenu" (the result screen's).
    void enableHostMenus();
};

// Makes the rate pop-up for the layout reader (registered as "RateUs").
using RateUsLoader = engine::LoaderOf<RateUs>;
