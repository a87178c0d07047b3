/*
 * Runs the ticket pop-up as three panels, of which openPanel names the one showing, while listKind
 * tells scrolled which row list may grow. Leaving the main panel leads to TicketCounterUIOut,
 * which opens the received panel when requests wait and otherwise gathers the Facebook friends.
 * That gathering may have to wait for notifications, after which processAllFriends rebuilds the
 * send list and its rows. sendList holds the entries, while sendRows and receivedRows hold the
 * rows made so far. The host found through FriendsPopUpHost::of is told about loading and closing,
 * and its kind decides what it is told.
 */
#include "economy/TicketCounterUI.h"

#include <cstdlib>

#include "economy/FriendPicture.h"
#include "economy/FriendsPopUpHost.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "ui/ClickSound.h"
#include "ui/Openers.h"

// The strings are matched against the layout's own names, so spellings such as "ticketCounerUI"
// and "recievedGiftsScrollView" must stay as they are there.
const ui::Members<TicketCounterUI> TicketCounterUI::members = {
    {"tickmark", &TicketCounterUI::tickmark},
    {"m_ticketText", &TicketCounterUI::m_ticketText},
    {"scrollviewcontentsize", &TicketCounterUI::scrollviewcontentsize},
    {"askfriendsScrollView", &TicketCounterUI::askfriendsScrollView},
    {"recievedscrollviewcontentsize", &TicketCounterUI::recievedscrollviewcontentsize},
    {"recievedGiftsScrollView", &TicketCounterUI::recievedGiftsScrollView},
    {"ticketCount", &TicketCounterUI::ticketCount},
    {"sendButtonMenu", &TicketCounterUI::sendButtonMenu},
    {"sendButtonMenuItem", &TicketCounterUI::sendButtonMenuItem},
    {"askFriendsNode", &TicketCounterUI::askFriendsNode},
    {"fbLoginNode", &TicketCounterUI::fbLoginNode},
    {"bgTint", &TicketCounterUI::bgTint},
    {"ticketCounerUI", &TicketCounterUI::ticketCounerUI},
    {"askFriendsPopUp", &TicketCounterUI::askFriendsPopUp},
    {"receiveTicketsPopup", &TicketCounterUI::receiveTicketsPopup},
    {"askFriendsPopUpBgBase", &TicketCounterUI::askFriendsPopUpBgBase},
    {"askFriendsPopUpBgTop", &TicketCounterUI::askFriendsPopUpBgTop},
    {"postionalnode", &TicketCounterUI::postionalnode},
    {"postionalnodeRecievedGifts", &TicketCounterUI::postionalnodeRecievedGifts},
};
// Ties the layout's button names to the handlers; renaming a handler leaves its string unchanged.
const ui::Callbacks<TicketCounterUI> TicketCounterUI::callbacks = {
    {"tktClicked", &TicketCounterUI::tktClicked},
    {"askfriendsClicked", &TicketCounterUI::askfriendsClicked},
    {"tktCloseButtonClicked", &TicketCounterUI::tktCloseButtonClicked},
    {"closeButtonRecievedClicked", &TicketCounterUI::closeButtonRecievedClicked},
    {"askfriendsCloseButtonClicked", &TicketCounterUI::askfriendsCloseButtonClicked},
    {"acceptAndSendClicked", &TicketCounterUI::acceptAndSendClicked},
    {"askClicked", &TicketCounterUI::askClicked},
    {"sendClicked", &TicketCounterUI::sendClicked},
    {"selectAllButton", &TicketCounterUI::selectAllButton},
    {"fbLoginClicked", &TicketCounterUI::fbLoginClicked},
};

namespace {

std::string number(int n) { return std::to_string(n); }

}  // namespace

// The observers registered here capture this, so they must be gone before the object is, even when
// no close button was used.
TicketCounterUI::~TicketCounterUI() { engine::Notifications::shared().forgetAll(this); }

TicketCounterUI* TicketCounterUI::createGiftPopUp() {
    TicketCounterUI* popUp = ui::loadLayout<TicketCounterUI>("GameUI/TicketCounterUI.ccbi");
    if (!popUp) return nullptr;
    FriendsPopUpHost::centreInWindow(popUp);
    return popUp;
}

// The pop-up joins the host before its panel opens, because later steps look the host up through
// FriendsPopUpHost::of. A null host or a layout that fails to load gives nullptr and adds nothing.
void TicketCounterUI::registerOpener() {
    ui::Openers::add(ui::opener::TicketCounterUI, [](engine::Node* host) -> engine::Node* {
        if (!host) return nullptr;
        TicketCounterUI* popUp = createGiftPopUp();
        if (!popUp) return nullptr;
        host->add(popUp, 4000);
        popUp->enableButtonBasedOnFbLogin();
        popUp->playAnimation("TicketCounter_In");
        return popUp;
    });
}

