// Careers of the whole app from its real entry (the first surface-created call), played as a
// player would through the touch router, with the desktop's Java side keeping the lives: ten
// levels in a row and then a new app on the same folder; and the same career with the app sent
// to the background and back at random frames.
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>

#include "CareerFixture.h"
#include "SceneButtons.h"
#include "engine/AppLifecycle.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Stage.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/LevelMapFlags.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/PreGameScreen.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "shell/HomeScreen.h"
#include "shell/MainMenu.h"
#include "shell/MapWithCells.h"
#include "shell/SurfaceInit.h"

using namespace career_test;

namespace {

template <class T>
T* runningLayer() {
    engine::Scene* s = engine::Stage::shared().running();
    return s && !s->children().empty() ? dynamic_cast<T*>(s->children().front()) : nullptr;
}

// What a launch leaves stored, as the game reads it.
struct Kept {
    int progress = 0;
    int stars = 0;
    int lives = 0;
    std::string rewards;
    std::array<uint32_t, Inventory::kSlots> counts{}, states{};
    std::map<std::string, std::string> settings;  // every stored setting, from the file
};

Kept keptNow(const std::string& folder) {
    Kept k;
    engine::Settings& s = engine::Settings::shared();
    k.progress = s.intOf("CurrentProgress", 1);
    k.stars = ConditionManager::getInstance()->getTotalStarsUnlockedTillLevel(k.progress);
    k.lives = LeanPlumVariable::getLifes();
    k.rewards = s.textOf("RewardData", "");
    std::copy(std::begin(Inventory::ItemCounts), std::end(Inventory::ItemCounts), k.counts.begin());
    std::copy(std::begin(Inventory::CardStates), std::end(Inventory::CardStates), k.states.begin());
    const std::string text = fileText(folder + "settings.xml");
    if (engine::Dict* d = engine::plist::parseDict(reinterpret_cast<const uint8_t*>(text.data()), text.size()))
        for (const std::string& key : d->keys()) k.settings[key] = d->textOf(key);
    return k;
}

// A new process knows nothing of the last one: what the game keeps in memory between launches
// goes back to how a process starts.
void forgetMemory() {
    std::fill(std::begin(Inventory::ItemCounts), std::end(Inventory::ItemCounts), 0u);
    std::fill(std::begin(Inventory::CardStates), std::end(Inventory::CardStates), 0u);
    LevelMapFlags::showPreGameScreen = true;
    HomeScreen::maxLifes = 5;
}

std::vector<std::string> scenesOf(const Played& p) {
    std::vector<std::string> names;
    for (const std::string& l : p.lines)
        if (l.rfind("scene: ", 0) == 0) names.push_back(l.substr(7, l.find(" at ") - 7));
    return names;
}

std::vector<std::string> resultsOf(const Played& p) {
    std::vector<std::string> r;
    for (const std::string& l : p.lines)
        if (l.rfind("result: ", 0) == 0) r.push_back(l);
    return r;
}

class Career : public ::testing::Test {
protected:
    void TearDown() override { removeFolder(folder); }
    std::string folder = newFolder();
};

TEST_F(Career, TenLevelsInARowThenANewAppOnTheSameFolderOpensTheMapOnTheStoredProgress) {
    ASSERT_FALSE(folder.empty());
    Kept written;
    CareerOptions c;
    c.levels = 10;
    c.beforeTearDown = [&] { written = keptNow(folder); };
    const Played first = playCareer(folder, c);
    ASSERT_TRUE(first.summary.finished) << first.summary.stopped << "\n" << transcript(first);
    EXPECT_TRUE(first.alerts.empty());
    EXPECT_EQ(first.summary.levels, 10);
    EXPECT_EQ(first.summary.won + first.summary.lost, 10);
    EXPECT_EQ(resultsOf(first).size(), 10u) << transcript(first);
    // The player's road: the splash, the hub, level 1 straight from PLAY on the first launch, then
    // the map between levels, ending on the map.
    const std::vector<std::string> scenes = scenesOf(first);
    ASSERT_GE(scenes.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 4),
              (std::vector<std::string>{"SplashLayer", "HomeScreen", "GamePlay", "MainMenu"}));
    EXPECT_EQ(scenes.back(), "MainMenu");
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "GamePlay"), 10);
    // Every win is of the level reached, so each moves the progress one level on.
    EXPECT_EQ(written.progress, 1 + first.summary.won);
    EXPECT_EQ(first.summary.progress, written.progress);
    EXPECT_GE(written.stars, first.summary.won);
    EXPECT_LE(written.stars, 3 * first.summary.won);
    EXPECT_EQ(first.summary.stars, written.stars);
    ASSERT_FALSE(written.settings.empty());
    EXPECT_EQ(written.settings["IsLevelLoadedFirstTime"], "0");

    // A new app on the same folder.
    forgetMemory();
    {
        engine::testing::Harness h(onFolder(folder));
        installJava(folder);
        surfaceCreated(640, 960);
        ASSERT_TRUE(h.stepUntil([] { return runningLayer<HomeScreen>() != nullptr; }, 30));
        EXPECT_EQ(engine::Settings::shared().intOf("CurrentProgress", 1), written.progress);
        EXPECT_EQ(engine::Settings::shared().textOf("RewardData", ""), written.rewards);
        // Every setting as written, but the launch's own: the once-per-launch event flags and the
        // session number, which every start sets afresh.
        const std::set<std::string> perLaunch = {"GameEnd", "GameStrt", "MapScr", "PreGameScr", "sessID"};
        for (const auto& [key, value] : written.settings) {
            if (perLaunch.count(key)) continue;
            EXPECT_EQ(engine::Settings::shared().textOf(key, "<none>"), value) << key;
        }
        for (int i = 1; i < Inventory::kSlots; ++i) {
            EXPECT_EQ(Inventory::ItemCounts[i], written.counts[size_t(i)]) << "item " << i;
            EXPECT_EQ(Inventory::CardStates[i], written.states[size_t(i)]) << "item " << i;
        }
        EXPECT_EQ(LeanPlumVariable::getLifes(), written.lives);
        h.advance(1.0);
        ASSERT_TRUE(h.press("careerClicked"));
        ASSERT_TRUE(h.stepUntil([] { return runningLayer<MainMenu>() != nullptr; }, 10));
        MainMenu* map = runningLayer<MainMenu>();
        // The map opens the level start pop-up of the level reached.
        ASSERT_TRUE(h.stepUntil([map] { return map->preGameOpen; }, 10));
        auto* popUp = dynamic_cast<PreGameScreen*>(map->childByTag(MainMenu::kPreGameTag));
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->levelToPlay, written.progress);
        MapWithCells* page = map->mapWithCells.get();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->starCount->text(), std::to_string(written.stars));
        // Put away, the pop-up leaves the page: the cell of the level reached is open, the one
        // after it is not.
        h.advance(0.5);
        ASSERT_TRUE(h.press("closeButtonClicked"));
        h.advance(0.5);
        const auto cellOpen = [page](int level) {
            for (int i = 0; i < MapWithCells::kCells; ++i)
                if (engine::MenuItem* b = page->cellButton(i); b && b->tag() == level)
                    return page->cellMenu(i)->enabled() && b->enabled();
            ADD_FAILURE() << "no cell of level " << level << " on the page";
            return false;
        };
        EXPECT_TRUE(cellOpen(written.progress));
        EXPECT_FALSE(cellOpen(written.progress + 1));
        EXPECT_TRUE(h.alerts().empty());
    }
    engine::Jni::setBackend(nullptr);
}

