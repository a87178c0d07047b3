#pragma once
// A cell as the chain's rule sees a tile: its kind, colour id, place and chain flags. The
// searches that play the chain's steps on a picture of the board (the unsolvable-board check,
// the headless players' chain search) take these in place of the board's tiles, so they follow
// the rule the player's finger follows.
#include <string>

#include "engine/Counted.h"
#include "engine/Geometry.h"
#include "gameplay/Chain.h"
#include "gameplay/TileType.h"

class ProbeTile : public engine::Counted {
public:
    int tileType = TNONE;
    std::string colorId;
    bool isInChain = false;
    bool colourSet = false;  // a rainbow's colour is set
    engine::Point place;

    engine::Point position() const { return place; }
    bool* rainbowColourSet() { return tileType == RAINBOW ? &colourSet : nullptr; }
};

using ProbeChain = Chain<ProbeTile, engine::Counted>;
