// Feeds arbitrary bytes as a whole data folder: the text before the first NUL byte is the stored
// settings file, the rest the downloaded "LevelStart.plist". The app then starts on that folder
// as the phone starts it (the first surface, the splash, the hub) and the map is opened from the
// hub's play button; the frames are bounded, so a start that never reaches the hub and the
// map (or, on a first play, level 1), a number read out of the game's ranges, or any crash, leak
// or overflow on the way, stops the run.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/FakeJavaSide.h"
#include "engine/Files.h"
#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/Touch.h"
#include "gameplay/LevelFileStarter.h"
#include "ingame/GamePlay.h"
#include "ingame/PreGameScreen.h"
#include "platform/Inventory.h"
#include "shell/HomeScreen.h"
#include "shell/MainMenu.h"
#include "shell/MapWithCells.h"
#include "shell/SplashLayer.h"
#include "shell/SurfaceInit.h"

namespace {

// The splash waits 8 s for the start file that never comes, then fades to the hub.
constexpr int kFramesToHub = 700;
constexpr int kFramesOnMap = 240;

template <class T>
T* running() {
    engine::Scene* s = engine::Stage::shared().running();
    for (engine::Node* n : s ? s->children() : std::vector<engine::Node*>{})
        if (T* t = dynamic_cast<T*>(n)) return t;
    return nullptr;
}

// Everything a launch leaves behind goes, as when the process ends.
void endLaunch() {
    engine::Stage::shared().reset();
    delete engine::App::shared();
    engine::TouchRouter::shared().reset();
    engine::KeyRouter::shared().reset();
    engine::Notifications::shared().reset();
    engine::Scopes::dropAll();
    engine::TextureCache::shared().clear();
    engine::FrameCache::shared().clear();
    engine::ReleasePool::drain();
    engine::Audio::shared().reset();
    engine::Jni::setBackend(nullptr);
    engine::Settings::shared().setFile({});
}

void clearFolder(const std::string& folder) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(e.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    fuzz::scratchFolder();
    engine::Files::shared().setResourceRoots({TOLVARO_SOURCE_RESOURCES});
    SplashLayer::assetHost = "http://127.0.0.1:9";  // nothing listens: the splash's waits decide
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzz::scratchFolder();
    clearFolder(folder);
    const uint8_t* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t settingsSize = nul ? size_t(nul - data) : size;
    fuzz::writeScratch("settings.xml", data, settingsSize);
    if (nul) fuzz::writeScratch("LevelStart.plist", nul + 1, size - settingsSize - 1);

    std::memset(Inventory::ItemCounts, 0, sizeof Inventory::ItemCounts);
    std::memset(Inventory::CardStates, 0, sizeof Inventory::CardStates);
    engine::Files::shared().setWritableFolder(folder);
    engine::Settings::shared().setFile(folder + "settings.xml");
    engine::Clock::shared().setInterval(1.0 / 60.0);
    engine::Clock::shared().reset();
    engine::Clock::shared().useVirtual(1798675200);
    engine::Jni::setBackend(std::make_unique<engine::FakeJavaSide>());

    surfaceCreated(640, 960);
    int frames = 0;
    while (!running<HomeScreen>() && frames++ < kFramesToHub) engine::Stage::shared().step();
    HomeScreen* hub = running<HomeScreen>();
    if (!hub) __builtin_trap();  // whatever the folder held, the app reaches its hub
    hub->careerClicked(nullptr);
    for (int i = 0; i < kFramesOnMap; ++i) engine::Stage::shared().step();
    // The map's page on the player's area; on the very first play level 1 in its place.
    MainMenu* map = running<MainMenu>();
    if (!(map && map->mapWithCells) && !running<GamePlay>()) __builtin_trap();
    // Whatever the files held, the numbers the start read stay within the game's ranges: areas
    // of at most a page of levels, a level start pop-up on a level of the game, no card count
    // read as negative.
    const LevelFileStarter* levels = LevelFileStarter::getInstance();
    for (int inArea : levels->m_LevelsInArea)
        if (inArea < 0 || inArea > 15) __builtin_trap();
    if (map && map->preGameOpen) {
        auto* popUp = dynamic_cast<PreGameScreen*>(map->childByTag(MainMenu::kPreGameTag));
        if (!popUp || popUp->levelToPlay < 1 || popUp->levelToPlay > levels->m_TotalLevels) __builtin_trap();
    }
    for (int item = Inventory::ITEM_TWO_JOKERS; item <= Inventory::ITEM_ALL_WICKETBOMBS; ++item)
        if (Inventory::getItemCount(Inventory::Items(item)) < 0) __builtin_trap();

    endLaunch();
    return 0;
}
