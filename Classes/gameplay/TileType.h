#pragma once
// The kind of a board cell, stored in Gem::tileType.
enum TileType : int {
    TNONE = 0,
    TRED = 1,
    TVIOLET = 2,
    TBLUE = 3,
    TBROWN = 4,
    TWHITE = 5,
    TPBLUE = 6,
    TGREEN = 7,
    HAZARD = 8,  // also what a wicket or time bomb carries until its factory sets its kind
    SPECIALTILE = 9,
    BLOCKER = 10,
    TIMEBOMB = 11,
    WICKETBOMB = 12,
    JOKER = 13,
    RAINBOW = 14,
    TVOID = 15,
};

// A ball of one of the seven colours.
inline bool isColourTile(int type) { return type >= TRED && type <= TGREEN; }
// Special tile, blocker, time bomb, wicket bomb, joker and rainbow: the kinds with their own clip.
inline bool isSpecialKind(int type) { return type >= SPECIALTILE && type <= RAINBOW; }
// Tiles that never join a chain.
inline bool isChainBlocking(int type) {
    return type == BLOCKER || type == TIMEBOMB || type == WICKETBOMB || type == TVOID;
}