// The stored files that should not depend on when the app went away and came back; the lives
// file also holds the wall-clock second of the next life, so only its count is compared.
struct Files {
    std::string settings, inventory, achievements, player;
    int lives = -1;
};

Files filesOf(const std::string& folder) {
    Files f;
    f.settings = fileText(folder + "settings.xml");
    f.inventory = fileText(folder + "inventory.dat");
    f.achievements = fileText(folder + "achievements.dat");
    f.player = fileText(folder + "PlayerInfo.xml");
    const std::string lives = fileText(folder + kLivesFile);
    if (lives.empty()) return f;  // no life was ever used
    if (engine::Dict* d = engine::plist::parseDict(reinterpret_cast<const uint8_t*>(lives.data()), lives.size()))
        f.lives = d->intOf("lives");
    return f;
}

// Whether an innings is being played now: a background then opens the pause pop-up.
bool inPlay() {
    const PuzzleLayer* board = PuzzleLayer::current();
    return board && !board->isGameOverStarted;
}

// Fifty of the frames `from`, drawn from a fixed seed.
std::set<long> fiftyOf(const std::vector<long>& from, long seed) {
    srand48(seed);
    std::set<long> at;
    while (at.size() < 50 && at.size() < from.size()) at.insert(from[size_t(lrand48() % long(from.size()))]);
    return at;
}

