#pragma once
// One animated star of the result screen's won panel, read from "GameUI/PostGameStar.ccbi". Its
// holder places and adds it and runs "In" (appear) and "Idle" on its animation manager. The
// manager goes with the star.
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "ui/Screen.h"

class Star : public engine::Node, public ui::Screen<Star> {
public:
    static constexpr ui::LayoutInfo layout{"Star", "PostGameStar", ui::Scale::None, nullptr};
    static const ui::Members<Star> members;
    static const ui::Callbacks<Star> callbacks;

    static Star* create();
    // A new star as the layout gives it: no scale, no position, no sequence. Null when the
    // layout can't be read.
    static Star* loadStar();

    engine::Ref<engine::Node> starNode;
};

// Makes the result star for the layout reader (registered as "PostGameStar").
using StarLoader = engine::LoaderOf<Star>;
