/*
 * Fills and animates the held power-up card. getCardNode builds it from the layout, setCardData
 * writes a record to the bound nodes, and update plays the sequence that belongs to the state.
 * Within this class only update changes the state, in the step from drag start to dragging.
 */
#include "ingame/Card.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "gameplay/GameSharedData.h"
#include "platform/Inventory.h"
#include "ui/CardFace.h"

const ui::Members<Card> Card::members = {
    {"m_cardNode", &Card::m_cardNode},
    {"m_cardSprite", &Card::m_cardSprite},
    {"m_cariCatureSprite", &Card::m_cariCatureSprite},
    {"m_cardQty", &Card::m_cardQty},
    {"m_amountText", &Card::m_amountText},
    {"m_cardName", &Card::m_cardName},
};
const ui::Callbacks<Card> Card::callbacks = {};

Card* Card::create() { return engine::create<Card>(); }

bool Card::init() {
    if (!engine::Node::init()) return false;
    engine::FrameCache::shared().addSheet("GameUI/PowerUpCard/PowerUpCards.plist");
    return true;
}

Card* Card::getCardNode() {
    Card* card = ui::loadLayout<Card>("GameUI/Card.ccbi");
    if (card) card->setScale(0.5f * GameSharedData::getSharedInstance()->designScale);
    return card;
}

void Card::setCardData(const CardData& data) {
    // Stored before the face lookup, so an unknown type replaces the record while the old picture
    // and texts stay.
    cardData = data;
    std::optional<CardFace> face = cardFaceForType(data.CardType, data.Amount);
    if (!face) {
        engine::log("Card: no face for card type %d", data.CardType);
        return;
    }
    // Must run before showCardFace, which receives this text as part of the face.
    if (data.CardType == 3 || data.CardType == 4) {
        char text[24];
        std::snprintf(text, sizeof text, "-%d", data.Amount);
        face->amountText = text;
    }
    showCardFace(m_cardSprite.get(), m_amountText.get(), *face);
    if (m_cardName) m_cardName->setText(data.Name);
    // The count is read only now, so the label needs another setCardData call to follow a change
    // in the inventory.
    if (m_cardQty) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", Inventory::getItemCount(Inventory::Items(data.InventoryId)));
        m_cardQty->setText(text);
    }
}

void Card::update() {
    switch (state) {
        case CARD_SELECTED: runSequence("Card_Selected"); break;
        case CARD_DRAG_START:
            runSequence("Card_Drag");
            // Leaving the start state at once keeps a second update from starting "Card_Drag"
            // again; that call would only log.
            state = CARD_DRAGGING;
            break;
        case CARD_EXIT: runSequence("Card_Exit"); break;
        default: engine::log("Card state %d plays nothing", state); break;
    }
}
