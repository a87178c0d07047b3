#pragma once
// The one power-up card of a level that is lifted out of the panel, follows the finger and plays
// its exit when released, read from "GameUI/Card.ccbi". It shows whichever card was picked.
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "gameplay/CardData.h"
#include "ui/Screen.h"

// What the held card is doing (Card::state).
enum CardState : int {
    CARD_IDLE = 0,        // no card held
    CARD_SELECTED = 1,    // picked, on its slot
    CARD_DRAG_START = 2,  // the first move after the pick
    CARD_DRAGGING = 3,    // follows the finger
    CARD_EXIT = 5,        // released
};

class Card : public engine::Node, public ui::Screen<Card> {
public:
    static constexpr ui::LayoutInfo layout{"Card", "Card", ui::Scale::None, nullptr};
    static const ui::Members<Card> members;
    static const ui::Callbacks<Card> callbacks;

    static Card* create();
    // The card sheet "GameUI/PowerUpCard/PowerUpCards.plist" (the back the layout starts with)
    // goes into the frame cache.
    bool init() override;
    // Reads the layout and scales the card to half size times the design scale.
    static Card* getCardNode();

    // Shows a card record: the face by its type, its name, the item's count and its amount
    // ("+2", "-6"; "-0" for an amount of 0, where the panel shows "All").
    void setCardData(const CardData& data);
    // Plays the sequence of the current state: "Card_Selected", "Card_Drag" (and the state
    // becomes CARD_DRAGGING at once), "Card_Exit"; other states play nothing.
    using engine::Node::update;
    void update();
    void exitAnimationOver() {}

    int state = CARD_IDLE;
    int cardIndex = 0;  // 0..11, the item less one, of the card held
    CardData cardData;

    engine::Ref<engine::Node> m_cardNode;
    engine::Ref<engine::Sprite> m_cardSprite;
    engine::Ref<engine::Sprite> m_cariCatureSprite;
    engine::Ref<engine::Label> m_cardQty;
    engine::Ref<engine::Label> m_amountText;
    engine::Ref<engine::Label> m_cardName;
};

// Makes the dragged power-up card for the layout reader (registered as "Card").
using CardNodeLoader = engine::LoaderOf<Card>;
