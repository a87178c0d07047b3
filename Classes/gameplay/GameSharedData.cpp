/*
 * Builds one shared object at first use and connects it to the app's notifications. The
 * constructor reads the stored match number, zeroes the power-up counts, loads the achievements
 * and derives the scales and the stadium rectangle from the window. Afterwards it reacts to two
 * events: a new push message is passed to the registered receiver, and a return to the foreground
 * calls Ostrel::removeLoading.
 */
#include "gameplay/GameSharedData.h"

#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/DesignScale.h"
#include "platform/GameAchivements.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"

namespace {

// A function-local static, made at the first call, so a receiver can be registered before the
// shared object exists.
GameSharedData::PushMessageReceiver& pushMessageReceiver() {
    static GameSharedData::PushMessageReceiver receiver;
    return receiver;
}

}  // namespace

GameSharedData* GameSharedData::getSharedInstance() {
    // It observes notifications for the whole run of the app.
    static engine::ScopedInstance<GameSharedData> slot(
        engine::Scope::Launch, [] { return new GameSharedData(); }, [](GameSharedData* d) { d->release(); });
    return slot.get();
}

void GameSharedData::setPushMessageReceiver(PushMessageReceiver receiver) {
    pushMessageReceiver() = std::move(receiver);
}

GameSharedData::GameSharedData() {
    // The member is a reference, so this resets LastPurchase::quantity itself.
    lastPurchaseQuantity = 0;
    matchId = engine::Settings::shared().intOf("matchID", 0);
    // The callback captures `this`, so the object must live as long as it is registered.
    engine::Notifications::shared().observe(this, notification::NewMessage,
                                            [this](engine::Counted*) { onNewGCMArrived(); });

    powerUpUseCounts.clear();
    for (int item = 1; item <= 12; ++item) powerUpUseCounts[item] = 0;

    GameAchivements::sharedGameAchievemnts()->load();

    purchaseMarket = nullptr;
    openCurrentLevelOnMap = false;
    boardOffsetY = 1.0f;
    isPurchaseInProgress = false;

    DesignScale scale = designScaleFor(engine::Stage::shared().winSize());
    maxScale = scale.maxScale;
    designScale = scale.designScale;

    engine::Notifications::shared().observe(this, notification::ComeToForeground,
                                            [this](engine::Counted*) { eventComeToForeGround(); });
    // Needs designScale from above: a scale of 2 gives a square of 1280.
    stadiumRect = engine::Rect(0, 0, 640 * designScale, 640 * designScale);
}

void GameSharedData::onNewGCMArrived() {
    engine::log("NEW GCM Appending to the existing dictionary");
    const std::string message = Ostrel::newMessgae;
    // Calling an empty std::function would throw, so it is tested first.
    if (!pushMessageReceiver()) {
        // The message stays in Ostrel::newMessgae; nothing else can take it yet.
        engine::warn("error: no challenge engine takes the push messages yet");
        return;
    }
    pushMessageReceiver()(message);
    engine::log("NEW GCM ADDED TO THE MAIN");
}

void GameSharedData::eventComeToForeGround() { Ostrel::removeLoading(); }

engine::Menu* GameSharedData::createMenuItem(engine::ButtonHandler onPress) {
    engine::MenuItem* item = engine::MenuItem::make("CloseNormal.png", "CloseSelected.png", "", std::move(onPress));
    engine::Size win = engine::Stage::shared().winSize();
    item->setPosition(win.width - 20, 20);
    engine::Menu* menu = engine::Menu::make({item});
    menu->setPosition(0, 0);
    return menu;
}
