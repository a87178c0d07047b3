#pragma once
// The power-up cards: the card list read from "PowerUp.plist", the switch that says whether a
// card may be dropped now, the unlocking of locked cards by progress and stars, and the board
// effects of a dropped card. The counts and states themselves live in the inventory.
//
// The effects walk the board's grid row by row from the top (each row from the left), shuffle
// the candidates with the game's generator and turn the first ones into new tiles through the
// board's tile factory and PuzzleLayer::morphGemFromToWithTint.
#include <vector>

#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Geometry.h"
#include "engine/Weak.h"
#include "gameplay/CardData.h"
#include "gameplay/TileType.h"

class Gem;

class PowerUpManager {
public:
    // Created empty on first use, kept for the run of the app (a launch scoped singleton).
    static PowerUpManager* getInstance();

    // Reads "PowerUp.plist" and builds `cards` (counts and states from the inventory) when the
    // list is not held yet; later calls do nothing.
    void loadPowerUpPlist();
    // Drops the held list and its cards; the next load reads the file again.
    void unloadPowerUpPlist();

    // A card may (or may not) be dropped on the board now; nothing is shown for it.
    void setPowerUpActive(bool active) { isActive = active; }

    // One more card of the item, made available, and the inventory saved.
    void addPowerUpWithId(int item);

    // Opens every locked card whose level is the stored progress or whose star threshold the
    // stars earned so far exceed: 3 cards each, available. Appends the opened items to
    // `unlocked`; true (and the inventory saved) when at least one opened. Loads the list first
    // when it has not been loaded.
    bool getPowerUpUnlockedList(std::vector<int>& unlocked);

    // n random colour balls become new tiles of `type` (all of them when there are fewer).
    void removeTileWithTile(int n, TileType type);
    // Up to n random tiles of kind `from` become new tiles of kind `to` (300 takes them all).
    void removeTileWithTile(TileType from, int n, TileType to);
    // Every tile of kind `from` becomes a new tile of kind `to`; void cells never change. The
    // count is not used.
    void removeColorWithColor(TileType from, int count, TileType to);
    // The most frequent colour (x) and the second most frequent (y) of the board's balls, or
    // (-1, -1) with fewer than two colours. Takes the board's grid again first.
    engine::Point findLastAndSecondLastColor();

    bool isActive = false;
    engine::Ref<engine::Dict> powerUpPlist;  // "PowerUp.plist" once read
    std::vector<CardData> cards;             // file order; index = item - 1
    // The board's rows: set when a board is made, cleared when its level is left, and never
    // keeping a board's grid alive past the board.
    engine::Weak<engine::List> grid;

private:
    PowerUpManager() = default;
    // The tiles of the grid in walking order, and their kinds.
    void collectTiles(std::vector<engine::Ref<Gem>>& tiles, std::vector<int>& kinds) const;
    // Each chosen tile, in order, is replaced by a new tile of kind `to`.
    void morphTiles(const std::vector<engine::Ref<Gem>>& tiles, const std::vector<size_t>& chosen, int to);
};
