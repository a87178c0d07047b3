#pragma once
// The first scene. While the splash clip plays ("in", then "wait" looping from 1 s) it does the
// work of every launch (the maker-account login request, the launch events, the per-launch
// flags, the social-network id, the rivals, the device check, the starting or saved cards) and
// asks the asset host for the level start file. The start file is raced against 8 s and the
// level files it lists against 0.1 s; whichever ends first decides, once, how the splash leaves:
// "out", then a fade to the home hub.
#include <string>

#include "engine/ClipListener.h"
#include "engine/ClipPlayer.h"
#include "engine/Layer.h"

class FileDownloader;

// The device model that plays no sound effects but the joker's selection sound.
constexpr const char* kSilentDeviceModel = "GT-I9100";

class SplashLayer : public engine::Layer, public engine::ClipListener {
public:
    // The asset host the level data comes from, scheme included ("https://host"); empty by
    // default, when nothing can arrive and the waits decide. The paths under it are fixed.
    static std::string assetHost;
    static constexpr const char* kStartFilePath = "/games-assets/Tolvaro/ver14/LevelStart.plist";
    static constexpr const char* kConstantsPath = "/games-assets/Tolvaro/ver14/Constant.plist";
    static constexpr const char* kLevelPackPath = "/games-assets/Tolvaro/ver14/Level%d.plist";

    static constexpr int kWaitLabelTag = 10;
    static constexpr int kStartFileWaitTag = 1000;
    static constexpr int kLevelFilesWaitTag = 1001;

    // A new scene holding a new splash layer.
    static engine::Scene* scene();
    static SplashLayer* create();
    ~SplashLayer() override;
    // The start-up sequence; false when the layer itself cannot be made.
    bool init() override;

    // The device check: isS2 when the model is the silent one, cleared otherwise.
    static void checkDevice();
    // The first launch (stored "isFirstPlayInventory", default true) grants the starting cards
    // of "PowerUp.plist" (entry i is item i + 1: its "Qty" and "State") and saves them; only
    // once the save succeeded is the flag stored false, so a failed save grants again next
    // launch. Every later launch loads the saved cards.
    static void startUpInventory();

    // The steps of the race (see the .cpp for what decides what).
    void playAnimation();
    void downloadFiles();
    void checkIfWaitIsOverForStartFile();
    void checkIfWaitIsOverForStartFileCallBack();
    void downloadFinishedCallBack();
    void checkIfWaitIsOver();
    void downloadFinishedCallBackAction();
    void checkIfWaitIsOverCallBack();

    bool m_levelFilesArrived = false;
    bool m_levelFilesWaitOver = false;
    bool m_startFileArrived = false;
    bool m_startFileWaitOver = false;
    engine::Node* m_timerNode = nullptr;  // a child: runs the follow-up delays
    FileDownloader* m_startFileDownloader = nullptr;
    FileDownloader* m_levelFileDownloader = nullptr;
    engine::Ref<engine::ClipPlayer> m_splashAnim;

private:
    // Runs `then` on `node` after `seconds`.
    void after(engine::Node* node, float seconds, void (SplashLayer::*then)());
    // Builds the hub's scene and fades to it (an empty scene while there is no hub).
    void goToHub(float fade);
};
