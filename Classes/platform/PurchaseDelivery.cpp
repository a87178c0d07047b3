#include "platform/PurchaseDelivery.h"

#include <cstdint>
#include <cstdio>

#include "engine/Notifications.h"
#include "platform/LeanPlumVariable.h"
#include "platform/NotificationNames.h"

int LastPurchase::quantity = 0;
Inventory::Items LastPurchase::item = Inventory::ITEM_NONE;

PurchaseCredit purchaseCreditFor(const std::string& productId) {
    // "SKU_MAN_001" .. "SKU_MAN_012" are the twelve cards, 013 .. 015 the ticket packs.
    static const int kLives[] = {3, 5, 10};
    for (int n = 1; n <= 15; ++n) {
        char sku[16];
        std::snprintf(sku, sizeof sku, "SKU_MAN_%03d", n);
        if (productId != sku) continue;
        if (n <= Inventory::ITEM_ALL_WICKETBOMBS) {
            // The "+4 Joker" pack holds two cards, every other pack three.
            return {Inventory::Items(n), n == Inventory::ITEM_FOUR_JOKERS ? 2 : 3};
        }
        return {Inventory::ITEM_TICKETS, kLives[n - 13]};
    }
    return {};
}

void deliverPurchase(const std::string& productId) {
    const PurchaseCredit credit = purchaseCreditFor(productId);
    LastPurchase::item = credit.item;
    if (credit.item == Inventory::ITEM_TICKETS) {
        LeanPlumVariable::addLifes(credit.quantity);
        LastPurchase::quantity = credit.quantity;
    } else if (credit.item != Inventory::ITEM_NONE) {
        // The stored count is unsigned 32-bit; add in a wider type and stop at the top so that a
        // credit never overflows or wraps the count back to a small number.
        const uint64_t count = uint32_t(Inventory::getItemCount(credit.item));
        LastPurchase::quantity = credit.quantity;
        const uint64_t sum = count + uint64_t(credit.quantity);
        Inventory::setItemCount(credit.item, sum > UINT32_MAX ? UINT32_MAX : uint32_t(sum));
    }
    // The store refreshes on "buyDone"; the inventory file is written after it.
    engine::Notifications::shared().post(notification::BuyDone);
    Inventory::save();
}
