#pragma once
// The random gift: some lives or some items of one power-up, drawn by one roll of lrand48()
// against a fixed table; a power-up the player has locked is never given and makes the draw roll
// again, until it lands on something open (lives are never locked). The daily reward and the gift
// pop-up draw with it.

// The item a roll 0..99 lands on: Inventory item 1..12, or ITEM_TICKETS for lives.
int giftItemForRoll(int roll);
// The next roll after landing on a locked item: lrand48() % bound for the bound of that item, or
// 7 (lives) for the two-jokers card.
int giftRerollFor(int lockedItem);
// Draws a gift of `quantity`, credits it (lives through the Java side, items in the inventory in
// memory; the caller saves) and answers the item (ITEM_TICKETS for lives).
int drawRandomGift(int quantity);