// Multiplies the scale each node already has, so a second call compounds: a node at 0.5 goes to 1
// with scale 2, then to 2. Nodes the layout did not bind are skipped.
void TicketCounterUI::setScaleBasedOnDesignResolution(float scale) {
    for (engine::Node* n : {bgTint.get(), ticketCounerUI.get(), askFriendsPopUp.get(), receiveTicketsPopup.get(),
                            scrollviewcontentsize.get(), recievedscrollviewcontentsize.get()})
        if (n) n->setScale(n->scale() * scale);
}

void TicketCounterUI::enableButtonBasedOnFbLogin() {
    const bool loggedIn = Ostrel::isLoggedInFB();
    if (askFriendsNode) askFriendsNode->setVisible(loggedIn);
    if (fbLoginNode) fbLoginNode->setVisible(!loggedIn);
}

// ---- sequences and closing ----

void TicketCounterUI::playAnimation(const std::string& name) {
    // The three "_In" names choose the panel, with AskFriends as the remaining case. A name in
    // neither group, such as "TicketCounter_Out", still runs but leaves openPanel and isOpen
    // alone.
    if (name == "TicketCounter_In" || name == "RecievedTickets_In" || name == "AskFriends_In") {
        openPanel = name == "TicketCounter_In"     ? Panel::Main
                    : name == "RecievedTickets_In" ? Panel::Received
                                                   : Panel::AskFriends;
        isOpen = true;
    } else if (name == "TicketCounter_Quit" || name == "RecievedTickets_Quit" || name == "AskFriends_Quit" ||
               name == "Normal") {
        openPanel = Panel::None;
        isOpen = false;
        // On the level map each closing sequence also clears the host's open mark, so a handler
        // that only plays a "_Quit" sequence still releases the map.
        FriendsPopUpHost* host = FriendsPopUpHost::of(this);
        if (host && host->popUpHostKind() == FriendsPopUpHost::Kind::LevelMap) host->clearTicketPopUpOpen();
    }
    runSequence(name, std::function<void()>());
}

// Each flag records a registration made here, so only those are withdrawn, and a second call does
// nothing.
void TicketCounterUI::forgetObservers() {
    engine::Notifications& centre = engine::Notifications::shared();
    if (observingAllFriends) centre.forget(this, notification::FbAllFriends);
    if (observingInAppFriends) centre.forget(this, notification::FbInAppFriends);
    if (observingFbUser) centre.forget(this, notification::FbUserData);
    observingAllFriends = observingInAppFriends = observingFbUser = false;
}

// Shared end of the main and received panels: the hub gets its menu back, another kind of host has
// its open mark cleared. Friend lists or a login answer arriving later no longer reach this
// pop-up.
void TicketCounterUI::commonClose() {
    if (FriendsPopUpHost* host = FriendsPopUpHost::of(this)) {
        if (host->popUpHostKind() == FriendsPopUpHost::Kind::Hub)
            host->enableMenu();
        else
            host->clearTicketPopUpOpen();
    }
    forgetObservers();
}

void TicketCounterUI::tktCloseButtonClicked(engine::Counted*) {
    playAnimation("TicketCounter_Quit");
    ui::playClickSound();
    receivedRows.discard();
    commonClose();
}

void TicketCounterUI::closeButtonRecievedClicked(engine::Counted*) {
    playAnimation("RecievedTickets_Quit");
    commonClose();
}

void TicketCounterUI::askfriendsCloseButtonClicked(engine::Counted*) {
    sendRows.discard();
    playAnimation("AskFriends_Quit");
    ui::playClickSound();
    // Only the hub needs a call here, since "AskFriends_Quit" has already cleared the mark on the
    // level map.
    if (FriendsPopUpHost* host = FriendsPopUpHost::of(this))
        if (host->popUpHostKind() == FriendsPopUpHost::Kind::Hub) host->enableMenu();
}

// The panel recorded by playAnimation selects the matching "_Quit" sequence. With Panel::None no
// sequence runs, but the host is still released.
void TicketCounterUI::closeActionHandling() {
    isOpen = false;
    if (FriendsPopUpHost* host = FriendsPopUpHost::of(this)) {
        if (host->popUpHostKind() == FriendsPopUpHost::Kind::Hub)
            host->enableMenu();
        else
            host->clearTicketPopUpOpen();
    }
    if (openPanel == Panel::AskFriends)
        playAnimation("AskFriends_Quit");
    else if (openPanel == Panel::Received)
        playAnimation("RecievedTickets_Quit");
    else if (openPanel == Panel::Main)
        playAnimation("TicketCounter_Quit");
}

