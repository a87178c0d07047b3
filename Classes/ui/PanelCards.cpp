#include "ui/PanelCards.h"

#include "engine/Plist.h"
#include "gameplay/PowerUpManager.h"
#include "platform/Inventory.h"

std::vector<CardData> readPanelCards() {
    std::vector<CardData> cards;
    PowerUpManager* manager = PowerUpManager::getInstance();
    manager->loadPowerUpPlist();
    engine::List* entries = manager->powerUpPlist ? manager->powerUpPlist->list("PowerUp") : nullptr;
    if (!entries) return cards;
    for (size_t i = 0; i < entries->count(); ++i) {
        const auto* entry = entries->atAs<engine::Dict>(i);
        CardData card = entry ? CardData::fromEntry(*entry) : CardData();
        const auto item = Inventory::Items(int(i) + 1);
        card.Qty = Inventory::getItemCount(item);
        card.State = Inventory::getItemState(item);
        cards.push_back(card);
    }
    return cards;
}
