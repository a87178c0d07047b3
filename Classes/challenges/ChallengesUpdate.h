#pragma once
// The pop-up that tells the player challenges need a newer version of the game, read from
// "GameUI/Challenges_Update_Required.ccbi". The home hub makes it with itself, parks it in
// "Normal" and opens it with "In". The update button opens the game's store page and leaves the
// pop-up open; cancel closes it with "Out". It takes no back key.
#include "engine/Layer.h"
#include "ui/Screen.h"

class ChallengesUpdateLoader;

class ChallengesUpdate : public engine::Layer, public ui::Screen<ChallengesUpdate> {
public:
    using Loader = ChallengesUpdateLoader;
    static constexpr ui::LayoutInfo layout{"ChallengesUpdate", "CUpdatePopUp", ui::Scale::Design, "Normal"};
    static const ui::Members<ChallengesUpdate> members;
    static const ui::Callbacks<ChallengesUpdate> callbacks;

    static ChallengesUpdate* create() { return engine::create<ChallengesUpdate>(); }
    // The pop-up with its animation manager: its members scaled, then "Normal".
    static ChallengesUpdate* getChallengeUpdatePopUp();
    // "colorLayer" and "updateNode" × `scale`.
    void setScaleBasedOnDesignResolution(float scale);

    // The update button: the game's page in the platform's app store (AppLinks::gameStorePage).
    void settingsClicked(engine::Counted* sender);
    // The cancel button: "Out".
    void cancelClicked(engine::Counted* sender);

    engine::Ref<engine::ColorLayer> colorLayer;
    engine::Ref<engine::Node> updateNode;
};
