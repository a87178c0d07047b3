#pragma once
// The codes of a level's starting layout ("GridInit") and the tile each one makes.
#include <string>

enum class LayoutTile {
    DiceBall,     // 1, 2: a ball of a colour from the level's dice
    SpecialTile,  // 3
    Blocker,      // 4
    TimeBomb,     // 5
    WicketBomb,   // 6
    Joker,        // 7
    RainBow,      // 8
    VisibleVoid,  // 9: a void cell with a random picture
    FixedBall,    // 101..107: a ball of colour code - 100
    HiddenVoid,   // 1001..1011: a hidden void cell with picture code - 1000
    Unknown,
};

struct LayoutEntry {
    LayoutTile tile = LayoutTile::Unknown;
    int value = 0;  // the colour of a fixed ball, the picture number of a hidden void
};

LayoutEntry decodeLayoutCode(int code);

// The picture of a visible void cell for a draw d = lrand48() % 100: 80 % "VoidTile03.png",
// 9 % "VoidTile02.png" (81..89), the rest (80 and 90..99) "VoidTile01.png".
const char* voidPictureForDraw(long d);

// "void_%d.png" of a hidden void cell.
std::string hiddenVoidPicture(int number);
