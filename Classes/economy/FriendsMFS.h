#pragma once
// The gifts pop-up of the home hub ("GameUI/GiftUI.ccbi", loader "FriendsMFS"). The send panel
// lists the player's Facebook friends, friends who play first: the marked ones who play get a
// power-up gift (once a day each, through the "GiftFriendsCache" file), the others an
// invitation. The received panel lists the gift requests friends sent; accepting them grants one
// random gift whose quantity is the number of requests and sends a gift back to every sender.
// The hub makes it once, keeps it hidden in "Normal" and opens it with floodList().
#include <string>
#include <vector>

#include "economy/FriendElements.h"
#include "economy/FriendInfo.h"
#include "economy/FriendRowList.h"
#include "economy/FriendSendList.h"
#include "engine/HttpReply.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "ui/Screen.h"

class FriendsMFS : public engine::Layer,
                   public ui::Screen<FriendsMFS>,
                   public engine::ScrollViewDelegate,
                   public FriendRowOwner {
public:
    static constexpr ui::LayoutInfo layout{"FriendsMFS", "FriendsMFS", ui::Scale::Design, "Normal"};
    static const ui::Members<FriendsMFS> members;
    static const ui::Callbacks<FriendsMFS> callbacks;
    static constexpr const char* kCacheFile = "GiftFriendsCache";

    static FriendsMFS* create() { return engine::create<FriendsMFS>(); }
    ~FriendsMFS() override;

    // The pop-up in "Normal", send panel kind, scaled and centred in the window; the host adds it.
    static FriendsMFS* createGiftPopUp();
    void setScaleBasedOnDesignResolution(float scale);

    // Opens the send panel: the loading overlay, both friend lists asked for, the received
    // requests fetched.
    void floodList();
    void onInvitableFriendListReady();
    void onInAppFriendListReady();
    // Builds the send list and shows it ("SendGift_In").
    void processAllFriends();
    void checkAndSetForCacheValues();
    // The received requests arrived ("FB_REQUEST_DATA_GOT").
    void onRequestDataGot();
    // Runs a sequence of the layout and keeps the panel kind.
    void playAnimation(const std::string& name);
    void checkForReceivedGiftsPopUp(float dt);
    void setCardType(int item);
    void sendGiftAfterRecieve();

    static int getDayOfYear();

    void downLoadImgFromUrl(const std::string& url, int tag);
    void onImageDataRequestComplete(engine::HttpReply* response);

    // Button callbacks.
    void allClicked(engine::Counted* sender);
    void selectAllClicked(engine::Counted* sender);
    void sendButtonClicked(engine::Counted* sender);
    void sendClicked(engine::Counted* sender);
    void closeButtonClicked(engine::Counted* sender);
    void recievedGiftsClicked(engine::Counted* sender);  // "recievedGiftsButton"
    void sendGiftsClicked(engine::Counted* sender);      // "sendGiftsButton"
    void acceptAndSendClicked(engine::Counted* sender);
    void closeButtonRecievedClicked(engine::Counted* sender);
    void hideClicked(engine::Counted* sender);

    // Scroll view delegate: the send panel loads further rows.
    void scrolled(engine::ScrollView* view) override;
    // Row owner.
    int sendListSize() const override { return int(sendList.entries.size()); }
    void showSelectionCount(int count) override;

    void onExit() override;

    // State.
    int panelKind = 1;  // 1 send panel, 2 received panel
    FriendSendList<FriendInfo> sendList;
    FriendRowList sendRows;
    FriendRowList receivedRows;
    bool requestsArrived = false;
    int wonItem = 0;
    int claimedCount = 0;

    // Layout members the logic uses.
    engine::Ref<engine::Node> tickmark;
    engine::Ref<engine::Node> scrollviewcontentsize;
    engine::Ref<engine::Node> sendGiftsScrollView;
    engine::Ref<engine::Node> recievedscrollviewcontentsize;
    engine::Ref<engine::Node> recievedGiftsScrollView;
    engine::Ref<engine::Menu> sendButtonMenu;
    engine::Ref<engine::MenuItem> sendButtonMenuItem;
    engine::Ref<engine::Label> sendGiftCount;
    engine::Ref<engine::Label> recievedGiftCount;
    engine::Ref<engine::Label> m_recievedGiftCount;
    engine::Ref<engine::Sprite> m_CardRecieved;
    engine::Ref<engine::Label> cardAmount;
    engine::Ref<engine::Node> bgTint;
    engine::Ref<engine::Node> sendGiftPopUp;
    engine::Ref<engine::Node> recievedGiftPopUp;
    engine::Ref<engine::Node> recievedGiftButton;
    engine::Ref<engine::Node> sendGiftButton;
    engine::Ref<engine::Node> giftBoxTint;
    engine::Ref<engine::Node> gift;
    // Bound, not used by the logic.
    engine::Ref<engine::Node> giftsPopUpBgBase;
    engine::Ref<engine::Node> giftsPopUpBgTop;
    engine::Ref<engine::Node> recievedgiftsPopUpBgBase;
    engine::Ref<engine::Node> recievedgiftsPopUpBgTop;
    engine::Ref<engine::Node> m_scroller;
    engine::Ref<engine::Node> m_sendGiftsText;
    engine::Ref<engine::Node> m_giftBox;
    engine::Ref<engine::Node> closeButton;
    engine::Ref<engine::Node> selectAllButton;
    engine::Ref<engine::Node> sendButton;
    engine::Ref<engine::Node> postionalnode;
    engine::Ref<engine::Node> postionalnodeRecievedGifts;

private:
    void toggleSelectAll();
    void showFbLoading(const char* name);
    void enableHubMenu();
    void buildReceivedList();
    void claimReceivedGifts();
    void startSendBack();
    // Request ids of senders' further gift requests, left out of the list and cleared with the claim.
    std::vector<std::string> leftOutRequestIds_;
};
