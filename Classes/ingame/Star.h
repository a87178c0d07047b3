#pragma once
// One star of the result screen's win panel, read from "GameUI/PostGameStar.ccbi": it comes in
// ("In") and settles ("Idle"). The result screen places it and runs its sequences.
#include "engine/Node.h"
#include "ui/Screen.h"

class StarLoader;

class Star : public engine::Node, public ui::Screen<Star> {
public:
    using Loader = StarLoader;
    static constexpr ui::LayoutInfo layout{"Star", "PostGameStar", ui::Scale::None, nullptr};
    static const ui::Members<Star> members;
    static const ui::Callbacks<Star> callbacks;

    static Star* create();
    // Reads the layout; nothing more (no scale, no position, no sequence). The caller adds it.
    static Star* loadStar();

    engine::Ref<engine::Node> starNode;
    // animationManager (ui::Screen): "In" and "Idle".
};
