/*
 * Maps a tile's kind and requested state to a clip section, its looping and its speed, keeping no
 * state of its own.
 */
#include "gameplay/TileAnimationRules.h"

#include "gameplay/TileType.h"

std::optional<TileSection> sectionForState(int tileType, int state) {
    // Special kinds have one selected section; balls (and the other kinds) rotate, faster in long chains.
    const bool special = isSpecialKind(tileType);
    switch (state) {
        case STATE_NORMAL: return TileSection{"ball_normal", true};
        case STATE_CHAIN_HEAD:
        case STATE_IN_CHAIN: return TileSection{special ? "ball_selected" : "ball_selected_rotation", true};
        case STATE_RELEASED: return TileSection{"ball_on_release", false};
        case STATE_LONG_CHAIN:
            return TileSection{special ? "ball_selected" : "ball_selected_rotation_longer_chain", true};
        // STATE_INITIAL and unknown values end here, so the optional must be tested before use.
        default: return std::nullopt;
    }
}

float speedForState(int tileType, int state, int chainLength, float current) {
    switch (state) {
        case STATE_NORMAL:
        case STATE_CHAIN_HEAD:
        case STATE_RELEASED:
        case STATE_LONG_CHAIN: return 1.0f;
        // The speed grows with the chain: 2 tiles give 1.0, 3 give 1.5 and 6 give 3.0.
        case STATE_IN_CHAIN: return isSpecialKind(tileType) ? 1.0f : 0.5f * float(chainLength);
        default: return current;
    }
}

// HAZARD and TNONE are not colour tiles, so they get "ball_destroy" like the special kinds.
const char* destroySectionFor(int tileType) { return isColourTile(tileType) ? "ball_destroy_3" : "ball_destroy"; }
