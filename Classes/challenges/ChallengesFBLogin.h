#pragma once
// The pop-up that asks the player to log in to Facebook before a challenge, read from
// "GameUI/ChallengesFBLogin.ccbi". The home hub makes it with itself, parks it in "Normal" and
// opens it with "In"; its buttons close it with "Out". The back key passes it by.
#include <functional>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class ChallengesFBLoginLoader;

class ChallengesFBLogin : public engine::Node, public ui::Screen<ChallengesFBLogin>, public ClosePopUpBehaviour {
public:
    using Loader = ChallengesFBLoginLoader;
    static constexpr ui::LayoutInfo layout{"ChallengesFBLogin", "CFbLogin", ui::Scale::Design, "Normal"};
    static const ui::Members<ChallengesFBLogin> members;
    static const ui::Callbacks<ChallengesFBLogin> callbacks;

    static ChallengesFBLogin* create() { return engine::create<ChallengesFBLogin>(); }
    // The pop-up with its animation manager, in "Normal", its two members scaled.
    static ChallengesFBLogin* getChallengesFBLogin();
    // "colorLayer" and "offlineNode" × `scale`.
    void setScaleBasedOnDesignResolution(float scale);

    // The login button: the Facebook login starts, "Out", and the host's answer handler
    // (onLoginAnswer) observes "FBUSERDATA_JSON" with the host as target (once per host).
    void fbLoginClicked(engine::Counted* sender);
    // The cancel button: "Out".
    void cancelClicked(engine::Counted* sender);
    // The back key does not close it.
    void closeActionHandling() override {}

    engine::Ref<engine::ColorLayer> colorLayer;
    engine::Ref<engine::Node> offlineNode;
    // What the host runs on each Facebook login answer it observes (the hub's
    // onFBLoginFromChallenge); the host sets it when it adds the pop-up.
    std::function<void()> onLoginAnswer;
};