// The app sent to the background and straight back (as a phone does when the player looks
// elsewhere for a moment) after each frame of `at`.
std::function<void()> goAwayAt(const std::set<long>& at, long& frame) {
    return [&at, &frame] {
        if (!at.count(++frame)) return;
        engine::enterBackground();
        engine::enterForeground();
    };
}

class CareerAway : public Career {
protected:
    void TearDown() override {
        removeFolder(other);
        Career::TearDown();
    }
    // The plain career, noting which of its frames came while an innings was on.
    Played playPlain() {
        CareerOptions c;
        c.levels = 3;
        long frame = 0;
        c.everyFrame = [&] { (inPlay() ? playing : elsewhere).push_back(++frame); };
        return playCareer(folder, c);
    }
    // The same career on the other folder, sent away after each frame of `at`.
    Played playAway(const std::set<long>& at) {
        long frame = 0;
        CareerOptions c;
        c.levels = 3;
        c.everyFrame = goAwayAt(at, frame);
        Played away = playCareer(other, c);
        EXPECT_TRUE(away.summary.finished) << away.summary.stopped << "\n" << transcript(away);
        EXPECT_TRUE(away.alerts.empty());
        return away;
    }
    std::string other = newFolder();
    std::vector<long> playing, elsewhere;
};

// Away from the innings (the splash, the hub, the map, the result screens) nothing waits on the
// player: the same career to the frame, and the same stored files byte for byte.
TEST_F(CareerAway, OutsideTheInningsAtFiftyRandomFramesTheSameCareerAndStoredFiles) {
    ASSERT_FALSE(other.empty());
    const Played plain = playPlain();
    ASSERT_TRUE(plain.summary.finished) << plain.summary.stopped;
    const std::set<long> at = fiftyOf(elsewhere, 25);
    ASSERT_EQ(at.size(), 50u);
    const Played away = playAway(at);
    ASSERT_TRUE(away.summary.finished);
    EXPECT_EQ(away.lines, plain.lines);
    const Files a = filesOf(folder), b = filesOf(other);
    EXPECT_FALSE(a.settings.empty());
    EXPECT_EQ(b.settings, a.settings);
    EXPECT_EQ(b.inventory, a.inventory);
    EXPECT_EQ(b.achievements, a.achievements);
    EXPECT_EQ(b.player, a.player);
    EXPECT_EQ(b.lives, a.lives);
}

