#pragma once
// How a power-up card looks: the sheet frame of its face and the amount text under it, by the
// card's type (the store's cards) or by the inventory item (a drawn gift).
#include <optional>
#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

struct CardFace {
    std::string frame;       // "card1.png" .. "card6.png"
    std::string amountText;  // "+2", "-6", "All" or empty
};

// Card types 0..5 (joker, rainbow, cleaner, blocker, wicket bomb, power play) with the card's
// amount; none for another type.
std::optional<CardFace> cardFaceForType(int cardType, int amount);
// Inventory items 1..12 with the amount of that item's card; none for another item (lives
// included).
std::optional<CardFace> cardFaceForItem(int item, int amount);
// The amount of item 1..12's card in the power-up list (loaded when needed); 0 outside.
int cardAmountOfItem(int item);
// Puts the face on a sprite and a label (either may be null); the frame is loaded from
// "GameUI/PowerUpCard/PowerUpsCards.plist" when the frame cache lacks it.
void showCardFace(engine::Sprite* card, engine::Label* amount, const CardFace& face);
