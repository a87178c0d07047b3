#pragma once
// The lives ("tickets") pop-up of the home hub and of the level map
// ("GameUI/TicketCounterUI.ccbi", loader "TicketCounter"). The main panel sells three packs of
// lives; the received panel lists the ticket requests friends sent and accepts them all (one life
// each, a ticket sent back to every sender); the ask-friends panel lists the player's Facebook
// friends and sends a ticket to each marked friend who plays (once a day each, through the
// "/ticketsCache" file) and an invitation to the others. Its parent (a FriendsPopUpHost) decides
// what closing and accepting do to the screen below.
#include <string>

#include "economy/FriendElements.h"
#include "economy/FriendInfoTickets.h"
#include "economy/FriendRowList.h"
#include "economy/FriendSendList.h"
#include "engine/HttpReply.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Widgets.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class TicketCounterUI : public engine::Layer,
                        public ui::Screen<TicketCounterUI>,
                        public engine::ScrollViewDelegate,
                        public ClosePopUpBehaviour,
                        public FriendRowOwner {
public:
    static constexpr ui::LayoutInfo layout{"TicketCounterUI", "TicketCounter", ui::Scale::Design, "Normal"};
    static const ui::Members<TicketCounterUI> members;
    static const ui::Callbacks<TicketCounterUI> callbacks;
    static constexpr const char* kCacheFile = "/ticketsCache";

    static TicketCounterUI* create() { return engine::create<TicketCounterUI>(); }
    ~TicketCounterUI() override;

    // The pop-up in "Normal", scaled and centred in the window; the host adds it (the map at
    // z-order 4000).
    static TicketCounterUI* createGiftPopUp();
    // Registers the ui::opener::TicketCounterUI opener: the pop-up made on the host node given,
    // its login entry set and "TicketCounter_In" played.
    static void registerOpener();
    void setScaleBasedOnDesignResolution(float scale);

    // "askFriendsNode" when logged in to Facebook, else "fbLoginNode".
    void enableButtonBasedOnFbLogin();
    // The received ticket requests as rows, placed in their scroll view.
    void createFriendsForReceivedGiftsPopUp();
    void setUpScrollViewForRecievedGifts();
    // Runs a sequence and keeps the open panel.
    void playAnimation(const std::string& name);
    void closeActionHandling() override;

    // After the main panel went out: the received panel, else the ask-friends list.
    void TicketCounterUIOut();
    void floodList();
    void onInvitableFriendListReady();
    void onInAppFriendListReady();
    void processAllFriends();
    void checkAndSetForCacheValues();
    void onFBLogin();

    static int getDayOfYear();

    void downLoadImgFromUrl(const std::string& url, int tag);
    void onImageDataRequestComplete(engine::HttpReply* response);

    // Button callbacks.
    void tktClicked(engine::Counted* sender);
    void askfriendsClicked(engine::Counted* sender);
    void tktCloseButtonClicked(engine::Counted* sender);
    void closeButtonRecievedClicked(engine::Counted* sender);
    void askfriendsCloseButtonClicked(engine::Counted* sender);
    void acceptAndSendClicked(engine::Counted* sender);
    void askClicked(engine::Counted* sender);
    void sendClicked(engine::Counted* sender);
    void selectAllButton(engine::Counted* sender);
    void fbLoginClicked(engine::Counted* sender);

    void scrolled(engine::ScrollView* view) override;
    int sendListSize() const override { return int(sendList.entries.size()); }
    void showSelectionCount(int count) override;

    // State.
    enum class Panel { None, Main, Received, AskFriends };
    Panel openPanel = Panel::None;
    int listKind = 2;  // 1 ask-friends list, 2 received list
    FriendSendList<FriendInfoTickets> sendList;
    FriendRowList sendRows;
    FriendRowList receivedRows;
    bool observingAllFriends = false;
    bool observingInAppFriends = false;
    bool observingFbUser = false;

    // Layout members the logic uses.
    engine::Ref<engine::Node> tickmark;
    engine::Ref<engine::Label> m_ticketText;
    engine::Ref<engine::Node> scrollviewcontentsize;
    engine::Ref<engine::Node> askfriendsScrollView;
    engine::Ref<engine::Node> recievedscrollviewcontentsize;
    engine::Ref<engine::Node> recievedGiftsScrollView;
    engine::Ref<engine::Label> ticketCount;
    engine::Ref<engine::Menu> sendButtonMenu;
    engine::Ref<engine::MenuItem> sendButtonMenuItem;
    engine::Ref<engine::Node> askFriendsNode;
    engine::Ref<engine::Node> fbLoginNode;
    engine::Ref<engine::Node> bgTint;
    engine::Ref<engine::Node> ticketCounerUI;
    engine::Ref<engine::Node> askFriendsPopUp;
    engine::Ref<engine::Node> receiveTicketsPopup;
    // Bound, not used by the logic.
    engine::Ref<engine::Node> askFriendsPopUpBgBase;
    engine::Ref<engine::Node> askFriendsPopUpBgTop;
    engine::Ref<engine::Node> postionalnode;
    engine::Ref<engine::Node> postionalnodeRecievedGifts;

private:
    void commonClose();
    void buildAskFriendsList();
    void forgetObservers();
};
