/*
 * Runs a gift pop-up with a send panel and a received panel, where panelKind tells which one is
 * current. floodList starts three Facebook fetches at once. The arrivals of the two friend lists
 * lead to processAllFriends, which builds the send rows, while the request data fills the received
 * rows and sets requestsArrived, which a timer polls before the received panel slides in. A claim
 * draws one gift for all the requests, plays "Gift_In" and answers the senders after a delay. Both
 * panels read the received requests from the shared Ostrel::m_fbGiftUser, so its size serves as
 * label text, empty check and gift quantity.
 */
#include "economy/FriendsMFS.h"

#include <cstdlib>
#include <optional>

#include "economy/FriendPicture.h"
#include "economy/FriendsPopUpHost.h"
#include "economy/RandomGift.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "platform/Analytics.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "ui/CardFace.h"
#include "ui/ClickSound.h"

// The keys are names used by the layout, so spellings such as "recieved" and "postionalnode" have
// to match it and can't be tidied up on this side alone.
const ui::Members<FriendsMFS> FriendsMFS::members = {
    {"tickmark", &FriendsMFS::tickmark},
    {"scrollviewcontentsize", &FriendsMFS::scrollviewcontentsize},
    {"sendGiftsScrollView", &FriendsMFS::sendGiftsScrollView},
    {"recievedscrollviewcontentsize", &FriendsMFS::recievedscrollviewcontentsize},
    {"recievedGiftsScrollView", &FriendsMFS::recievedGiftsScrollView},
    {"sendButtonMenu", &FriendsMFS::sendButtonMenu},
    {"sendButtonMenuItem", &FriendsMFS::sendButtonMenuItem},
    {"sendGiftCount", &FriendsMFS::sendGiftCount},
    {"recievedGiftCount", &FriendsMFS::recievedGiftCount},
    {"m_recievedGiftCount", &FriendsMFS::m_recievedGiftCount},
    {"m_CardRecieved", &FriendsMFS::m_CardRecieved},
    {"cardAmount", &FriendsMFS::cardAmount},
    {"bgTint", &FriendsMFS::bgTint},
    {"sendGiftPopUp", &FriendsMFS::sendGiftPopUp},
    {"recievedGiftPopUp", &FriendsMFS::recievedGiftPopUp},
    {"recievedGiftButton", &FriendsMFS::recievedGiftButton},
    {"sendGiftButton", &FriendsMFS::sendGiftButton},
    {"giftBoxTint", &FriendsMFS::giftBoxTint},
    {"gift", &FriendsMFS::gift},
    {"giftsPopUpBgBase", &FriendsMFS::giftsPopUpBgBase},
    {"giftsPopUpBgTop", &FriendsMFS::giftsPopUpBgTop},
    {"recievedgiftsPopUpBgBase", &FriendsMFS::recievedgiftsPopUpBgBase},
    {"recievedgiftsPopUpBgTop", &FriendsMFS::recievedgiftsPopUpBgTop},
    {"m_scroller", &FriendsMFS::m_scroller},
    {"m_sendGiftsText", &FriendsMFS::m_sendGiftsText},
    {"m_giftBox", &FriendsMFS::m_giftBox},
    {"closeButton", &FriendsMFS::closeButton},
    {"selectAllButton", &FriendsMFS::selectAllButton},
    {"sendButton", &FriendsMFS::sendButton},
    {"postionalnode", &FriendsMFS::postionalnode},
    {"postionalnodeRecievedGifts", &FriendsMFS::postionalnodeRecievedGifts},
};
// Two keys, "recievedGiftsButton" and "sendGiftsButton", differ from the names of the methods they
// call.
const ui::Callbacks<FriendsMFS> FriendsMFS::callbacks = {
    {"allClicked", &FriendsMFS::allClicked},
    {"selectAllClicked", &FriendsMFS::selectAllClicked},
    {"sendButtonClicked", &FriendsMFS::sendButtonClicked},
    {"sendClicked", &FriendsMFS::sendClicked},
    {"closeButtonClicked", &FriendsMFS::closeButtonClicked},
    {"recievedGiftsButton", &FriendsMFS::recievedGiftsClicked},
    {"sendGiftsButton", &FriendsMFS::sendGiftsClicked},
    {"acceptAndSendClicked", &FriendsMFS::acceptAndSendClicked},
    {"closeButtonRecievedClicked", &FriendsMFS::closeButtonRecievedClicked},
    {"hideClicked", &FriendsMFS::hideClicked},
};

