/*
 * Does the start-up work in init, then moves through timers and download callbacks that end in a
 * fade to the home screen. The start file's callback leads to downloadFiles, which begins a second
 * download with a timer of its own. Two flags for each stage, arrived and wait-over, let the first
 * event win and make the other return at once. The timeout exits call processLevelMenuItemData,
 * while the full-download exit calls saveString instead. The follow-up delays run on m_timerNode,
 * so init must create it before any of these handlers can run.
 */
#include "shell/SplashLayer.h"

#include <cstdio>
#include <cstring>

#include "challenges/PlayerProfile.h"
#include "engine/Action.h"
#include "engine/Data.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelFileStarter.h"
#include "platform/Analytics.h"
#include "platform/FileDownloader.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "ui/Openers.h"

std::string SplashLayer::assetHost;

namespace {

constexpr const char* kFirstPlayKey = "isFirstPlayInventory";
constexpr const char* kSplashClip = "Animations/SplashScreen/ORW_Animation_Cricket.sam";
// Settings keys that init puts back to 0, so what they hold never carries over from one launch to
// the next.
constexpr const char* kPerLaunchInts[] = {"HomeScr_sess", "MapScr", "PreGameScr", "GameStrt", "GameEnd"};

// The starting cards: entry i of the "PowerUp" array is item i + 1. Read straight from the file
// (not through the power-up manager, whose card list mirrors the inventory as it was when the
// list was loaded).
void grantStartingCards() {
    engine::Dict* file = engine::plist::readDict("PowerUp.plist");
    engine::List* entries = file ? file->list("PowerUp") : nullptr;
    if (!entries) {
        engine::log("inventory: no starting cards in \"PowerUp.plist\"");
        return;
    }
    // Stops at the end of the array or at the first number that is not an inventory item, so
    // surplus entries are ignored.
    for (size_t i = 0; i < entries->count() && Inventory::isItem(int(i) + 1); ++i) {
        const engine::Dict* entry = entries->atAs<engine::Dict>(i);
        // A malformed entry is skipped but still uses up its number: if entry 1 is bad, entry 2 is
        // still item 3.
        if (!entry) continue;
        const auto item = Inventory::Items(int(i) + 1);
        const int qty = entry->intOf("Qty");
        const int state = entry->intOf("State");
        // Negative values are raised to 0 before the cast; otherwise -1 would turn into 4294967295
        // cards.
        Inventory::setItemCount(item, uint32_t(qty < 0 ? 0 : qty));
        Inventory::setItemState(item, uint32_t(state < 0 ? 0 : state));
    }
}

engine::Str* urlOf(const std::string& path) { return engine::Str::make(SplashLayer::assetHost + path); }

}  // namespace

engine::Scene* SplashLayer::scene() {
    engine::Scene* scene = engine::Scene::make();
    // If the layer cannot be made, the caller still gets a valid scene, just an empty one.
    if (SplashLayer* layer = SplashLayer::create()) scene->add(layer);
    return scene;
}

SplashLayer* SplashLayer::create() { return engine::create<SplashLayer>(); }

SplashLayer::~SplashLayer() = default;

void SplashLayer::checkDevice() {
    const char* model = Inventory::getCurrJNI();
    // The model may be null, and strcmp must not see that; a null model counts as not silent.
    Inventory::isS2 = model && std::strcmp(model, kSilentDeviceModel) == 0;
    if (Inventory::isS2) engine::log("It is S2");
}

void SplashLayer::startUpInventory() {
    engine::Settings& settings = engine::Settings::shared();
    // A missing key reads as true, so a fresh install and lost settings both get past this test;
    // the next check tells them apart.
    if (!settings.boolOf(kFirstPlayKey, true)) {
        Inventory::load();
        return;
    }
    // The flag is gone but the cards were saved: the settings were lost, not the inventory. The
    // saved cards are the player's; granting again would overwrite them.
    if (!settings.has(kFirstPlayKey) && Inventory::hasWholeFile()) {
        engine::warn("inventory: no stored \"%s\" but a saved %s; it is loaded, nothing is granted", kFirstPlayKey,
                     Inventory::kFileName);
        // The flag is put back only after a successful load. If the load fails, the key stays
        // missing and the next launch tries this branch again.
        if (Inventory::load()) {
            settings.setBool(kFirstPlayKey, false);
            settings.flush();
        }
        return;
    }
    LeanPlumVariable::logOnLeanPlum("App_Open_First");
    LeanPlumVariable::logOnLeanPlum("Splash_Screen");
    grantStartingCards();
    // The grant counts as done only once it is on disk: otherwise the next launch grants again.
    if (Inventory::save()) {
        settings.setBool(kFirstPlayKey, false);
        settings.flush();
    } else {
        engine::warn("inventory: the starting cards could not be saved; they are granted again next launch");
    }
}