// Anywhere, innings included: each pause pop-up a background opened during play is resumed and
// the career plays on to its end, the same levels, with stored files as a career writes them.
// (A pause takes its time, and a ball's bowling power is drawn from the wall-clock second, so
// from the first pause on the balls' runs, and with them the stars, may differ.)
TEST_F(CareerAway, AnywhereAtFiftyRandomFramesThePausesAreResumedAndTheCareerEnds) {
    ASSERT_FALSE(other.empty());
    const Played plain = playPlain();
    ASSERT_TRUE(plain.summary.finished) << plain.summary.stopped;
    std::vector<long> all(size_t(plain.summary.frames));
    for (size_t i = 0; i < all.size(); ++i) all[i] = long(i) + 1;
    const std::set<long> at = fiftyOf(all, 2027);
    const long duringPlay = std::count_if(
        at.begin(), at.end(), [this](long f) { return std::binary_search(playing.begin(), playing.end(), f); });
    ASSERT_GT(duringPlay, 0);
    const Played away = playAway(at);
    ASSERT_TRUE(away.summary.finished);
    EXPECT_GT(away.summary.frames, plain.summary.frames) << "the pauses were resumed after a moment";
    EXPECT_EQ(away.summary.levels, plain.summary.levels);
    EXPECT_EQ(away.summary.progress, 1 + away.summary.won);
    EXPECT_GE(away.summary.stars, away.summary.won);
    EXPECT_LE(away.summary.stars, 3 * away.summary.won);
    const Files b = filesOf(other);
    EXPECT_NE(b.settings.find("<key>CurrentProgress</key>"), std::string::npos);
    EXPECT_EQ(b.inventory.size(), size_t(Inventory::kFileSize));
}

}  // namespace

namespace {

double secondsIn(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0 ? std::atof(line.c_str() + prefix.size()) : -1;
}

// A later launch with no lives left, the next one due ten minutes in: the hub's PLAY tells of it
// and still opens the map, where the level's cell opens the tickets pop-up; the career says it
// waits, and plays on once the life is there.
TEST_F(Career, WithNoLivesTheCareerMeetsTheHubsAndMapsPathsAndWaitsForTheLife) {
    ASSERT_FALSE(folder.empty());
    const long long epoch = 1798675200;  // the harness's wall clock at frame 0
    {
        std::ofstream lives(folder + kLivesFile);
        lives << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>lives</key><string>0</string>"
              << "<key>nextLifeAt</key><string>" << epoch + 600 << "</string></dict></plist>";
    }
    {
        std::ofstream settings(folder + "settings.xml");
        settings << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>IsLevelLoadedFirstTime</key>"
                 << "<string>0</string><key>CurrentProgress</key><string>3</string></dict></plist>";
    }
    std::vector<std::string> toasts;
    CareerOptions c;
    c.levels = 1;
    c.beforeTearDown = [&toasts] {
        auto* java = dynamic_cast<DesktopJavaSide*>(engine::Jni::backend());
        if (java)
            for (const DesktopJavaSide::Toast& t : java->toasts()) toasts.push_back(t.text);
    };
    const Played p = playCareer(folder, c);
    ASSERT_TRUE(p.summary.finished) << p.summary.stopped << "\n" << transcript(p);
    // The hub's PLAY, the map's own opening of the level reached, the cell the player tapped.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "No Tickets..... "), 3);
    const auto waiting = std::find_if(p.lines.begin(), p.lines.end(),
                                      [](const std::string& l) { return l.rfind("wait: no lives at ", 0) == 0; });
    ASSERT_NE(waiting, p.lines.end()) << transcript(p);
    ASSERT_NE(waiting + 1, p.lines.end());
    const double from = secondsIn(*waiting, "wait: no lives at "),
                 to = secondsIn(*(waiting + 1), "wait: a life came back at ");
    EXPECT_GT(from, 0);
    // Back by the time it was due (the lives timer on the map may give it up to a minute early).
    EXPECT_LE(to, 600.0 + 1.0 / 60);
    EXPECT_GE(to, 540.0);
    const std::vector<std::string> scenes = scenesOf(p);
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 4),
              (std::vector<std::string>{"SplashLayer", "HomeScreen", "MainMenu", "GamePlay"}));
    EXPECT_EQ(resultsOf(p).size(), 1u);
}

}  // namespace