// ---- the main panel ----

void TicketCounterUI::tktClicked(engine::Counted* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    static const char* const kPacks[] = {"SKU_MAN_013", "SKU_MAN_014", "SKU_MAN_015"};
    const int tag = button->tag();
    // Tags count from 1 and the array from 0, so tag 2 buys "SKU_MAN_014". Other tags buy nothing.
    if (tag >= 1 && tag <= 3) buyJni(kPacks[tag - 1]);
}

void TicketCounterUI::askfriendsClicked(engine::Counted*) {
    // Calls runSequence directly because the follow-up needs a completion callback, which
    // playAnimation does not pass on. The next panel is chosen 0.1 s after the main one has gone
    // out, and until then openPanel still says Main.
    runSequence("TicketCounter_Out", [this] { scheduleOnce([this] { TicketCounterUIOut(); }, 0.1f); });
    ui::playClickSound();
}

// Waiting requests take precedence: the ask-friends list is reached only when m_fbTicketUser is
// empty. listKind is set before either panel opens, so scrolled already follows the right list.
void TicketCounterUI::TicketCounterUIOut() {
    if (!Ostrel::m_fbTicketUser.empty()) {
        if (ticketCount) ticketCount->setText(number(int(receivedRows.rows.size())));
        stopAllActions();
        listKind = 2;
        scheduleOnce([this] { playAnimation("RecievedTickets_In"); }, 0);
        return;
    }
    stopAllActions();
    listKind = 1;
    // The loading animation started here is ended by "Out" in buildAskFriendsList, once the rows
    // exist.
    if (FriendsPopUpHost* host = FriendsPopUpHost::of(this)) host->playAnimationForFbLoading("In");
    floodList();
}

// ---- the ask-friends list ----

void TicketCounterUI::floodList() {
    sendList.clearFlags();
    // One non-empty list is enough to build at once; the friends are requested only when both are
    // empty.
    if (Ostrel::inAppFbFriends.empty() && Ostrel::inviteFbFriends.empty()) {
        engine::Notifications& centre = engine::Notifications::shared();
        // Both observers are in place before the requests go out, so an answer that comes back
        // immediately is not missed.
        centre.observe(this, notification::FbAllFriends, [this](engine::Counted*) { onInvitableFriendListReady(); });
        centre.observe(this, notification::FbInAppFriends, [this](engine::Counted*) { onInAppFriendListReady(); });
        observingAllFriends = observingInAppFriends = true;
        Ostrel::getAllFbFriends();
        Ostrel::getInAppFbFriends();
        return;
    }
    // This path does not go through listArrived, so the built flag is set by hand.
    sendList.built = true;
    processAllFriends();
}

// The argument tells sendList which answer came, true for invitable friends and false for in-app
// ones. Its result decides whether the list is built now.
void TicketCounterUI::onInvitableFriendListReady() {
    if (sendList.listArrived(true)) processAllFriends();
}

void TicketCounterUI::onInAppFriendListReady() {
    if (sendList.listArrived(false)) processAllFriends();
}

void TicketCounterUI::checkAndSetForCacheValues() { sendList.applyCacheFilter(kCacheFile, false); }

// Starts from an empty gifted list and rebuilds the entries against the cache file, so it can be
// repeated after a send.
void TicketCounterUI::processAllFriends() {
    sendList.gifted.clear();
    sendList.build(kCacheFile, false);
    buildAskFriendsList();
}

void TicketCounterUI::buildAskFriendsList() {
    // Old rows go first, then sendRows gets its layout nodes before the first batch is added.
    // Further batches come from scrolled.
    sendRows.discard();
    sendRows.marker = scrollviewcontentsize;
    sendRows.holder = askfriendsScrollView;
    sendRows.addSendBatch(this);
    if (FriendsPopUpHost* host = FriendsPopUpHost::of(this)) host->playAnimationForFbLoading("Out");
    playAnimation("AskFriends_In");
    if (ticketCount) ticketCount->setText(number(int(receivedRows.rows.size())));
    // Counts entries, not rows: 40 entries start the counter at 40 however many rows the first
    // batch made. The counter is static, so each build must set it again.
    FriendElements::selectionCounter = int(sendList.entries.size());
    showSelectionCount(FriendElements::selectionCounter);
    if (tickmark) tickmark->setVisible(true);
}

void TicketCounterUI::showSelectionCount(int count) {
    FriendRowList::showSelection(sendButtonMenu.get(), sendButtonMenuItem.get(), m_ticketText.get(), count);
}

// The tick mark itself holds the select-all state. If it is visible, mark becomes false, the tick
// is hidden and each row made so far receives false; the next click passes true.
void TicketCounterUI::selectAllButton(engine::Counted*) {
    if (!tickmark) return;
    const bool mark = !tickmark->visible();
    tickmark->setVisible(mark);
    for (const auto& row : sendRows.rows) row->unmarkAll(mark);
}

