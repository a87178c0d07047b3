/*
 * Maps layout numbers to tile kinds and void cells to picture names, by fixed ranges and with no
 * state.
 */
#include "gameplay/LayoutCode.h"

LayoutEntry decodeLayoutCode(int code) {
    switch (code) {
        case 1:
        case 2: return {LayoutTile::DiceBall, 0};
        case 3: return {LayoutTile::SpecialTile, 0};
        case 4: return {LayoutTile::Blocker, 0};
        case 5: return {LayoutTile::TimeBomb, 0};
        case 6: return {LayoutTile::WicketBomb, 0};
        case 7: return {LayoutTile::Joker, 0};
        case 8: return {LayoutTile::RainBow, 0};
        case 9: return {LayoutTile::VisibleVoid, 0};
        default: break;
    }
    // The offset is taken off to give the value: 103 becomes colour 3 and 1011 picture 11. Codes
    // between the ranges, and 0, end up as Unknown, which the level reader refuses.
    if (code >= 101 && code <= 107) return {LayoutTile::FixedBall, code - 100};
    if (code >= 1001 && code <= 1011) return {LayoutTile::HiddenVoid, code - 1000};
    return {LayoutTile::Unknown, 0};
}

const char* voidPictureForDraw(long d) {
    if (d <= 79) return "VoidTile03.png";
    if (d >= 81 && d <= 89) return "VoidTile02.png";
    return "VoidTile01.png";
}

std::string hiddenVoidPicture(int number) { return "void_" + std::to_string(number) + ".png"; }
