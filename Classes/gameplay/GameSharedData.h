#pragma once
// The process-wide state that outlives scenes: the design scale factors, the stadium rectangle,
// the match counter read at start, the purchase in progress, the power-up uses of the current
// game and a few start-up flags. It also listens for new push messages and for the drawing
// context coming back.
#include <map>

#include "engine/Counted.h"
#include "engine/Geometry.h"
#include "engine/Menu.h"

class PowerUpUIMarket;

class GameSharedData : public engine::Counted {
public:
    static GameSharedData* getSharedInstance();

    void onNewGCMArrived();
    void eventComeToForeGround();
    void loadFtuePop() {}
    // A one-button menu ("CloseNormal.png" / "CloseSelected.png") at (window width - 20, 20).
    engine::Menu* createMenuItem(engine::ButtonHandler onPress);

    PowerUpUIMarket* purchaseMarket = nullptr;
    bool isPurchaseInProgress = false;
    int lastPurchaseQuantity = 0;
    int matchId = 0;
    std::map<int, int> powerUpUseCounts;  // Inventory item 1..12 -> uses this game
    bool openCurrentLevelOnMap = false;
    bool levelFilesDownloaded = false;
    float boardOffsetY = 1.0f;
    engine::Rect stadiumRect;
    float maxScale = 1.0f;
    float designScale = 1.0f;
    float cellSpacingFactor = 1.0f;
    float secondSpacingFactor = 1.0f;  // set beside cellSpacingFactor; nothing reads it

private:
    GameSharedData();
};
