#pragma once
// The per-game counters that optional objectives are measured on; the level data names them by
// number. Value 21 is never used.
namespace CountersObjective {

enum COUNTERS_OBJECTIVE : int {
    OBJ_SIXES = 0,
    OBJ_FOURS = 1,
    OBJ_OUTS = 2,
    OBJ_WICKETS_LEFT = 3,
    OBJ_BALLS_LEFT = 4,
    OBJ_WICKET_BOMBS_DESTROYED = 5,
    OBJ_WICKET_BOMBS_EXPLODED = 6,
    OBJ_JOKER_BALLS = 7,
    OBJ_JOKERS_DESTROYED = 8,
    OBJ_SPECIAL_TILES_CREATED = 9,
    OBJ_SPECIAL_TILES_EXPLODED = 10,
    OBJ_JOKER_SIXES = 11,
    OBJ_JOKER_OUTS = 12,
    OBJ_CHAIN_LENGTH = 13,
    OBJ_POWER_UPS_USED = 14,
    OBJ_FOURS_IN_ROW = 15,
    OBJ_SIXES_IN_ROW = 16,
    OBJ_SINGLES_IN_ROW = 17,
    OBJ_TWOS_IN_ROW = 18,
    OBJ_THREES_IN_ROW = 19,
    OBJ_OUTS_IN_ROW = 20,
    OBJ_BLOCKERS_DESTROYED = 22,
};

}  // namespace CountersObjective
