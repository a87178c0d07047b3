#pragma once
// The three card slots that the level's power-up panel (PowerUpUI) and the store's card panel
// (PowerUpUIMarket) share: the node that holds them and each slot's picture, buy and lock
// overlays, name, count and amount text, bound from either layout under the same names, and the
// looks of a slot for a card state. Each panel keeps its own pages and its own filling.
#include <initializer_list>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"

namespace ui {

class CardPanel {
public:
    static constexpr int kSlots = 3;

    // The member entries of the slots, in the order both layouts' tables give them ("cardsNode",
    // the pictures, the buy and lock overlays, the names, the counts, the amount texts), then
    // the panel's own.
    template <class T>
    static Members<T> membersWith(std::initializer_list<Member<T>> own) {
        Members<T> table = {
            {"cardsNode", &CardPanel::cardsNode},
            {"m_card1", &CardPanel::m_card1},
            {"m_card2", &CardPanel::m_card2},
            {"m_card3", &CardPanel::m_card3},
            {"m_cardBuy1", &CardPanel::m_cardBuy1},
            {"m_cardBuy2", &CardPanel::m_cardBuy2},
            {"m_cardBuy3", &CardPanel::m_cardBuy3},
            {"m_cardLocked1", &CardPanel::m_cardLocked1},
            {"m_cardLocked2", &CardPanel::m_cardLocked2},
            {"m_cardLocked3", &CardPanel::m_cardLocked3},
            {"m_cardName1", &CardPanel::m_cardName1},
            {"m_cardName2", &CardPanel::m_cardName2},
            {"m_cardName3", &CardPanel::m_cardName3},
            {"m_card1Count", &CardPanel::m_card1Count},
            {"m_card2Count", &CardPanel::m_card2Count},
            {"m_card3Count", &CardPanel::m_card3Count},
            {"card1AmountText", &CardPanel::card1AmountText},
            {"card2AmountText", &CardPanel::card2AmountText},
            {"card3AmountText", &CardPanel::card3AmountText},
        };
        table.insert(table.end(), own.begin(), own.end());
        return table;
    }

    // The looks of slot 0..2 for a state: 0 the buy overlay, 1 available (neither overlay), 2 the
    // lock overlay, the picture shown in each. Another state is logged ("Wrong state passed") and
    // changes nothing; another slot changes nothing.
    void setCardState(int state, int slot);

    engine::Ref<engine::Node> cardsNode;
    engine::Ref<engine::Sprite> m_card1, m_card2, m_card3;
    engine::Ref<engine::Sprite> m_cardBuy1, m_cardBuy2, m_cardBuy3;
    engine::Ref<engine::Sprite> m_cardLocked1, m_cardLocked2, m_cardLocked3;
    engine::Ref<engine::Label> m_cardName1, m_cardName2, m_cardName3;
    engine::Ref<engine::Label> m_card1Count, m_card2Count, m_card3Count;
    engine::Ref<engine::Label> card1AmountText, card2AmountText, card3AmountText;

protected:
    CardPanel() = default;
    ~CardPanel() = default;
};

}  // namespace ui
