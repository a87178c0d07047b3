// The desktop's Java side, reached through the game's own bridge calls: lives used and refilled
// on the clock, kept between runs, toasts one after another, and every other call answered as a
// missing method.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include "DesktopJavaSide.h"
#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/HostFolders.h"
#include "engine/Jni.h"
#include "engine/Notifications.h"
#include "engine/testing/Harness.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "shell/LifeTimerRules.h"

namespace {

// Drives DesktopJavaSide through the functions the game itself calls, with the harness's fake Java
// switched off so that the calls reach it. Time is the harness's clock, moved by hand, so half an
// hour passes at once. The side under test is owned by engine::Jni, and the fixture keeps a plain
// pointer to it for what the game can't ask: seconds to the next life, the toast showing and the
// log of calls.
engine::testing::HarnessOptions withoutFakeJava() {
    engine::testing::HarnessOptions o;
    o.fakeJava = false;
    return o;
}

class DesktopJava : public ::testing::Test {
protected:
    void SetUp() override { install(""); }
    // Runs before the fixture's members are destroyed, so the Java side goes while the harness is
    // still there.
    void TearDown() override { engine::Jni::setBackend(nullptr); }
    // The pointer is taken before the move, since Jni owns the side afterwards. A second install
    // replaces the side, and java must follow it; that is how a test plays a new run.
    void install(const std::string& store) {
        auto side = std::make_unique<DesktopJavaSide>(store);
        java = side.get();
        engine::Jni::setBackend(std::move(side));
    }
    // Moves the clock only; java->update() is not called, so a test that waits for a callback must
    // call it itself.
    void minutes(double m) { h.advance(m * 60); }

