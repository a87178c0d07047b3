/*
 * Hands out power-up cards and changes tiles on the board. The card side reads the list file when
 * it is first needed, holds its entries against the stored progress and star total, and writes
 * counts and states to the inventory. The board side collects the tiles of grid with their kinds,
 * lets the rules pick positions among them and has the board layer morph the picked tiles. It
 * works on the grid member, which findLastAndSecondLastColor takes from the current board.
 */
#include "gameplay/PowerUpManager.h"

#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/Gem.h"
#include "gameplay/GridWalk.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/PowerUpRules.h"
#include "gameplay/PuzzleLayer.h"
#include "platform/Analytics.h"
#include "platform/Inventory.h"
#include "platform/Ostrel.h"

namespace {

constexpr const char* kPowerUpFile = "PowerUp.plist";
constexpr int kFirstItem = Inventory::ITEM_TWO_JOKERS;
constexpr int kLastItem = Inventory::ITEM_ALL_WICKETBOMBS;
constexpr uint32_t kCardsPerUnlock = 3;

}  // namespace

PowerUpManager* PowerUpManager::getInstance() {
    static engine::ScopedInstance<PowerUpManager> slot(engine::Scope::Launch, [] { return new PowerUpManager(); });
    return slot.get();
}

void PowerUpManager::loadPowerUpPlist() {
    // A failed read leaves powerUpPlist null, so the next call tries again; a file without the
    // "PowerUp" array is kept and not read twice.
    if (powerUpPlist) return;
    engine::Dict* file = engine::plist::readDict(kPowerUpFile);
    if (!file) {
        engine::warn("Power-up list \"%s\" could not be read", kPowerUpFile);
        return;
    }
    cards.clear();
    if (engine::List* entries = file->list("PowerUp")) {
        for (size_t i = 0; i < entries->count(); ++i) {
            CardData card = CardData::fromListEntry(entries->atAs<engine::Dict>(i), i);
            // Whatever the entry gave for these two fields is dropped.
            card.InventoryBundle = 0;
            card.SKUID.clear();
            cards.push_back(card);
        }
    } else {
        engine::warn("Power-up list \"%s\" has no \"PowerUp\" array", kPowerUpFile);
    }
    powerUpPlist = file;
}

// List and cards go together; the next getPowerUpUnlockedList reads the file again.
void PowerUpManager::unloadPowerUpPlist() {
    powerUpPlist = nullptr;
    cards.clear();
}

void PowerUpManager::addPowerUpWithId(int item) {
    if (!Inventory::isItem(item)) {
        engine::log("No power-up item %d to add", item);
        return;
    }
    const auto it = Inventory::Items(item);
    const uint32_t count = uint32_t(Inventory::getItemCount(it));
    // Stops at the largest count, where adding one would wrap round to 0.
    Inventory::setItemCount(it, count < UINT32_MAX ? count + 1 : count);
    Inventory::setItemState(it, Inventory::STATE_AVAILABLE);
    Inventory::save();
}