bool SplashLayer::init() {
    Ostrel::doQorLogin();
    LeanPlumVariable::logOnLeanPlum("App_Open");
    Analytics::sharedAnalytics()->addValue(APP_OPENS, 1);
    engine::Settings& settings = engine::Settings::shared();
    for (const char* key : kPerLaunchInts) {
        settings.setInt(key, 0);
        settings.flush();
    }
    Ostrel::fbid = settings.textOf("fbid", "");
    PlayerProfile::getInstance()->loadTheOppMap();
    m_levelFilesArrived = m_levelFilesWaitOver = m_startFileArrived = m_startFileWaitOver = false;

    // The login request, launch counters and settings above have already been done when this
    // fails; only the scene content and the downloads are skipped.
    if (!engine::Layer::init()) return false;

    checkDevice();

    const engine::Size win = engine::Stage::shared().winSize();
    m_splashAnim = engine::ClipPlayer::make(kSplashClip, 1, this);
    if (m_splashAnim) {
        add(m_splashAnim.get());
        m_splashAnim->setPosition(win.width / 2, win.height / 2);
        m_splashAnim->setScale(0.5f);
        // Half size times the screen factor: a maxScale of 2 shows the clip at 1.0.
        m_splashAnim->setScale(m_splashAnim->scale() * GameSharedData::getSharedInstance()->maxScale);
        m_splashAnim->play("in", false);
    }

    // Kept apart from the tagged wait nodes, which are removed when their download arrives; a
    // follow-up delay placed on one of those would be lost with it.
    m_timerNode = engine::Node::make();
    add(m_timerNode);

    // Empty and hidden: it exists to carry the one-second delay before the waiting loop.
    engine::Label* waitLabel = engine::Label::make("", "Arial", 12);
    waitLabel->setVisible(false);
    add(waitLabel, 1, kWaitLabelTag);
    after(waitLabel, 1.0f, &SplashLayer::playAnimation);

    startUpInventory();

    engine::List* urls = engine::List::make();
    urls->add(urlOf(kStartFilePath));
    m_startFileDownloader = FileDownloader::sharedFileDownloader();
    // The callback and the list are set before the download starts, so that even an immediate
    // finish finds its handler.
    m_startFileDownloader->setDownloadFinishedCallback(this, [this](engine::Counted*) { downloadFiles(); });
    m_startFileDownloader->setUrlList(urls);
    m_startFileDownloader->startDownload();

    engine::Node* startWait = engine::Node::make();
    add(startWait);
    after(startWait, 8.0f, &SplashLayer::checkIfWaitIsOverForStartFile);
    // The tag lets downloadFiles find this node and drop the 8 s timer with it.
    startWait->setTag(kStartFileWaitTag);
    return true;
}

void SplashLayer::after(engine::Node* node, float seconds, void (SplashLayer::*then)()) {
    // The member pointer is captured by value, so it outlives this call; the layer is captured as
    // a bare pointer and must still exist when the delay ends.
    node->run(engine::Action::chain(
        {engine::Action::wait(seconds), engine::Action::call(this, [this, then] { (this->*then)(); })}));
}

void SplashLayer::playAnimation() {
    if (m_splashAnim) m_splashAnim->play("wait", true);
}