namespace {

// One key for both schedule and unschedule, so the poll can be stopped by name.
constexpr const char* kReceivedCheck = "checkForReceivedGiftsPopUp";

std::string number(int n) { return std::to_string(n); }

}  // namespace

// The observers registered in floodList capture a raw this, so they must be gone before the object
// is; a later notification would otherwise call into freed memory.
FriendsMFS::~FriendsMFS() { engine::Notifications::shared().forgetAll(this); }

FriendsMFS* FriendsMFS::createGiftPopUp() {
    FriendsMFS* popUp = ui::loadLayout<FriendsMFS>("GameUI/GiftUI.ccbi");
    if (!popUp) return nullptr;
    popUp->panelKind = 1;
    FriendsPopUpHost::centreInWindow(popUp);
    return popUp;
}

// Multiplies each node's present scale instead of replacing it, so a layout scale of 0.8 with a
// factor of 0.5 gives 0.4, and a second call would give 0.2. Nodes the layout did not bind are
// skipped.
void FriendsMFS::setScaleBasedOnDesignResolution(float scale) {
    for (engine::Node* n :
         {bgTint.get(), sendGiftPopUp.get(), recievedGiftPopUp.get(), recievedGiftButton.get(), sendGiftButton.get(),
          giftBoxTint.get(), gift.get(), scrollviewcontentsize.get(), recievedscrollviewcontentsize.get()})
        if (n) n->setScale(n->scale() * scale);
}

void FriendsMFS::showFbLoading(const char* name) {
    if (FriendsPopUpHost* host = FriendsPopUpHost::of(this)) host->playAnimationForFbLoading(name);
}

// A level map host is passed over on purpose of the kind check: the menu is turned on for the hub
// alone, and a pop-up without a host does nothing.
void FriendsMFS::enableHubMenu() {
    if (FriendsPopUpHost* host = FriendsPopUpHost::of(this))
        if (host->popUpHostKind() == FriendsPopUpHost::Kind::Hub) host->enableMenu();
}

// ---- the send panel ----

void FriendsMFS::floodList() {
    showFbLoading("In");
    sendList.clearFlags();
    engine::Notifications& centre = engine::Notifications::shared();
    // The observers go in before the fetches start, so a reply posted from inside the fetch call
    // still finds its handler.
    centre.observe(this, notification::FbAllFriends, [this](engine::Counted*) { onInvitableFriendListReady(); });
    centre.observe(this, notification::FbInAppFriends, [this](engine::Counted*) { onInAppFriendListReady(); });
    Ostrel::getAllFbFriends();
    Ostrel::getInAppFbFriends();

    // Reset before the fetch begins. Done after it, the reset could overwrite the true set by a
    // reply that came back at once, and the received panel would keep waiting.
    requestsArrived = false;
    centre.observe(this, notification::FbRequestData, [this](engine::Counted*) { onRequestDataGot(); });
    Ostrel::getFbRequestData();
}

// The two friend lists can arrive in either order. The argument tells listArrived which one came,
// true here and false for the in-app list, and the build runs from whichever handler gets true
// back.
void FriendsMFS::onInvitableFriendListReady() {
    if (sendList.listArrived(true)) processAllFriends();
}

void FriendsMFS::onInAppFriendListReady() {
    if (sendList.listArrived(false)) processAllFriends();
}

void FriendsMFS::checkAndSetForCacheValues() { sendList.applyCacheFilter(kCacheFile, true); }

void FriendsMFS::processAllFriends() {
    sendList.gifted.clear();
    sendList.build(kCacheFile, true);
    showFbLoading("Out");
    // Old rows go first, then the marker and holder are set, and then the first batch is added;
    // buildReceivedList keeps the same order for its own rows.
    sendRows.discard();
    sendRows.marker = scrollviewcontentsize;
    sendRows.holder = sendGiftsScrollView;
    sendRows.addSendBatch(this);
    playAnimation("SendGift_In");
    // The selection starts with every entry counted, not just the rows of the first batch: 40
    // entries show 40 however many rows exist yet. The counter is static, so it has to be set anew
    // on each build, and the tickmark is shown to agree with it.
    FriendElements::selectionCounter = int(sendList.entries.size());
    showSelectionCount(FriendElements::selectionCounter);
    if (tickmark) tickmark->setVisible(true);
    if (recievedGiftCount) recievedGiftCount->setText(number(int(Ostrel::m_fbGiftUser.size())));
}

