/*
 * Fills the versus screen in one pass when it is loaded, then swaps pictures in as downloads
 * arrive. getChallengeLoading runs userImages, which picks the opponents by the engine's mode and
 * writes names and levels at once. Bot pictures are shown directly, while the others are requested
 * with a tag, and onImageDataRequestComplete uses the returned tag to find the sprite to replace.
 * The mode, the picked ids and the current record must therefore be set before the screen is
 * loaded.
 */
#include "challenges/ChallengeLoading.h"

#include <algorithm>

#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengePictures.h"
#include "challenges/PlayerProfile.h"
#include "gameplay/GameSharedData.h"
#include "platform/PushNames.h"

const ui::Members<ChallengeLoading> ChallengeLoading::members = {
    {"bgProfileHome", &ChallengeLoading::bgProfileHome},   {"loadingNode", &ChallengeLoading::loadingNode},
    {"userImage", &ChallengeLoading::userImage},           {"playerName", &ChallengeLoading::playerName},
    {"playerLevel", &ChallengeLoading::playerLevel},       {"opponent1", &ChallengeLoading::opponent1},
    {"opponent2", &ChallengeLoading::opponent2},           {"opponent3", &ChallengeLoading::opponent3},
    {"opponentName1", &ChallengeLoading::opponentName1},   {"opponentName2", &ChallengeLoading::opponentName2},
    {"opponentName3", &ChallengeLoading::opponentName3},   {"opponentLevel1", &ChallengeLoading::opponentLevel1},
    {"opponentLevel2", &ChallengeLoading::opponentLevel2}, {"opponentLevel3", &ChallengeLoading::opponentLevel3},
};
const ui::Callbacks<ChallengeLoading> ChallengeLoading::callbacks = {};

namespace {

// Must differ from the slot tags "0" to "2". The reply handler tests this tag first, so a value of
// "2" would put the third opponent's picture in the player's place.
constexpr const char* kPlayerTag = "100";

std::string levelText(int level) { return "LEVEL-" + std::to_string(level); }

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

ChallengeLoading* ChallengeLoading::getChallengeLoading() {
    ChallengeLoading* screen = ui::loadLayout<ChallengeLoading>("GameUI/Challenges_Loading.ccbi");
    if (screen) screen->userImages();
    return screen;
}

// 0 gives "1Player_Loading" and 5 gives "3Player_Loading", so the name stays within the layout's
// sequences.
std::string ChallengeLoading::versusSequence(int opponents) {
    return std::to_string(std::clamp(opponents, 1, kSlots)) + "Player_Loading";
}

void ChallengeLoading::setScaleBasedOnDesignResolution(float scale) {
    if (bgProfileHome) bgProfileHome->setScale(bgProfileHome->scale() * GameSharedData::getSharedInstance()->maxScale);
    if (loadingNode) loadingNode->setScale(loadingNode->scale() * scale);
}

// Returns the address of the field, not the sprite, because challengepicture::replace makes the
// field itself hold the new sprite. Null for a slot outside 0 to 2.
engine::Ref<engine::Sprite>* ChallengeLoading::opponentPicture(int slot) {
    engine::Ref<engine::Sprite>* pictures[kSlots] = {&opponent1, &opponent2, &opponent3};
    return slot >= 0 && slot < kSlots ? pictures[slot] : nullptr;
}
engine::Label* ChallengeLoading::opponentName(int slot) const {
    engine::Label* names[kSlots] = {opponentName1.get(), opponentName2.get(), opponentName3.get()};
    return slot >= 0 && slot < kSlots ? names[slot] : nullptr;
}
engine::Label* ChallengeLoading::opponentLevel(int slot) const {
    engine::Label* levels[kSlots] = {opponentLevel1.get(), opponentLevel2.get(), opponentLevel3.get()};
    return slot >= 0 && slot < kSlots ? levels[slot] : nullptr;
}

void ChallengeLoading::fillSlot(int slot, const std::string& name, int level, const std::string& picture, bool bot) {
    engine::Ref<engine::Sprite>* sprite = opponentPicture(slot);
    if (!sprite) return;  // three slots; a fourth opponent is not shown
    setText(opponentName(slot), name);
    setText(opponentLevel(slot), levelText(level));
    if (bot)
        challengepicture::showBot(sprite->get(), picture);
    else
        downLoadImgFromUrl(picture, std::to_string(slot));
}

void ChallengeLoading::userImages() {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    PlayerProfile* profile = PlayerProfile::getInstance();
    if (challenges->mode == FRIEND_SELECTION) {
        // Counts ids, not filled slots. With friends A and B and bot C, where B has no opponent
        // record, A takes slot 0, C takes slot 2, and slot 1 keeps what the layout shows.
        int slot = 0;
        for (const std::string& id : challenges->fbIds) {
            if (const PlayerInfo* o = profile->getOpponentInfo(id)) fillSlot(slot, o->name, o->level, o->fburl, false);
            ++slot;
        }
        // Bots continue where the friends ended: after two friends the first bot gets slot 2, and
        // fillSlot ignores a second one.
        for (const std::string& id : challenges->botIds) {
            if (const PlayerInfo* o = profile->getOpponentInfo(id)) fillSlot(slot, o->name, o->level, o->fburl, true);
            ++slot;
        }
    } else if (challenges->mode == ACCEPT_CHALLENGE || challenges->mode == REPLY) {
        const int index = challenges->currentIndex;
        const std::string picture = challenges->getValueInGCM(index, push::FbImageUrl);
        const std::string name = challenges->getValueInGCM(index, push::SenderName);
        const bool bot = PlayerProfile::checkIfBot(picture);
        // A bot's opponent record is looked up by its name, a friend's by the Facebook id. Without
        // a record the level label keeps its text, but name and picture still come from the
        // message.
        const PlayerInfo* o = profile->getOpponentInfo(bot ? name : challenges->getValueInGCM(index, push::SenderFbId));
        if (o) setText(opponentLevel1.get(), levelText(o->level));
        setText(opponentName1.get(), name);
        if (bot)
            challengepicture::showBot(opponent1.get(), picture);
        else
            downLoadImgFromUrl(picture, "0");
    }
    if (profile->userInfo) setText(playerLevel.get(), levelText(profile->userInfo->level));
    downLoadImgFromUrl(profile->playerImageUrl, kPlayerTag);
    setText(playerName.get(), profile->playerName);
}

void ChallengeLoading::downLoadImgFromUrl(const std::string& url, const std::string& tag) {
    challengepicture::fetchInto(this, url, tag);
}

void ChallengeLoading::onImageDataRequestComplete(engine::HttpReply* response) {
    engine::Texture* texture = challengepicture::textureOf(response);
    if (!texture) return;
    const std::string tag = challengepicture::tagOf(response);
    if (tag == kPlayerTag) {
        challengepicture::replace(userImage, texture);
        return;
    }
    // Tags are compared as text, so an empty or unknown tag matches no slot and changes nothing.
    for (int slot = 0; slot < kSlots; ++slot)
        if (tag == std::to_string(slot)) challengepicture::replace(*opponentPicture(slot), texture);
}
