/*
 * Fills one cell of the pending list from a challenge record and passes its button presses up to
 * the hub. The record is found by its index, both when the cell is filled and when a button is
 * pressed, so the index must match the engine's records. A picture comes either from a bot's file
 * at once or from a download that ends in showPicture. The action buttons share the hub's static
 * press flag, while the close button goes through the owning list, which is rebuilt.
 */
#include "challenges/FriendElementsChallenge.h"

#include <algorithm>
#include <cstdio>

#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengeRules.h"
#include "challenges/ChallengeScreen.h"
#include "challenges/PlayerProfile.h"
#include "economy/FriendPicture.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "platform/Ostrel.h"
#include "platform/PushNames.h"

const ui::Members<FriendElementsChallenge> FriendElementsChallenge::members = {
    {"notificationNode", &FriendElementsChallenge::notificationNode},
    {"blueMenu", &FriendElementsChallenge::blueMenu},
    {"redMenu", &FriendElementsChallenge::redMenu},
    {"greenMenu", &FriendElementsChallenge::greenMenu},
    {"closeMenu", &FriendElementsChallenge::closeMenu},
    {"friendName", &FriendElementsChallenge::friendName},
    {"statusText", &FriendElementsChallenge::statusText},
    {"pic1", &FriendElementsChallenge::pic1},
};
const ui::Callbacks<FriendElementsChallenge> FriendElementsChallenge::callbacks = {
    {"blueButtonClicked", &FriendElementsChallenge::blueButtonClicked},
    {"redButtonClicked", &FriendElementsChallenge::redButtonClicked},
    {"greenButtonClicked", &FriendElementsChallenge::greenButtonClicked},
    {"closeButtonClicked", &FriendElementsChallenge::closeButtonClicked},
};

void FriendElementsChallenge::initCellData(int i) {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    if (friendName) friendName->setText(challenges->getValueInGCM(i, push::SenderName));
    const std::string picture = challenges->getValueInGCM(i, push::FbImageUrl);
    // The sender's picture text also decides the kind of sender: a bot returns early, with no
    // download and an empty status.
    if (PlayerProfile::checkIfBot(picture)) {
        // Only the app's own bot pictures are opened as files.
        if (pic1) {
            // Measured before the file is loaded, since the new picture changes the box it has to
            // fit.
            const engine::Size was = pic1->boundingBox().size;
            const float scale = pic1->scale();
            if (pic1->resetFromFile(picture)) {
                pic1->setScale(1);
                const engine::Size now = pic1->boundingBox().size;
                // The smaller ratio keeps the whole picture inside the old box without distortion:
                // 120 by 100 into 60 by 60 gives min(0.5, 0.6) = 0.5, so 60 by 50. An empty new
                // box falls back to the earlier scale.
                pic1->setScale(
                    now.width > 0 && now.height > 0 ? std::min(was.width / now.width, was.height / now.height) : scale);
            }
        }
        if (statusText) statusText->setText("");
        return;
    }
    // The reply is handled in a callback, so name and status do not depend on the picture.
    downLoadImgFromUrl(picture, "");
    if (!statusText) return;
    if (challenges->getValueInGCM(i, push::ChallengeType) == std::to_string(NEW)) {
        // A record without a usable timestamp is counted from 0.
        const long long stamp = challenges->getNumberInGCM(i, push::Timestamp).value_or(0);
        char text[64];
        std::snprintf(text, sizeof text, "Challenge expires in %.2lf hours ",
                      PlayerProfile::getInstance()->getTimeLeftForChallange(stamp));
        statusText->setText(text);
    } else {
        statusText->setText("");
    }
}

void FriendElementsChallenge::setMenuType(const std::string& type) {
    const std::optional<int64_t> n = challengeRecordNumber(push::ChallengeType, type);
    // Leaving before the first setVisible keeps the buttons and menuType in step when the type is
    // unknown. Past this point exactly one type matches, so at most one button is shown.
    if (!n || (*n != RESPOND_WIN && *n != RESPOND_LOSE && *n != NEW)) return;
    if (greenMenu) greenMenu->setVisible(*n == RESPOND_WIN);
    if (redMenu) redMenu->setVisible(*n == RESPOND_LOSE);
    if (blueMenu) blueMenu->setVisible(*n == NEW);
    menuType = int(*n);
}

engine::Menu* FriendElementsChallenge::visibleActionMenu() const {
    for (engine::Menu* m : {greenMenu.get(), blueMenu.get(), redMenu.get()})
        if (m && m->visible()) return m;
    return nullptr;
}

