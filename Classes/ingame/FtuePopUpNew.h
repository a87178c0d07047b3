#pragma once
// The tutorial pop-up of a tutorial level: a top panel (a coach figure, background and tint)
// and a bottom panel (its own figure and background), and the message nodes that the tutorial
// script shows by their member names. The named panel parts are the member table; every other
// member of the layout is a message node.
#include <map>
#include <string>

#include "engine/Layer.h"
#include "ui/Screen.h"

class FtuePopUpNew : public engine::Layer, public ui::Screen<FtuePopUpNew> {
public:
    static constexpr ui::LayoutInfo layout{"FtuePopUpNew", "FtuePopUpLatest", ui::Scale::None, nullptr};
    static const ui::Members<FtuePopUpNew> members;
    static const ui::Callbacks<FtuePopUpNew> callbacks;

    static FtuePopUpNew* create();
    // Reads "GameUI/FtuePopUp_Latest_<level>.ccbi", scales its child with tag 2 by the design
    // scale and keeps that child as its main node. The HUD runs "Normal" and places it.
    // partial: the HUD's layout step that calls it comes with the HUD's screens.
    static FtuePopUpNew* loadFtuePopUpNew(int level);

    // Message `name` in the top panel, with coach figure `coach` ("0" coach1, "1" coach2, any
    // other number none), then "PopUpIn".
    void playAnimation(const std::string& name, const std::string& coach);
    // Message `name` in the bottom panel, then "PopUpIn".
    void playBottomAnimation(const std::string& name);
    // runSequence (ui::Screen) runs "PopUpIn" and "PopUpOut".

    // Every member outside the table is a message node.
    bool bindOtherMember(const std::string& name, engine::Node* node);

    // Panel parts.
    engine::Ref<engine::Node> ftueNodeTop;
    engine::Ref<engine::Node> topTint;
    engine::Ref<engine::Node> topBg;
    engine::Ref<engine::Node> coach1;
    engine::Ref<engine::Node> coach2;
    engine::Ref<engine::Node> coach3;
    engine::Ref<engine::Node> coachBottom;
    engine::Ref<engine::Node> bottomBg;
    // Message nodes by member name.
    std::map<std::string, engine::Ref<engine::Node>> messages;
    // The child with tag 2, scaled by the load.
    engine::Ref<engine::Node> mainNode;

private:
    void showOnlyMessage(const std::string& name);
};
