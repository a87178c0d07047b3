#include "ShownScreens.h"

#include <filesystem>
#include <set>

#include "HeadlessLevelDriver.h"
#include "LayoutRules.h"
#include "engine/ClipPlayer.h"
#include "engine/Layer.h"
#include "engine/Stage.h"
#include "shell/SplashLayer.h"

namespace {

// Frames of the 60 Hz clock: the splash's title has come in (its clip's "in" lasts 60) and one
// round of its wait.
constexpr int kTitleIn = 56, kWaitRound = 80;

// A clip's parts are known by the clip's file; a layout's nodes by the layout's.
std::string sourceOf(const engine::Node* n) {
    if (auto* clip = dynamic_cast<const engine::ClipPlayer*>(n)) return clip->file();
    return LayoutRules::layoutOf(n);
}

SplashLayer* runningSplash() {
    engine::Scene* s = engine::Stage::shared().running();
    if (!s) return nullptr;
    for (engine::Node* n : s->children())
        if (auto* splash = dynamic_cast<SplashLayer*>(n)) return splash;
    return nullptr;
}

}  // namespace

std::vector<ShownProblem> checkShownScreens(const std::vector<std::string>& resourceRoots, LayoutRules& rules) {
    std::vector<ShownProblem> out;
    const std::string folder = HeadlessLevelDriver::prepareEngineInNewFolder(resourceRoots, "rescheck-screens-");
    if (folder.empty()) return {{"", "the screens built in code", "no folder for the game's files"}};
    std::set<std::string> told;
    auto look = [&](const std::string& moment) {
        engine::Scene* scene = engine::Stage::shared().running();
        if (!scene) return;
        for (const std::string& p : rules.check(scene, engine::Stage::shared().winSize())) {
            const size_t colon = p.find(": ");
            const std::string layout = colon == std::string::npos || colon == 0 ? std::string() : p.substr(0, colon);
            const std::string what = colon == std::string::npos ? p : p.substr(colon + 2);
            // A fault seen all through a section is told once, at its first moment.
            if (told.insert(layout + what).second) out.push_back({layout, moment, what});
        }
    };
    rules.setLayoutNamer(sourceOf);
    // The splash as the app's start makes it, with no asset host: nothing arrives and its waits
    // decide, so it comes in, waits and goes out on the frame clock.
    SplashLayer::assetHost.clear();
    engine::Stage::shared().replace(SplashLayer::scene());
    engine::Stage::shared().step();
    SplashLayer* splash = runningSplash();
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
    engine::Stage::shared().replace(engine::Scene::make());
    engine::Stage::shared().step();
    rules.setLayoutNamer({});
    HeadlessLevelDriver::shutDownEngine();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return out;
}