void FriendsMFS::showSelectionCount(int count) {
    FriendRowList::showSelection(sendButtonMenu.get(), sendButtonMenuItem.get(), sendGiftCount.get(), count);
}

// Adds a batch only while the send panel is current and the event comes from its own scroll view,
// so scrolling the received list never grows the send list.
void FriendsMFS::scrolled(engine::ScrollView* view) {
    if (panelKind != 1 || view != sendRows.scrollView.get()) return;
    if (!sendRows.wantsMore(sendList.entries.size())) return;
    sendRows.addSendBatch(this);
}

// The tickmark's visibility is the record of the select-all state, so without that node there is
// nothing to toggle. A visible tickmark gives mark = false and a hidden one gives true; despite
// its name, unmarkAll is called with either value.
void FriendsMFS::toggleSelectAll() {
    if (!tickmark) return;
    const bool mark = !tickmark->visible();
    tickmark->setVisible(mark);
    for (const auto& row : sendRows.rows) row->unmarkAll(mark);
}

void FriendsMFS::allClicked(engine::Counted*) { toggleSelectAll(); }
void FriendsMFS::selectAllClicked(engine::Counted*) { toggleSelectAll(); }

void FriendsMFS::sendButtonClicked(engine::Counted* sender) {
    playAnimation("SendGift_Out_Quit");
    enableHubMenu();
    Ostrel::showToastWithMsg("Gifts sent successfully");
    ui::playClickSound();
    sendClicked(sender);
}

// Uses the same cache file name as the build, so sending and filtering work on one record. The
// event is logged only when send answers true.
void FriendsMFS::sendClicked(engine::Counted*) {
    if (sendList.send(sendRows, kCacheFile, friendlists::Kind::Gift)) LeanPlumVariable::logOnLeanPlum("Gifts_Sent");
}

void FriendsMFS::closeButtonClicked(engine::Counted*) {
    playAnimation("SendGift_Out_Quit");
    ui::playClickSound();
    enableHubMenu();
}

// ---- pictures ----

void FriendsMFS::downLoadImgFromUrl(const std::string& url, int tag) {
    // Both picture methods name sendRows, so downloads land in the send panel's rows and not in
    // receivedRows.
    friendpicture::fetchIntoRow(this, &FriendsMFS::sendRows, url, tag);
}

void FriendsMFS::onImageDataRequestComplete(engine::HttpReply* response) {
    friendpicture::putIntoRow(sendRows, response);
}

// ---- the received panel ----

void FriendsMFS::onRequestDataGot() {
    // One reply is handled per opening; floodList registers the observer again the next time.
    engine::Notifications::shared().forget(this, notification::FbRequestData);
    requestsArrived = true;
    buildReceivedList();
}

void FriendsMFS::buildReceivedList() {
    receivedRows.discard();
    // Further requests from the same sender move to leftOutRequestIds_, so a friend who sent three
    // counts once in the list and in the gift quantity, with two ids set aside for
    // sendGiftAfterRecieve. This runs before the empty check and the rows, which both rely on the
    // reduced list.
    friendlists::keepOnePerSender(Ostrel::m_fbGiftUser, leftOutRequestIds_);
    const auto& requests = Ostrel::m_fbGiftUser;
    if (requests.empty()) {
        engine::log("No Gifts");
        return;
    }
    receivedRows.marker = recievedscrollviewcontentsize;
    receivedRows.holder = recievedGiftsScrollView;
    receivedRows.addReceivedBatch(requests, this);
}

void FriendsMFS::recievedGiftsClicked(engine::Counted*) {
    playAnimation("SendGift_Out");
    showFbLoading("In");
    ui::playClickSound();
    // Removing the old poll first means a second tap restarts the wait instead of adding another
    // timer.
    unschedule(kReceivedCheck);
    schedule([this](float dt) { checkForReceivedGiftsPopUp(dt); }, 0, -1, 0.2f, kReceivedCheck);
}