// Adds the newly unlocked items to the caller's list without clearing it. False means that nothing
// was unlocked or that the list couldn't be read.
bool PowerUpManager::getPowerUpUnlockedList(std::vector<int>& unlocked) {
    loadPowerUpPlist();
    engine::List* entries = powerUpPlist ? powerUpPlist->list("PowerUp") : nullptr;
    if (!entries) return false;

    engine::Settings& settings = engine::Settings::shared();
    const int progress = LevelFileStarter::getInstance()->storedLevel("CurrentProgress", 1);
    const int stars = ConditionManager::getInstance()->getTotalStarsUnlockedTillLevel(progress);

    bool any = false;
    for (int item = kFirstItem; item <= kLastItem; ++item) {
        // Items count from 1 and list entries from 0, so item 3 reads entry 2; the order of the
        // file has to follow the item numbers.
        const auto* entry = entries->atAs<engine::Dict>(size_t(item - 1));
        if (!entry) continue;
        const auto it = Inventory::Items(item);
        if (!cardUnlocksNow(Inventory::getItemState(it), entry->intOf("LevelToUnlock"), entry->intOf("StarsToUnlock"),
                            progress, stars))
            continue;
        unlocked.push_back(item);
        Analytics::sharedAnalytics()->addValue(UNLOCK_POWERCARD_IN_SESSIONS, 1);
        // Sets the count to 3 rather than adding 3, so a count stored earlier is replaced.
        Inventory::setItemCount(it, kCardsPerUnlock);
        Inventory::setItemState(it, Inventory::STATE_AVAILABLE);
        Ostrel::logCounter("powerup_source", Ostrel::qorid, std::to_string(settings.intOf("sessID", 0)),
                           std::to_string(item), "unlocked", std::to_string(kCardsPerUnlock), "", "", "", "");
        any = true;
    }
    // One save after the loop covers all the items unlocked in it.
    if (any) Inventory::save();
    return any;
}

// Fills both lists in step: kinds[i] is the kind of tiles[i], which is what lets a picked position
// lead back to its tile. The references keep the tiles alive while the board is being changed.
void PowerUpManager::collectTiles(std::vector<engine::Ref<Gem>>& tiles, std::vector<int>& kinds) const {
    forEachTile(grid.get(), [&](Gem* g) {
        tiles.emplace_back(g);
        kinds.push_back(g->tileType);
    });
}

// The numbers in chosen are positions in tiles, not board cells. Each gets a fresh tile of its
// own; when the board gives none, that position is skipped and the rest go on.
void PowerUpManager::morphTiles(const std::vector<engine::Ref<Gem>>& tiles, const std::vector<size_t>& chosen, int to) {
    PuzzleLayer* board = PuzzleLayer::current();
    if (!board || chosen.empty()) return;
    for (size_t i : chosen) {
        Gem* fresh = board->getTileType(to);
        if (!fresh) {
            engine::log("No tile of kind %d to put on the board", to);
            continue;
        }
        board->morphGemFromToWithTint(tiles[i].get(), fresh);
    }
}

void PowerUpManager::removeTileWithTile(int n, TileType type) {
    std::vector<engine::Ref<Gem>> tiles;
    std::vector<int> kinds;
    collectTiles(tiles, kinds);
    morphTiles(tiles, pickMorphTargets(colourBallCandidates(kinds), n), type);
}

void PowerUpManager::removeTileWithTile(TileType from, int n, TileType to) {
    std::vector<engine::Ref<Gem>> tiles;
    std::vector<int> kinds;
    collectTiles(tiles, kinds);
    morphTiles(tiles, pickMorphTargets(kindCandidates(kinds, from), n), to);
}

void PowerUpManager::removeColorWithColor(TileType from, int count, TileType to) {
    (void)count;
    std::vector<engine::Ref<Gem>> tiles;
    std::vector<int> kinds;
    collectTiles(tiles, kinds);
    std::vector<size_t> candidates = colourSwapCandidates(kinds, from);
    // The number asked for is that of the candidates, not count: nine candidates make a request
    // for nine.
    morphTiles(tiles, pickMorphTargets(candidates, int(candidates.size())), to);
}

// Packs two tile kinds into a point, x the most frequent colour and y the second: (3, 5) means
// kind 3 leads and kind 5 follows. It is no position on the board.
engine::Point PowerUpManager::findLastAndSecondLastColor() {
    // Without a board the grid taken earlier is counted.
    if (PuzzleLayer* board = PuzzleLayer::current()) grid = board->grid.get();
    std::vector<engine::Ref<Gem>> tiles;
    std::vector<int> kinds;
    collectTiles(tiles, kinds);
    const ColourPair pair = mostAndSecondMostFrequentColour(kinds);
    return engine::Point(float(pair.best), float(pair.second));
}
