/*
 * Works out a card's frame name and amount text, then puts them on the screen. Items are first
 * mapped to a card type, so both lookups share one set of rules, and showCardFace applies the
 * result.
 */
#include "ui/CardFace.h"

#include <cstdio>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "gameplay/PowerUpManager.h"
#include "platform/SpriteFrameHelper.h"

namespace {
std::string signed_(const char* sign, int amount) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%d", sign, amount);
    return text;
}
}  // namespace

std::optional<CardFace> cardFaceForType(int cardType, int amount) {
    if (cardType < 0 || cardType > 5) return std::nullopt;
    CardFace face;
    face.frame = "card" + std::to_string(cardType + 1) + ".png";
    // Types 0 to 2 add and types 3 and 4 take away: type 3 with 6 reads "-6", type 4 with 0 reads
    // "All". Type 5 keeps an empty text.
    if (cardType <= 2)
        face.amountText = signed_("+", amount);
    else if (cardType <= 4)
        face.amountText = amount == 0 ? "All" : signed_("-", amount);
    return face;
}

std::optional<CardFace> cardFaceForItem(int item, int amount) {
    // Items 1..12 by the face they share: the joker packs, rainbows, cleaners, blockers, wicket
    // bombs and the power play.
    static const int kTypeOfItem[13] = {-1, 0, 1, 2, 3, 4, 5, 0, 1, 2, 0, 3, 4};
    // Checked before the table is read; its entry 0 is a filler, so item 11 reads type 3 and gets
    // "card4.png".
    if (item < 1 || item > 12) return std::nullopt;
    return cardFaceForType(kTypeOfItem[item], amount);
}

int cardAmountOfItem(int item) {
    PowerUpManager* manager = PowerUpManager::getInstance();
    if (manager->cards.empty()) manager->loadPowerUpPlist();
    if (item < 1 || size_t(item) > manager->cards.size()) return 0;
    return manager->cards[size_t(item) - 1].Amount;
}

void showCardFace(engine::Sprite* card, engine::Label* amount, const CardFace& face) {
    static const char* const kSheet = "GameUI/PowerUpCard/PowerUpsCards.plist";
    if (!engine::FrameCache::shared().find(face.frame)) addFrameFromPlist(face.frame.c_str(), kSheet);
    if (card) {
        // Looked up again because the load may have failed; the sprite then keeps its old picture.
        if (engine::SpriteFrame* frame = engine::FrameCache::shared().find(face.frame)) card->setFrame(frame);
    }
    if (amount) amount->setText(face.amountText);
}
