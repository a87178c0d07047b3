/*
 * Lines the slots' sprites up in arrays, so one index picks a slot's picture and both overlays.
 */
#include "ui/CardPanel.h"

#include "engine/Log.h"
#include "platform/Inventory.h"

namespace ui {

void CardPanel::setCardState(int state, int slot) {
    engine::Sprite* const pictures[kSlots] = {m_card1.get(), m_card2.get(), m_card3.get()};
    engine::Sprite* const buys[kSlots] = {m_cardBuy1.get(), m_cardBuy2.get(), m_cardBuy3.get()};
    engine::Sprite* const locks[kSlots] = {m_cardLocked1.get(), m_cardLocked2.get(), m_cardLocked3.get()};
    if (state < 0 || state > 2) {
        engine::log("Wrong state passed");
        return;
    }
    if (slot < 0 || slot >= kSlots) return;
    if (pictures[slot]) pictures[slot]->setVisible(true);
    // Each overlay is set either way, so going from buy to locked also hides the buy overlay;
    // unbound sprites are skipped.
    if (buys[slot]) buys[slot]->setVisible(state == Inventory::STATE_BUY);
    if (locks[slot]) locks[slot]->setVisible(state == Inventory::STATE_LOCKED);
}

}  // namespace ui