// While the request data is outstanding the loading overlay stays up and the poll goes on. If the
// data came before the tap, the first run already opens the panel.
void FriendsMFS::checkForReceivedGiftsPopUp(float) {
    if (!requestsArrived) return;
    unschedule(kReceivedCheck);
    showFbLoading("Out");
    playAnimation("RecievedGift_In");
}

void FriendsMFS::sendGiftsClicked(engine::Counted*) {
    // The doubled d belongs to the sequence name that playAnimation compares; changed here alone,
    // panelKind would stay at 2 and the send list would stop loading rows.
    playAnimation("RecieveddGift_Out");
    ui::playClickSound();
}

void FriendsMFS::closeButtonRecievedClicked(engine::Counted*) {
    playAnimation("RecieveddGift_Out_Quit");
    ui::playClickSound();
    enableHubMenu();
}

// The tap has no effect; the method is here because the callbacks table names it.
void FriendsMFS::hideClicked(engine::Counted*) {}

void FriendsMFS::acceptAndSendClicked(engine::Counted*) {
    if (Ostrel::m_fbGiftUser.empty()) {
        Ostrel::showToastWithMsg("No gifts received");
        return;
    }
    claimReceivedGifts();
}

void FriendsMFS::claimReceivedGifts() {
    const int n = int(Ostrel::m_fbGiftUser.size());
    LeanPlumVariable::logOnLeanPlum("Gifts_Claimed");
    // All requests together give one draw, with their number as the quantity: five requests give
    // five of a single item, or five lives. The draw changes item counts in memory, which is why
    // the save follows it.
    wonItem = drawRandomGift(n);
    claimedCount = n;
    Inventory::save();
    Analytics::sharedAnalytics()->addValue(GIFTS_CLAIMED, uint16_t(n));
    Ostrel::logCounter("powerup_source", Ostrel::qorid, number(engine::Settings::shared().intOf("sessID")),
                       number(wonItem), "friends", number(n));
    setCardType(wonItem);
    if (m_recievedGiftCount) m_recievedGiftCount->setText(number(n));
    playAnimation("Gift_In");
    if (FriendsPopUpHost* host = FriendsPopUpHost::of(this))
        if (host->popUpHostKind() == FriendsPopUpHost::Kind::Hub) scheduleOnce([this] { startSendBack(); }, 3.0f);
    ui::playClickSound();
}

// Through the hub's timer the senders are answered about 3.3 seconds after the claim, 3.0 from the
// timer and 0.3 from here.
void FriendsMFS::startSendBack() {
    scheduleOnce([this] { sendGiftAfterRecieve(); }, 0.3f);
}

void FriendsMFS::sendGiftAfterRecieve() {
    // The set-aside ids go along with the listed requests, so they may be cleared only after this
    // call.
    friendlists::acceptRequests(Ostrel::m_fbGiftUser, friendlists::Kind::Gift, leftOutRequestIds_);
    leftOutRequestIds_.clear();
    receivedRows.discard();
}

// An item without a card face leaves the card picture and amount as they were.
void FriendsMFS::setCardType(int item) {
    const std::optional<CardFace> face = cardFaceForItem(item, cardAmountOfItem(item));
    if (!face) {
        engine::log("Check for all the log times");
        return;
    }
    showCardFace(m_CardRecieved.get(), cardAmount.get(), *face);
}

// Sets panelKind before the sequence starts, so scrolled follows the new panel at once. The
// "_Quit" names match none of the comparisons and keep the kind; the next "SendGift_In" puts it
// back to 1.
void FriendsMFS::playAnimation(const std::string& name) {
    if (name == "SendGift_Out" || name == "RecievedGift_In") panelKind = 2;
    if (name == "RecieveddGift_Out" || name == "SendGift_In") panelKind = 1;
    if (name == "RecievedGift_In" && Ostrel::m_fbGiftUser.empty()) Ostrel::showToastWithMsg("No gifts received");
    if (name == "Gift_In") {
        runSequence(name, [this] { startSendBack(); });
        return;
    }
    runSequence(name, std::function<void()>());  // a completion left by "Gift_In" never fires on another
}

void FriendsMFS::onExit() {
    engine::Layer::onExit();
    engine::Settings::shared().flush();
}

int FriendsMFS::getDayOfYear() { return friendlists::getDayOfYear(); }
