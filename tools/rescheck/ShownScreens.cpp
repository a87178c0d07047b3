#include "ShownScreens.h"

#include <filesystem>
#include <set>

#include "HeadlessLevelDriver.h"
#include "LayoutRules.h"
#include "ShownPlay.h"
#include "challenges/ChallengesFBLogin.h"
#include "challenges/ChallengesOfflineNotif.h"
#include "challenges/ChallengesUpdate.h"
#include "economy/BuyScreen.h"
#include "economy/DailyReward.h"
#include "economy/FriendsMFS.h"
#include "economy/SettingsScreen.h"
#include "economy/TicketCounterUI.h"
#include "economy/ZeltoPopUp.h"
#include "engine/ClipPlayer.h"
#include "engine/Layer.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/LevelFileStarter.h"
#include "ingame/PreGameScreen.h"
#include "shell/FbLoading.h"
#include "shell/GameQuit.h"
#include "shell/HomeScreen.h"
#include "shell/MainMenu.h"
#include "shell/MapWithCells.h"
#include "shell/SplashLayer.h"
#include "ui/LoadingScreen.h"

namespace {

// Frames of the 60 Hz clock: the splash's title has come in (its clip's "in" lasts 60) and one
// round of its wait.
constexpr int kTitleIn = 56, kWaitRound = 80;
// The longest round of the hub's and the loading overlay's animations.
constexpr int kClipRound = 180;

std::string layoutOfScreen(const engine::Node* n) {
    const std::string screen =
        shown::screenLayout<HomeScreen, LoadingScreen, SettingsScreen, BuyScreen, FriendsMFS, TicketCounterUI, GameQuit,
                            DailyReward, ZeltoPopUp, ChallengesOfflineNotif, ChallengesFBLogin, ChallengesUpdate,
                            MainMenu, MapWithCells, PreGameScreen, FbLoading>(n);
    return screen.empty() ? LayoutRules::layoutOf(n) : screen;
}

// A layout's nodes are known by the layout's file, and so is a clip its code added to them (it
// is that screen's); a clip shown on no layout (the splash) by the clip's file.
std::string sourceOf(const engine::Node* n) {
    if (auto* clip = dynamic_cast<const engine::ClipPlayer*>(n)) {
        for (const engine::Node* a = n->parent(); a; a = a->parent())
            if (!layoutOfScreen(a).empty()) return std::string();
        return clip->file();
    }
    return layoutOfScreen(n);
}

// The clips shown under `n`.
void clipsIn(engine::Node* n, std::vector<engine::Node*>& out) {
    if (!n->visible()) return;
    if (dynamic_cast<engine::ClipPlayer*>(n)) {
        out.push_back(n);
        return;
    }
    for (engine::Node* c : n->children()) clipsIn(c, out);
}

template <class Screen>
Screen* runningScreen() {
    engine::Scene* s = engine::Stage::shared().running();
    if (!s) return nullptr;
    for (engine::Node* n : s->children())
        if (auto* screen = dynamic_cast<Screen*>(n)) return screen;
    return nullptr;
}

void step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Stage::shared().step();
}

}  // namespace

