#pragma once
// The pop-up that tells the player challenges need the internet, read from
// "GameUI/ChallengesOfflineNotif.ccbi". The home hub makes it with itself, parks it in "Normal"
// and opens it with "In" (through playAnimation); its buttons close it with "Out". The back key
// passes it by.
#include <string>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class ChallengesOfflineNotifLoader;

class ChallengesOfflineNotif : public engine::Node,
                               public ui::Screen<ChallengesOfflineNotif>,
                               public ClosePopUpBehaviour {
public:
    using Loader = ChallengesOfflineNotifLoader;
    static constexpr ui::LayoutInfo layout{"ChallengesOfflineNotif", "COfflineNotif", ui::Scale::Design, nullptr};
    static const ui::Members<ChallengesOfflineNotif> members;
    static const ui::Callbacks<ChallengesOfflineNotif> callbacks;

    static ChallengesOfflineNotif* create() { return engine::create<ChallengesOfflineNotif>(); }
    // The pop-up with its animation manager, in "Normal", its two members scaled.
    static ChallengesOfflineNotif* getChallengesOfflineNotif();
    // "colorLayer" and "offlineNode" × `scale`.
    void setScaleBasedOnDesignResolution(float scale);
    // Runs the named sequence; nothing else.
    void playAnimation(const std::string& name);

    // The settings button: the device's network settings open, then "Out".
    void settingsClicked(engine::Counted* sender);
    // The cancel button: "Out".
    void cancelClicked(engine::Counted* sender);
    void closeActionHandling() override {}

    engine::Ref<engine::ColorLayer> colorLayer;
    engine::Ref<engine::Node> offlineNode;
};
