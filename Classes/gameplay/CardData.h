#pragma once
// One power-up card as the power-up list ("PowerUp.plist") describes it. Copied by value.
#include <cstddef>
#include <string>

namespace engine {
class Dict;
}

class CardData {
public:
    CardData() = default;
    // Every field from the entry's keys; a missing number reads 0 and a missing text empty.
    static CardData fromEntry(const engine::Dict& entry);
    // The card of the power-up list's entry `index` (0-based; null entry: an empty card) with the
    // count and state the inventory holds for its item (index + 1).
    static CardData fromListEntry(const engine::Dict* entry, size_t index);

    std::string Name;
    int CardType = 0;  // the card face: 0 joker, 1 rainbow, 2 cleaner, 3 blocker, 4 wicket bomb, 5 power play
    int Qty = 0;       // in the file the starting count; in the in-game list the inventory count
    std::string Text;
    int Amount = 0;  // tiles the card changes; 0 for "all"
    std::string TileSprite;
    int State = 0;            // 0 buy, 1 available, 2 locked (file: starting state; list: inventory state)
    int InventoryId = 0;      // the inventory item, 1 to 12
    int InventoryBundle = 0;  // cards in one store purchase
    int StarsToUnlock = 0;    // the card opens when more stars than this have been earned
    int LevelToUnlock = 0;    // ... or when the progress level equals this
    std::string SKUID;        // store product id
};
