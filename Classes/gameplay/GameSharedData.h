#pragma once
// The process-wide state that outlives scenes: the design scale factors, the stadium rectangle,
// the match counter read at start, the purchase in progress, the power-up uses of the current
// game and a few start-up flags. It also listens for new push messages and for the drawing
// context coming back.
#include <functional>
#include <map>
#include <string>

#include "engine/Counted.h"
#include "engine/Geometry.h"
#include "engine/Menu.h"
#include "platform/PurchaseDelivery.h"

class GameSharedData : public engine::Counted {
public:
    static GameSharedData* getSharedInstance();

    // Where onNewGCMArrived hands the text of new push messages: the challenge engine puts
    // itself here when it is made. Kept for the process.
    using PushMessageReceiver = std::function<void(const std::string& text)>;
    static void setPushMessageReceiver(PushMessageReceiver receiver);

    void onNewGCMArrived();
    void eventComeToForeGround();
    void loadFtuePop() {}
    // A one-button menu ("CloseNormal.png" / "CloseSelected.png") at (window width - 20, 20).
    engine::Menu* createMenuItem(engine::ButtonHandler onPress);

    // The store's card panel whose purchase is under way (the store's PowerUpUIMarket); only the
    // store sets it and compares its own panel with it, so nothing here needs to know its type.
    engine::Node* purchaseMarket = nullptr;
    bool isPurchaseInProgress = false;
    // The quantity credited by the last delivered purchase (LastPurchase::quantity of the
    // purchase delivery, under this name).
    int& lastPurchaseQuantity = LastPurchase::quantity;
    int matchId = 0;
    std::map<int, int> powerUpUseCounts;  // Inventory item 1..12 -> uses this game
    bool openCurrentLevelOnMap = false;
    float boardOffsetY = 1.0f;
    engine::Rect stadiumRect;
    float maxScale = 1.0f;
    float designScale = 1.0f;
    float cellSpacingFactor = 1.0f;
    float secondSpacingFactor = 1.0f;  // set beside cellSpacingFactor; nothing reads it

private:
    GameSharedData();
};
