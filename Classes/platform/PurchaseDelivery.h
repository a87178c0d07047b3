#pragma once
// Delivery of a store purchase: the Java store calls the export onConsumed once per delivered
// purchase, and the export hands the product id here.
#include <string>

#include "platform/Inventory.h"

// What a product id credits: `quantity` of power-up `item`, or `quantity` lives when `item` is
// ITEM_TICKETS. An unknown id credits nothing (ITEM_NONE, 0).
struct PurchaseCredit {
    Inventory::Items item = Inventory::ITEM_NONE;
    int quantity = 0;
};

PurchaseCredit purchaseCreditFor(const std::string& productId);

// The quantity credited by the last delivered purchase (items of a card, or tickets). The game
// reads it as GameSharedData::lastPurchaseQuantity, which names this value.
struct LastPurchase {
    static int quantity;
    // What the last delivered purchase credited: a card item 1..12, ITEM_TICKETS, or ITEM_NONE
    // for an id that credits nothing. Set before "buyDone" is posted.
    static Inventory::Items item;
};

// Credits the product (items in the inventory or lives on the Java side), records the quantity in
// LastPurchase::quantity (GameSharedData::lastPurchaseQuantity), posts "buyDone" and then saves
// the inventory. The store on the Java side is trusted: every delivery credits.
void deliverPurchase(const std::string& productId);
