#include "shell/SplashLayer.h"

#include <cstring>

#include "engine/Data.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Settings.h"
#include "platform/Inventory.h"

namespace {

constexpr const char* kFirstPlayKey = "isFirstPlayInventory";

// The starting cards: entry i of the "PowerUp" array is item i + 1. Read straight from the file
// (not through the power-up manager, whose card list mirrors the inventory as it was when the
// list was loaded).
void grantStartingCards() {
    engine::Dict* file = engine::plist::readDict("PowerUp.plist");
    engine::List* entries = file ? file->list("PowerUp") : nullptr;
    if (!entries) {
        engine::log("inventory: no starting cards in \"PowerUp.plist\"");
        return;
    }
    for (size_t i = 0; i < entries->count() && Inventory::isItem(int(i) + 1); ++i) {
        const engine::Dict* entry = entries->atAs<engine::Dict>(i);
        if (!entry) continue;
        const auto item = Inventory::Items(int(i) + 1);
        const int qty = entry->intOf("Qty");
        const int state = entry->intOf("State");
        Inventory::setItemCount(item, uint32_t(qty < 0 ? 0 : qty));
        Inventory::setItemState(item, uint32_t(state < 0 ? 0 : state));
    }
}

}  // namespace

void SplashLayer::startUpInventory() {
    const char* model = Inventory::getCurrJNI();
    if (model && std::strcmp(model, kSilentDeviceModel) == 0) Inventory::isS2 = true;

    engine::Settings& settings = engine::Settings::shared();
    if (settings.boolOf(kFirstPlayKey, true)) {
        grantStartingCards();
        settings.setBool(kFirstPlayKey, false);
        settings.flush();
        Inventory::save();
    } else {
        Inventory::load();
    }
}