    engine::testing::Harness h{withoutFakeJava()};
    DesktopJavaSide* java = nullptr;
};

TEST_F(DesktopJava, LivesGoDownWithEachLifeUsedAndComeBackOnePerHalfHour) {
    EXPECT_EQ(LeanPlumVariable::getLifes(), 5);
    EXPECT_EQ(LeanPlumVariable::numberOfMinsForNextLife(), 0);
    LeanPlumVariable::consumeLife();
    LeanPlumVariable::consumeLife();
    EXPECT_EQ(LeanPlumVariable::getLifes(), 3);
    EXPECT_EQ(LeanPlumVariable::numberOfMinsForNextLife(), 30);
    struct After {
        double minutes;  // since the first life was used
        int lives, minsToNext;
    };
    // One countdown runs from the first life used, whatever the number missing. At 29.5 minutes
    // the half minute left is shown as 1, rounded up; at 30 a life comes and the count starts
    // again at 30; at 60 the lives are full and it stays at 0, however long the wait.
    const After table[] = {{10, 3, 20}, {29.5, 3, 1}, {30, 4, 30}, {45, 4, 15}, {60, 5, 0}, {200, 5, 0}};
    double at = 0;
    for (const After& a : table) {
        // The table counts from the start, the clock moves by steps: from 10 to 29.5 it advances
        // 19.5 minutes.
        minutes(a.minutes - at);
        at = a.minutes;
        EXPECT_EQ(LeanPlumVariable::getLifes(), a.lives) << a.minutes << " min";
        EXPECT_EQ(LeanPlumVariable::numberOfMinsForNextLife(), a.minsToNext) << a.minutes << " min";
    }
}

TEST_F(DesktopJava, NoLifeIsUsedBelowNoneAndGrantsMayPassTheMaximum) {
    // Two more than there are, so the last two find no life to take.
    for (int i = 0; i < 7; ++i) LeanPlumVariable::consumeLife();
    EXPECT_EQ(LeanPlumVariable::getLifes(), 0);
    struct Step {
        void (*call)(int);
        int value, lives;
        long seconds;  // to the next life afterwards
    };
    // The steps build on each other. 0 + 2 gives 2, and adding -4 leaves it at 2; 12 is above the
    // usual five, so no countdown runs; 12 + 5000 stops at 999; -3 becomes 0 and a full half hour
    // starts; 5 is full again, with nothing to wait for.
    const Step table[] = {{LeanPlumVariable::addLifes, 2, 2, 30 * 60},  {LeanPlumVariable::addLifes, -4, 2, 30 * 60},
                          {LeanPlumVariable::setLifes, 12, 12, 0},      {LeanPlumVariable::addLifes, 5000, 999, 0},
                          {LeanPlumVariable::setLifes, -3, 0, 30 * 60}, {LeanPlumVariable::setLifes, 5, 5, 0}};
    for (const Step& s : table) {
        s.call(s.value);
        EXPECT_EQ(LeanPlumVariable::getLifes(), s.lives) << s.value;
        EXPECT_EQ(java->secondsToNextLife(), s.seconds) << s.value;
    }
}

TEST_F(DesktopJava, TheGameHearsOfEveryChangeOnTheNextFrameNotDuringItsCall) {
    struct Listener : engine::Counted {
        int heard = 0;
    };
    engine::Ref<Listener> l(engine::make<Listener>());
    engine::Notifications::shared().observe(l.get(), "LIFE_UPDATED", [&](engine::Counted*) { ++l->heard; });
    // Joins the Java side's callback to the game's own entry point, which raises the notification
    // counted here.
    java->setOnLivesChanged([] { Ostrel::onLifesUpdated(); });
    LeanPlumVariable::consumeLife();
    EXPECT_EQ(l->heard, 0);
    java->update();
    EXPECT_EQ(l->heard, 1);
    // Nothing has changed since the last update, so a second one must stay silent.
    java->update();
    EXPECT_EQ(l->heard, 1);
    minutes(30);  // a refill of the Java side's own
    java->update();
    EXPECT_EQ(l->heard, 2);
    // The observer refers to l, so it has to be gone before l is.
    engine::Notifications::shared().forgetAll(l.get());
}

// The map's and hub's lives timer, once a frame, in the last minute before a life is due: it
// grants that life itself, and the Java side's refill starts over, so one life comes, not one a
// frame up to the maximum.
TEST_F(DesktopJava, TheGamesOwnTimerGrantsTheLifeDueAndNoMore) {
    for (int i = 0; i < 5; ++i) LeanPlumVariable::consumeLife();
    minutes(29.5);
    ASSERT_EQ(LeanPlumVariable::getLifes(), 0);
    ASSERT_EQ(LeanPlumVariable::numberOfMinsForNextLife(), 1);
    // Kept outside the loop because the pass carries its state in it from one frame to the next.
    LifeTimerFields timer;
    // Two minutes at 60 frames a second, from 29.5 to 31.5. That passes the 30-minute mark, where
    // a refill that had not started over would bring a second life.
    for (int frame = 0; frame < 2 * 60 * 60; ++frame) {
        std::tm local{};
        ASSERT_TRUE(engine::Clock::shared().localTime(engine::Clock::shared().wallTime(), &local));
        lifeTimerPass(timer, local.tm_min, local.tm_sec, 5, LivesSide::fromJava());
        h.step();
    }
    EXPECT_EQ(LeanPlumVariable::getLifes(), 1);
    EXPECT_EQ(LeanPlumVariable::numberOfMinsForNextLife(), 28) << "30 min from the grant, 2 min ago";
}

TEST_F(DesktopJava, LivesAndTheirRefillAreKeptBetweenRuns) {
    const std::string store = h.writable() + "desktop_lives.plist";
    install(store);
    LeanPlumVariable::consumeLife();
    LeanPlumVariable::consumeLife();
    minutes(10);
    // The clock runs on across the install, so the 10 minutes already waited count: 20 are left,
    // not 30.
    install(store);  // a new run on the same folder
    EXPECT_EQ(LeanPlumVariable::getLifes(), 3);
    EXPECT_EQ(LeanPlumVariable::numberOfMinsForNextLife(), 20);

    // A store that can't be read starts full.
    FILE* f = std::fopen(store.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs("<plist>not a", f);
    std::fclose(f);
    install(store);
    EXPECT_EQ(LeanPlumVariable::getLifes(), 5);
}

TEST_F(DesktopJava, TheEnginesHelperIsAnsweredTheDataFolderAndTheResourceRoots) {
    // The game's side then asks for these over the bridge; the order of the resource roots must
    // survive the trip.
    java->answerFolders(h.writable(), {TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES});
    EXPECT_EQ(engine::HostFolders::writableFolder(), h.writable());
    EXPECT_EQ(engine::HostFolders::resourceFolders(),
              (std::vector<std::string>{TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES}));
}

TEST_F(DesktopJava, ToastsShowOneAfterAnotherAndOtherCallsTakeTheirFallbacks) {
    showToastMsg("No Tickets..... ");
    showToastMsg("No more matches possible");
    const double t0 = engine::Clock::shared().now();
    struct At {
        double seconds;
        const char* showing;  // null: none
    };
    // Each toast holds for 2.5 seconds and the second waits for the first, though both were asked
    // for at once. The ends are exclusive: at 2.5 the second is already up, at 5.0 nothing is.
    const At table[] = {{0, "No Tickets..... "},
                        {2.4, "No Tickets..... "},
                        {2.5, "No more matches possible"},
                        {4.9, "No more matches possible"},
                        {5.0, nullptr}};
    for (const At& a : table) {
        // The time is passed in, so the clock itself need not move.
        const DesktopJavaSide::Toast* t = java->showing(t0 + a.seconds);
        if (!a.showing) {
            EXPECT_EQ(t, nullptr) << a.seconds;
        } else {
            ASSERT_NE(t, nullptr) << a.seconds;
            EXPECT_EQ(t->text, a.showing);
        }
    }
    buyJni("SKU_MAN_001");
    EXPECT_FALSE(LeanPlumVariable::isBonus());
    EXPECT_EQ(LeanPlumVariable::getAdSourceJSON(), "");
    // The log holds the two toasts as well, but those were answered, so only the three calls just
    // made count.
    int unanswered = 0;
    for (const auto& c : java->calls()) unanswered += c.answered ? 0 : 1;
    EXPECT_EQ(unanswered, 3) << "the store, the bonus and the install source are missing methods";
}

}  // namespace
