/*
 * Turns the "PowerUp" list into cards, one per entry.
 */
#include "ui/PanelCards.h"

#include "engine/Plist.h"
#include "gameplay/PowerUpManager.h"

std::vector<CardData> readPanelCards() {
    std::vector<CardData> cards;
    PowerUpManager* manager = PowerUpManager::getInstance();
    // Must come before powerUpPlist is read below.
    manager->loadPowerUpPlist();
    engine::List* entries = manager->powerUpPlist ? manager->powerUpPlist->list("PowerUp") : nullptr;
    // Without the plist or its list, the caller gets an empty vector.
    if (!entries) return cards;
    for (size_t i = 0; i < entries->count(); ++i)
        cards.push_back(CardData::fromListEntry(entries->atAs<engine::Dict>(i), i));
    return cards;
}
