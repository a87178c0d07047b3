// The friend rows of the gifts pop-up over a list of 200 friends (120 who play, 80 to invite): a
// batch of 50 rows read from the row layout and placed in the list's scroll view (what the first
// frame of the list and every drag to the end pay), the frame that opens the list, and select-all
// over all 200 rows. The budget of a frame is 16.7 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "HeadlessLevelDriver.h"
#include "economy/FriendsMFS.h"
#include "engine/Layer.h"
#include "engine/Notifications.h"
#include "engine/Stage.h"
#include "platform/Ostrel.h"

namespace {

constexpr int kPlayers = 120;
constexpr int kInvitees = 80;

struct Bench {
    std::string writable;
    engine::Ref<FriendsMFS> popUp;

    bool setUp() {
        writable = HeadlessLevelDriver::prepareEngineInNewFolder({TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES},
                                                                 "tolvaro-bench");
        if (writable.empty()) return false;
        Ostrel::inAppFbFriends.clear();
        Ostrel::inviteFbFriends.clear();
        for (int i = 0; i < kPlayers; ++i) {
            friendInAppPerson p;
            p.fname = "Player " + std::to_string(i);
            p.nid = std::to_string(1000 + i);
            Ostrel::inAppFbFriends.push_back(p);
        }
        for (int i = 0; i < kInvitees; ++i) {
            friendInvitePerson p;
            p.fname = "Invitee " + std::to_string(i);
            p.fbRequestToken = "tok" + std::to_string(i);
            Ostrel::inviteFbFriends.push_back(p);
        }
        engine::Scene* scene = engine::Scene::make();
        popUp = FriendsMFS::createGiftPopUp();
        if (!popUp) return false;
        scene->add(popUp.get());
        engine::Stage::shared().runFirst(scene);
        engine::Stage::shared().step();
        return true;
    }

    void tearDown() {
        popUp = nullptr;
        Ostrel::inAppFbFriends.clear();
        Ostrel::inviteFbFriends.clear();
        HeadlessLevelDriver::shutDownEngine();
        std::error_code ec;
        std::filesystem::remove_all(writable, ec);
    }

    // The list built and its first batch placed, as both friend lists arriving do.
    void open() {
        popUp->sendList.clearFlags();
        popUp->onInAppFriendListReady();
        popUp->onInvitableFriendListReady();
    }
};

}  // namespace

// One batch: 50 rows read from the row layout (one read), named, scaled and placed.
static void BM_FriendRowBatch(benchmark::State& state) {
    Bench b;
    if (!b.setUp()) {
        state.SkipWithError("no pop-up");
        return;
    }
    b.open();
    const size_t n = b.popUp->sendList.entries.size();
    for (auto _ : state) {
        b.popUp->sendRows.discard();
        b.popUp->sendRows.createBatch(
            n, [&](size_t k) { return b.popUp->sendList.entries[k].fname; }, b.popUp.get());
        b.popUp->sendRows.place(n, b.popUp.get());
        engine::Stage::shared().step();  // the frame it lands in (and the pool drained)
    }
    state.counters["rows"] = double(b.popUp->sendRows.rows.size());
    state.counters["us_per_row"] =
        benchmark::Counter(double(state.iterations()) * 50, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    b.tearDown();
}
BENCHMARK(BM_FriendRowBatch)->Unit(benchmark::kMillisecond);

// The frame that opens the list: the send list built from both lists and the daily cache, the
// first batch made and placed, "SendGift_In" started.
static void BM_FriendListOpenFrame(benchmark::State& state) {
    Bench b;
    if (!b.setUp()) {
        state.SkipWithError("no pop-up");
        return;
    }
    for (auto _ : state) {
        b.open();
        engine::Stage::shared().step();
    }
    state.counters["entries"] = double(b.popUp->sendList.entries.size());
    b.tearDown();
}
BENCHMARK(BM_FriendListOpenFrame)->Unit(benchmark::kMillisecond);

// Select-all off and on again over all 200 rows (every batch made), with the count shown.
static void BM_FriendSelectAll(benchmark::State& state) {
    Bench b;
    if (!b.setUp()) {
        state.SkipWithError("no pop-up");
        return;
    }
    b.open();
    const size_t n = b.popUp->sendList.entries.size();
    while (b.popUp->sendRows.rows.size() < n) {
        b.popUp->sendRows.createBatch(
            n, [&](size_t k) { return b.popUp->sendList.entries[k].fname; }, b.popUp.get());
        b.popUp->sendRows.place(n, b.popUp.get());
    }
    for (auto _ : state) {
        b.popUp->allClicked(nullptr);
        b.popUp->allClicked(nullptr);
    }
    state.counters["rows"] = double(b.popUp->sendRows.rows.size());
    state.counters["selected"] = FriendElements::selectionCounter;
    b.tearDown();
}
BENCHMARK(BM_FriendSelectAll)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