void TicketCounterUI::askClicked(engine::Counted* sender) {
    ui::playClickSound();
    sendClicked(sender);
}

void TicketCounterUI::sendClicked(engine::Counted* sender) {
    // Sending comes first because it works from the current rows, which processAllFriends discards
    // when it rebuilds. Closing then discards the new rows as well.
    sendList.send(sendRows, kCacheFile, friendlists::Kind::Ticket);
    processAllFriends();
    askfriendsCloseButtonClicked(sender);
}

// ---- the received list ----

void TicketCounterUI::createFriendsForReceivedGiftsPopUp() {
    receivedRows.discard();
    receivedRows.marker = recievedscrollviewcontentsize;
    receivedRows.holder = recievedGiftsScrollView;
    receivedRows.createBatch(
        Ostrel::m_fbTicketUser.size(), [](size_t k) { return Ostrel::m_fbTicketUser[k].senderName; }, nullptr);
}

// Places the rows that createFriendsForReceivedGiftsPopUp made, so that method has to run first.
void TicketCounterUI::setUpScrollViewForRecievedGifts() { receivedRows.place(Ostrel::m_fbTicketUser.size(), this); }

void TicketCounterUI::acceptAndSendClicked(engine::Counted*) {
    // The count is taken once, before the requests are accepted, so the lives added and the number
    // logged agree: 3 requests add 3 lives and log "3".
    const int n = int(Ostrel::m_fbTicketUser.size());
    LeanPlumVariable::addLifes(n);
    if (FriendsPopUpHost* host = FriendsPopUpHost::of(this)) host->resetLivesTimer();
    Ostrel::logCounter("powerup_source", Ostrel::qorid, number(engine::Settings::shared().intOf("sessID")), "13",
                       "friends", number(n));
    friendlists::acceptRequests(Ostrel::m_fbTicketUser, friendlists::Kind::Ticket);
    receivedRows.discard();
}

// Both the list kind and the scroll view must match before a batch is added, and wantsMore
// compares against the full number of entries or requests, not the rows made.
void TicketCounterUI::scrolled(engine::ScrollView* view) {
    if (listKind == 1 && view == sendRows.scrollView.get()) {
        if (!sendRows.wantsMore(sendList.entries.size())) return;
        sendRows.addSendBatch(this);
    } else if (listKind == 2 && view == receivedRows.scrollView.get()) {
        const auto& requests = Ostrel::m_fbTicketUser;
        if (!receivedRows.wantsMore(requests.size())) return;
        receivedRows.addReceivedBatch(requests, this);
    }
}

// ---- pictures ----

void TicketCounterUI::downLoadImgFromUrl(const std::string& url, int tag) {
    // Passes a pointer to the sendRows member, so pictures go to the ask-friends rows and not to
    // the received ones.
    friendpicture::fetchIntoRow(this, &TicketCounterUI::sendRows, url, tag);
}

void TicketCounterUI::onImageDataRequestComplete(engine::HttpReply* response) {
    friendpicture::putIntoRow(sendRows, response);
}

// ---- Facebook login ----

void TicketCounterUI::fbLoginClicked(engine::Counted*) {
    // A player already logged in starts no second login and registers no further observer.
    if (Ostrel::isLoggedInFB()) return;
    Ostrel::doFacebookLogin();
    engine::Notifications::shared().observe(this, notification::FbUserData, [this](engine::Counted*) { onFBLogin(); });
    observingFbUser = true;
}

void TicketCounterUI::onFBLogin() {
    rapidjson::Document doc;
    if (!Ostrel::fillGameData(doc, Ostrel::fbUserJson)) return;
    // The answer carries the player's tokens: only its status reaches the log.
    const std::string status = doc.IsObject() ? Ostrel::checkAndGetString(doc, "responseStatus") : std::string(" ");
    // An answer that is not a JSON object has no members to read; it was given " " above and so
    // ends at the next check.
    Ostrel::Log("Login", "responseStatus " + status);
    if (status == " ") return;  // no status: the panel stays as it is
    if (status == "FAILED") {
        Ostrel::Log("Login", "Facebook login failed");
        return;
    }
    // Any status other than " " and "FAILED" counts as success. The two nodes are then switched
    // directly, without asking isLoggedInFB.
    Ostrel::showToastWithMsg("FB Login Successful");
    if (fbLoginNode) fbLoginNode->setVisible(false);
    if (askFriendsNode) askFriendsNode->setVisible(true);
}

int TicketCounterUI::getDayOfYear() { return friendlists::getDayOfYear(); }
