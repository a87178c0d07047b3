/*
 * Builds a power-up card from its list entry, then lets the inventory overrule the count and state
 * that the entry gave.
 */
#include "gameplay/CardData.h"

#include "engine/Data.h"
#include "platform/Inventory.h"

CardData CardData::fromListEntry(const engine::Dict* entry, size_t index) {
    CardData card = entry ? fromEntry(*entry) : CardData();
    // Entry 0 asks for item 1; the position decides the item, not the entry's InventoryId.
    const auto item = Inventory::Items(int(index) + 1);
    // Must follow fromEntry, which writes the same two fields; an empty card gets them too.
    card.Qty = Inventory::getItemCount(item);
    card.State = Inventory::getItemState(item);
    return card;
}

CardData CardData::fromEntry(const engine::Dict& entry) {
    CardData c;
    c.Name = entry.textOf("Name");
    c.CardType = entry.intOf("CardType");
    c.Qty = entry.intOf("Qty");
    c.Text = entry.textOf("Text");
    c.Amount = entry.intOf("Amount");
    c.TileSprite = entry.textOf("TileSprite");
    c.State = entry.intOf("State");
    c.InventoryId = entry.intOf("InventoryId");
    c.InventoryBundle = entry.intOf("InventoryBundle");
    c.StarsToUnlock = entry.intOf("StarsToUnlock");
    c.LevelToUnlock = entry.intOf("LevelToUnlock");
    c.SKUID = entry.textOf("SKUID");
    return c;
}
