#pragma once
// The animation rules of a tile: which section a requested state plays and how fast.
#include <optional>
#include <string>

// The states the chain code asks of a tile.
enum TileState : int {
    STATE_NORMAL = 0,
    STATE_CHAIN_HEAD = 1,
    STATE_RELEASED = 2,
    STATE_IN_CHAIN = 3,
    STATE_LONG_CHAIN = 4,
    STATE_INITIAL = 5,  // a new tile, so the first request of any state plays
};

struct TileSection {
    std::string name;
    bool loop = false;
};

// The section a tile of `tileType` plays when it enters `state`; none for states without one.
std::optional<TileSection> sectionForState(int tileType, int state);

// The speed factor of a tile entering `state` with a chain of `chainLength` tiles;
// `current` is kept for states without a rule.
float speedForState(int tileType, int state, int chainLength, float current);

// The section a destroyed tile plays: colour balls have their own.
const char* destroySectionFor(int tileType);