// Only the enabled state changes; visibility stays as setMenuType left it, so enableMenu can undo
// this without knowing the type.
void FriendElementsChallenge::disableMenu() {
    for (engine::Menu* m : {blueMenu.get(), redMenu.get(), greenMenu.get(), closeMenu.get()})
        if (m) m->setEnabled(false);
}

void FriendElementsChallenge::enableMenu() {
    for (engine::Menu* m : {blueMenu.get(), redMenu.get(), greenMenu.get(), closeMenu.get()})
        if (m) m->setEnabled(true);
}

namespace {

// The hub the list stands in, while its buttons take presses.
ChallengeHomeScreen* hubTakingPresses(ChallengeScreen* list) {
    // The flag is static and so shared by all cells: once one button has cleared it, presses on
    // every other cell's action button are ignored too until it is set again. The list must be a
    // direct child of the hub, otherwise the cast gives null and the press does nothing.
    if (!list || !ChallengeHomeScreen::ChallengeMenuState) return nullptr;
    return dynamic_cast<ChallengeHomeScreen*>(list->parent());
}

}  // namespace

void FriendElementsChallenge::greenButtonClicked(engine::Counted*) {
    ChallengeHomeScreen* hub = hubTakingPresses(owner.get());
    if (!hub) return;
    // Cleared before the pop-up is opened, so no second action press can open another one.
    ChallengeHomeScreen::ChallengeMenuState = false;
    hub->showWonPopUp(index);
}

void FriendElementsChallenge::redButtonClicked(engine::Counted*) {
    ChallengeHomeScreen* hub = hubTakingPresses(owner.get());
    if (!hub) return;
    ChallengeHomeScreen::ChallengeMenuState = false;
    hub->showLostPopUp(index);
}

void FriendElementsChallenge::blueButtonClicked(engine::Counted*) {
    ChallengeHomeScreen* hub = hubTakingPresses(owner.get());
    if (!hub) return;
    ChallengeHomeScreen::ChallengeMenuState = false;
    hub->showRecievedPopUp(index);
}

void FriendElementsChallenge::closeButtonClicked(engine::Counted*) {
    engine::Ref<FriendElementsChallenge> hold(this);  // the rebuild lets go of this cell
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    // Logged before the refresh, while the index still points at this record. A record with no
    // type compares unequal to NEW and is not logged as declined.
    if (challenges->getNumberInGCM(index, push::ChallengeType) == std::optional<int64_t>(NEW))
        Ostrel::logCounter("challenge_accept", Ostrel::qorid, challenges->getValueInGCM(index, push::Timestamp),
                           "decline", "", "", "", "", "", "");
    ChallengeScreen* list = owner.get();
    if (!list) return;
    // Keeps the list alive through its own rebuild, as its parent is still read afterwards.
    engine::Ref<ChallengeScreen> holdList(list);
    list->refreshList(index);
    // The hub's icon goes out only when the last record has gone.
    if (challenges->records.empty())
        if (auto* hub = dynamic_cast<ChallengeHomeScreen*>(list->parent()))
            if (hub->notificIcon) hub->notificIcon->setVisible(false);
}

void FriendElementsChallenge::downLoadImgFromUrl(const std::string& url, const std::string& tag) {
    // The callback's copy of this reference keeps the cell alive even if the list drops it before
    // the reply comes.
    engine::Ref<FriendElementsChallenge> self(this);
    pictureRequested = friendpicture::fetch(url, tag, [self](engine::HttpReply* reply) {
        self->pictureRequested = false;
        self->onImageDataRequestComplete(reply);
    });
}

void FriendElementsChallenge::onImageDataRequestComplete(engine::HttpReply* response) {
    showPicture(friendpicture::textureOf(response));
}

void FriendElementsChallenge::showPicture(engine::Texture* texture) {
    // With no texture, or one without area, the picture already shown stays.
    if (!texture || !pic1) return;
    const engine::Size pixels = texture->pixelSize();
    if (pixels.width <= 0 || pixels.height <= 0) return;
    const engine::Size was = pic1->boundingBox().size;
    pic1->setFrame(
        engine::SpriteFrame::make(texture, engine::Rect(0, 0, pixels.width, pixels.height), false, {0, 0}, pixels));
    // The box includes the sprite's scale, so it is set to 1 to measure the new frame at its
    // natural size. An old box of 80 by 80 and a new one of 200 by 100 give min(0.4, 0.8) = 0.4.
    // If either box is empty the scale stays 1.
    pic1->setScale(1);
    const engine::Size now = pic1->boundingBox().size;
    if (was.width > 0 && was.height > 0 && now.width > 0 && now.height > 0)
        pic1->setScale(std::min(was.width / now.width, was.height / now.height));
}
