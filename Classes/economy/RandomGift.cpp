#include "economy/RandomGift.h"

#include <cstdint>
#include <cstdlib>

#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"

int giftItemForRoll(int roll) {
    // Open bands between the edges 7, 27, 47, 67, 78, 89 and 96; an edge above 7 and the rolls
    // 96..99 give every blocker.
    if (roll <= 7) return Inventory::ITEM_TICKETS;
    if (roll < 27) return Inventory::ITEM_TWO_JOKERS;
    if (roll > 27 && roll < 47) return Inventory::ITEM_TWO_PCLEANERS;
    if (roll > 47 && roll < 67) return Inventory::ITEM_TWO_RAINBOWS;
    if (roll > 67 && roll < 78) return Inventory::ITEM_SIX_BLOCKERS;
    if (roll > 78 && roll < 89) return Inventory::ITEM_ONE_WICKETBOMB;
    if (roll > 89 && roll < 96) return Inventory::ITEM_POWERPLAY;
    return Inventory::ITEM_ALL_BLOCKERS;
}

int giftRerollFor(int lockedItem) {
    // Each bound reaches only the bands below the locked one, so the draw always ends.
    switch (lockedItem) {
        case Inventory::ITEM_TWO_JOKERS: return 7;
        case Inventory::ITEM_TWO_PCLEANERS: return int(lrand48() % 27);
        case Inventory::ITEM_TWO_RAINBOWS: return int(lrand48() % 47);
        case Inventory::ITEM_SIX_BLOCKERS: return int(lrand48() % 67);
        case Inventory::ITEM_ONE_WICKETBOMB: return int(lrand48() % 78);
        case Inventory::ITEM_POWERPLAY: return int(lrand48() % 89);
        default: return int(lrand48() % 99);
    }
}

int drawRandomGift(int quantity) {
    int roll = int(lrand48() % 100);
    for (;;) {
        const int item = giftItemForRoll(roll);
        if (item == Inventory::ITEM_TICKETS) {
            LeanPlumVariable::addLifes(quantity);
            return item;
        }
        const Inventory::Items it = Inventory::Items(item);
        if (Inventory::getItemState(it) != Inventory::STATE_LOCKED) {
            // The stored count is unsigned 32-bit: stop at the top rather than wrap.
            const uint64_t sum =
                uint64_t(uint32_t(Inventory::getItemCount(it))) + uint64_t(quantity > 0 ? quantity : 0);
            Inventory::setItemCount(it, sum > UINT32_MAX ? UINT32_MAX : uint32_t(sum));
            return item;
        }
        roll = giftRerollFor(item);
    }
}