// The start file arrived first: the level files it lists are asked for, with 0.1 s to come.
void SplashLayer::downloadFiles() {
    // A start file that comes after the timeout is ignored, because the exit is already under way.
    if (m_startFileWaitOver) return;
    removeChildByTag(kStartFileWaitTag);
    m_startFileArrived = true;
    LevelFileStarter* starter = LevelFileStarter::getInstance();
    // Must come before the loop below, which reads the ids to fetch from the same starter.
    starter->processLevelInitializerFile();

    engine::List* urls = engine::List::make();
    // Asked for even when no level id is listed, so the second download has at least one address.
    urls->add(urlOf(kConstantsPath));
    for (int id : starter->m_LevelIdsToFetch) {
        char path[96];
        // Id 7 gives a path ending in "Level7.plist". An int prints as at most 11 characters, so
        // the result fits the buffer.
        std::snprintf(path, sizeof path, kLevelPackPath, id);
        urls->add(urlOf(path));
    }
    // Emptied once the addresses are built, so these ids are not requested again from the same
    // list.
    starter->m_LevelIdsToFetch.clear();

    m_levelFileDownloader = FileDownloader::sharedFileDownloader();
    m_levelFileDownloader->setDownloadFinishedCallback(this, [this](engine::Counted*) { downloadFinishedCallBack(); });
    m_levelFileDownloader->setUrlList(urls);
    m_levelFileDownloader->startDownload();

    engine::Node* levelWait = engine::Node::make();
    levelWait->setTag(kLevelFilesWaitTag);
    add(levelWait);
    after(levelWait, 0.1f, &SplashLayer::checkIfWaitIsOver);
}

// 8 s passed without the start file: leave in 0.5 s, asking for no level file.
void SplashLayer::checkIfWaitIsOverForStartFile() {
    if (m_startFileArrived) return;
    engine::log("+File download didnt happen in allotted time");
    // The callback holds a bare pointer to this layer, which the coming fade replaces, so a late
    // finish must not call it.
    if (m_startFileDownloader) m_startFileDownloader->setDownloadFinishedCallback(nullptr, nullptr);
    if (m_splashAnim) m_splashAnim->play("out", false);
    // Set before the delay is queued, so downloadFiles turns away a start file that arrives during
    // the last 0.5 s.
    m_startFileWaitOver = true;
    after(m_timerNode, 0.5f, &SplashLayer::checkIfWaitIsOverForStartFileCallBack);
    engine::log("-File download didnt happen in allotted time");
}

void SplashLayer::checkIfWaitIsOverForStartFileCallBack() {
    engine::log("+File download didnt happen in allotted time");
    LevelFileStarter::getInstance()->processLevelMenuItemData();
    goToHub(0.1f);
    engine::log("-File download didnt happen in allotted time");
}

// Every level file arrived within its 0.1 s: they are used from now on.
void SplashLayer::downloadFinishedCallBack() {
    if (m_levelFilesWaitOver) return;
    removeChildByTag(kLevelFilesWaitTag);
    if (m_levelFileDownloader) m_levelFileDownloader->setDownloadFinishedCallback(nullptr, nullptr);
    if (m_splashAnim) m_splashAnim->play("out", false);
    // From here checkIfWaitIsOver returns at once, so the exit cannot be queued twice.
    m_levelFilesArrived = true;
    after(m_timerNode, 0.1f, &SplashLayer::downloadFinishedCallBackAction);
}

// The 0.1 s passed before every level file came: leave without them.
void SplashLayer::checkIfWaitIsOver() {
    if (m_levelFilesArrived) return;
    if (m_levelFileDownloader) m_levelFileDownloader->setDownloadFinishedCallback(nullptr, nullptr);
    if (m_splashAnim) m_splashAnim->play("out", false);
    // The counterpart of m_levelFilesArrived: with it set, downloadFinishedCallBack does nothing
    // and the exit below stands.
    m_levelFilesWaitOver = true;
    after(m_timerNode, 0.1f, &SplashLayer::checkIfWaitIsOverCallBack);
}

void SplashLayer::downloadFinishedCallBackAction() {
    engine::Settings& settings = engine::Settings::shared();
    // The only exit that stores this flag; both timeout exits leave its stored value as it was.
    settings.setBool("fileDownloaded", true);
    settings.flush();
    LevelFileStarter::getInstance()->saveString();
    goToHub(0.25f);
}

void SplashLayer::checkIfWaitIsOverCallBack() {
    engine::log("+File download didnt happen in allotted time");
    LevelFileStarter::getInstance()->processLevelMenuItemData();
    goToHub(0.25f);
    engine::log("-File download didnt happen in allotted time");
}

void SplashLayer::goToHub(float fade) {
    // The hub is opened by name, so this code needs no include of the home screen; the text is the
    // message for when no scene comes back.
    engine::Scene* next = ui::Openers::openScene(
        ui::opener::HomeScreen, "SplashLayer: the home hub is not built yet; an empty scene takes its place");
    engine::Stage::shared().replaceWithFade(next, fade);
}