std::vector<ShownProblem> checkShownScreens(const std::vector<std::string>& resourceRoots, LayoutRules& rules) {
    std::vector<ShownProblem> out;
    const std::string folder = HeadlessLevelDriver::prepareEngineInNewFolder(resourceRoots, "rescheck-screens-");
    if (folder.empty()) return {{"", "the screens built in code", "no folder for the game's files"}};
    std::set<std::string> told;
    // `parts`: the nodes the code put into the screen; only what they bring is told (with them
    // hidden the screen is its layouts, each checked alone in every state of its sequences, and
    // a part that is a layout of its own is checked alone too).
    auto look = [&](const std::string& moment, const std::vector<engine::Node*>& parts = {}) {
        engine::Scene* scene = engine::Stage::shared().running();
        if (!scene) return;
        const engine::Size window = engine::Stage::shared().winSize();
        std::set<std::string> without;
        if (!parts.empty()) {
            for (engine::Node* c : parts) c->setVisible(false);
            for (const std::string& p : rules.check(scene, window)) without.insert(p);
            for (engine::Node* c : parts) c->setVisible(true);
            for (engine::Node* c : parts)
                if (!sourceOf(c).empty() && !dynamic_cast<engine::ClipPlayer*>(c))
                    for (const std::string& p : rules.check(c, window)) without.insert(p);
        }
        for (const std::string& p : rules.check(scene, engine::Stage::shared().winSize())) {
            if (without.count(p)) continue;
            const ShownProblem seen = shown::problemAt(moment, p);
            const std::string& what = seen.what;
            // A fault seen all through a section is told once, at its first moment (its size in
            // pixels changes as things move).
            const size_t size = what.rfind(" (");
            const bool sized =
                size != std::string::npos && what.size() > 3 && what.compare(what.size() - 3, 3, "px)") == 0;
            if (told.insert(seen.layout + (sized ? what.substr(0, size) : what)).second) out.push_back(seen);
        }
    };
    rules.setLayoutNamer(sourceOf);
    // The splash as the app's start makes it, with no asset host: nothing arrives and its waits
    // decide, so it comes in, waits and goes out on the frame clock.
    SplashLayer::assetHost.clear();
    engine::Stage::shared().replace(SplashLayer::scene());
    engine::Stage::shared().step();
    SplashLayer* splash = runningScreen<SplashLayer>();
    bool waited = false;
    if (!splash || !splash->m_splashAnim) out.push_back({"", "the splash", "the splash shows no clip"});
    if (splash && splash->m_splashAnim) {
        std::string section;
        int frames = 0;  // into the section
        // Its start file is waited for 8 s; it has gone out well before 10 s.
        for (int frame = 0; frame < 600; ++frame, ++frames) {
            const std::string now = splash->m_splashAnim->section();
            if (now != section) {
                section = now;
                frames = 0;
                look("on the splash's first frame of \"" + section + "\"");
            } else if (section == "in" && frames == kTitleIn) {
                look("when the splash's title is in");
            } else if (section == "wait" && frames < kWaitRound && frames % 4 == 0) {
                look("while the splash waits");
            }
            waited = waited || section == "wait";
            if (section == "out") break;
            engine::Stage::shared().step();
        }
        if (!waited) out.push_back({"", "the splash", "the splash never came to its wait"});
    }
    // The hub and the loading overlay with the animations their code adds, all through a round
    // of them, every fourth frame: what the animations bring (the layouts alone are checked in
    // every state of their sequences).
    const std::pair<const char*, engine::Scene* (*)()> screens[] = {
        {"on the hub", &HomeScreen::homeScreenScene}, {"on the loading overlay", &LoadingScreen::waitingScene}};
    for (const auto& [moment, make] : screens) {
        engine::Stage::shared().replace(make());
        for (int frame = 0; frame <= kClipRound; ++frame) {
            engine::Stage::shared().step();
            if (frame % 4 == 0) {
                std::vector<engine::Node*> clips;
                clipsIn(engine::Stage::shared().running(), clips);
                look(moment, clips);
            }
        }
    }
    // The level map with the page of level cells its code puts on it, on the player's area (as
    // the hub opens it, with no level start pop-up) and on the next one, reached and locked.
    // (the bundled level data read as the splash reads it when nothing arrives)
    LevelFileStarter::getInstance()->processLevelMenuItemData();
    MainMenu::showPreGameScreen = false;
    engine::Stage::shared().replace(MainMenu::scene());
    step(60);
    if (MainMenu* map = runningScreen<MainMenu>(); map && map->mapWithCells) {
        look("on the level map", {map->mapWithCells.get()});
        engine::Settings::shared().setText("SavePanelData", "21");
        const int area = map->currentPanel;
        if (shown::press("rightArrowClicked")) step(72);
        if (map->currentPanel != area + 1 || !map->mapWithCells)
            out.push_back(
                {"GameUI/LevelSelection.ccbi", "the level map", "its right arrow never showed the next area"});
        else
            look("on the level map's next area", {map->mapWithCells.get()});
    } else {
        out.push_back({"GameUI/LevelSelection.ccbi", "the level map", "the map shows no page of level cells"});
    }
    engine::Stage::shared().replace(engine::Scene::make());
    engine::Stage::shared().step();
    rules.setLayoutNamer({});
    HeadlessLevelDriver::shutDownEngine();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return out;
}
