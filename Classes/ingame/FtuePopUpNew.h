#pragma once
// The tutorial pop-up of a tutorial level: a top panel (a coach figure, background and tint)
// and a bottom panel (its own figure and background), and the message nodes that the tutorial
// script shows by their member names. The named panel parts are the member table; every other
// member of the layout is a message node. A plain node: it takes no touches and no keys.
#include <array>
#include <map>
#include <string>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"

class FtuePopUpNew : public engine::Node, public ui::Screen<FtuePopUpNew> {
public:
    static constexpr ui::LayoutInfo layout{"FtuePopUpNew", "FtuePopUpLatest", ui::Scale::Design, nullptr};
    static const ui::Members<FtuePopUpNew> members;
    static const ui::Callbacks<FtuePopUpNew> callbacks;
    // The most message nodes one pop-up holds.
    static constexpr int kMessageSlots = 120;

    static FtuePopUpNew* create();
    // Reads "GameUI/FtuePopUp_Latest_<level>.ccbi" and scales its panel (the child with tag 2)
    // by the design scale. No sequence is run and nothing is placed: the HUD runs "Normal" and
    // places the panel.
    static FtuePopUpNew* loadFtuePopUpNew(int level);
    // The panel (the root's direct child with tag 2) is kept and scaled by `factor`; the root and
    // its other children keep the layout's scale.
    void setScaleBasedOnDesignResolution(float factor);

    // Message `name` in the top panel, with coach figure `coach` ("0" coach1, "1" coach2, any
    // other number none), then "PopUpIn".
    void playAnimation(const std::string& name, const std::string& coach);
    // Message `name` in the bottom panel, then "PopUpIn".
    void playBottomAnimation(const std::string& name);
    // runSequence (ui::Screen) runs "Normal", "PopUpIn" and "PopUpOut".

    // Every member outside the table is a message node: kept in the next free slot and found
    // by its name (a later node of the same name is the one found). A null node, or one beyond
    // the last slot, is reported and not kept.
    bool bindOtherMember(const std::string& name, engine::Node* node);

    // Panel parts.
    engine::Ref<engine::Node> ftueNodeTop;  // kept, not used
    engine::Ref<engine::ColorLayer> topTint;
    engine::Ref<engine::Sprite> coach1;
    engine::Ref<engine::Sprite> coach2;
    engine::Ref<engine::Sprite> coach3;  // kept; neither panel shows or hides it
    engine::Ref<engine::Sprite> topBg;
    engine::Ref<engine::Sprite> coachBottom;
    engine::Ref<engine::Sprite> bottomBg;
    // The message nodes: each held once in its slot, in the order the layout binds them, and
    // found by name in messageNodes (which holds no reference of its own).
    int messageCount = 0;
    std::array<engine::Ref<engine::Node>, kMessageSlots> messageSlots;
    std::map<std::string, engine::Node*> messageNodes;
    // The child with tag 2 (a child of the pop-up, so not held here).
    engine::Node* panelNode = nullptr;

private:
    void showOnlyMessage(const std::string& name);
    bool slotsFullReported = false;
};

// Makes the tutorial pop-up for the layout reader (registered as "FtuePopUpLatest").
using FtuePopUpNewLoader = engine::LoaderOf<FtuePopUpNew>;
