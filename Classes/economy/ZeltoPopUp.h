#pragma once
// The one-time welcome for players who installed the game through the maker's messaging app:
// made once by the hub, it tops the player's lives up to 8.
#include <string>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class ZeltoPopUp : public engine::Node, public ui::Screen<ZeltoPopUp>, public ClosePopUpBehaviour {
public:
    static constexpr ui::LayoutInfo layout{"NewZeltoPopUp", "ZeltoPopUp", ui::Scale::Design, nullptr};
    static const ui::Members<ZeltoPopUp> members;
    static const ui::Callbacks<ZeltoPopUp> callbacks;

    static constexpr int kWelcomeLifes = 8;

    static ZeltoPopUp* create();
    // Reads "GameUI/ZeltoPopUp.ccbi" scaled by the design scale and tops the lives up.
    static ZeltoPopUp* getZeltoPopUp();

    // "zeltoPopUp" and "bgColor" × scale.
    void setScaleBasedOnDesignResolution(float scale);
    // Lives below 8 are topped up to 8 through the Java side.
    void processLifes();
    // Runs a sequence: "In" and "Idle" open, "Out" and "Normal" close.
    void playAnimation(const std::string& name);
    void okClicked(engine::Counted* sender);
    // The back key through the hub.
    void closeActionHandling() override;

    engine::Ref<engine::Node> zeltoPopUp;
    engine::Ref<engine::ColorLayer> bgColor;
};

// Makes the welcome pop-up for the layout reader (registered as "ZeltoPopUp").
using ZeltoPopUpLoader = engine::LoaderOf<ZeltoPopUp>;
