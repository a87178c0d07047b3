// The daily reward over the five days of the Java side's bonus clock, hosted as the hub hosts it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "EconomyFixture.h"
#include "economy/DailyReward.h"
#include "engine/Settings.h"
#include "gameplay/GameSharedData.h"

using namespace economy_test;

namespace {

class DailyRewardFlow : public ::testing::Test {
protected:
    // The inventory is static and so outlives a test. The saved file goes too, so that
    // savedCount() can only read what this test has written; a file that is not there is no
    // problem, as the result of remove is ignored.
    void SetUp() override {
        resetInventory();
        std::remove(Inventory::filePath().c_str());
    }
    void TearDown() override { resetInventory(); }

    // What the hub does when it is built: load, add, first check, status, counter, "Normal";
    // then it slides the reward in when one waits (or shows the welcome instead).
    DailyReward* build(bool welcomeInstead = false) {
        DailyReward* r = DailyReward::loadDailyReward();
        EXPECT_NE(r, nullptr);
        if (!r) return nullptr;
        hub.hub->add(r);
        r->processDailyReward();
        // Read before "In" is played further down, because that sets isShown as well and would
        // hide whether the first check had already shown the reward.
        shownByFirstCheck = r->isShown;
        r->setDailyBonusBasedOnState();
        r->startCounterUpdateScheduler();
        r->playAnimation("Normal");
        if (!welcomeInstead && !r->isRewardCollected) {
            r->playAnimation("In");
            hub.hub->disableMenu();
        }
        return r;
    }
    // The hub's daily-reward button.
    void hubButton(DailyReward* r) {
        if (!r->isRewardCollected) {
            r->playAnimation("In");
            hub.hub->disableMenu();
        }
    }
    // Which state each day shows: N normal, C completed, A active, X next.
    static std::string days(DailyReward* r) {
        std::string out;
        for (int d = 1; d <= 5; ++d) {
            int shown = 0;
            char state = '?';
            const char letters[] = {'N', 'C', 'A', 'X'};
            for (int s = 0; s < 4; ++s)
                if (r->dayNode(d, s)->visible()) {
                    ++shown;
                    state = letters[s];
                }
            out += shown == 1 ? state : '!';
        }
        return out;
    }
    // Reads the count back from the file and not from memory. A missing file gives no bytes, so it
    // ends in 0xFFFFFFFF just as one of the wrong size does, and no expected quantity equals that.
    uint32_t savedCount(int item) const {
        std::ifstream in(Inventory::filePath(), std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
        if (bytes.size() != Inventory::kFileSize) return 0xFFFFFFFF;
        // One byte comes before the counts, then four bytes per item with the lowest first: item 3
        // starts at byte 13. Each byte is widened to unsigned before its shift, so a high top byte
        // cannot overflow an int.
        const unsigned char* p = &bytes[1 + 4 * item];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    // Members are built in this order: the harness first, since both others take it, then the Java
    // answers, so that they are in place before the hub's scene runs its first frame.
    engine::testing::Harness h;
    JavaSide java{h.java()};
    HubScene hub{h};
    bool shownByFirstCheck = false;
};

}  // namespace

TEST_F(DailyRewardFlow, LoadBindsEveryMemberAndScales) {
    engine::Ref<DailyReward> r(DailyReward::loadDailyReward());
    ASSERT_TRUE(r);
    EXPECT_TRUE(h.alerts().empty());
    const float scale = GameSharedData::getSharedInstance()->designScale;
    EXPECT_FLOAT_EQ(r->dailyRewardNode->scale(), scale);
    EXPECT_FLOAT_EQ(r->colorLayer->scale(), scale);
    for (const char* name : {"Normal", "In", "Out", "Idle", "Gift_In"}) EXPECT_TRUE(r->animationManager->has(name));
}

TEST_F(DailyRewardFlow, FiveDaysOfWaitingCollectingAndTheNextDay) {
    // `waiting` and `collected` are days() texts before and right after collecting. `lives` is the
    // fixed number of lives a day gives; 0 marks a day with a drawn gift.
    struct Day {
        int day;
        const char* waiting;
        const char* collected;
        int lives;
    };
    const Day table[] = {
        {1, "ANNNN", "CXNNN", 0}, {2, "CANNN", "CCXNN", 1}, {3, "CCANN", "CCCXN", 0},
        {4, "CCCAN", "CCCCX", 2}, {5, "CCCCA", "NNNNN", 0},
    };
    java.day = 1;
    // No reward waits yet at this point. The loop sets `waits`, and the second it then advances
    // lets the running check find the reward.
    DailyReward* r = build();
    ASSERT_NE(r, nullptr);
    for (const Day& d : table) {
        SCOPED_TRACE("day " + std::to_string(d.day));
        java.waits = true;
        // Nothing here sets the day: collecting in the pass before must have called "resetTimer",
        // which moves it on by day % 5 + 1, so 4 becomes 5 and 5 becomes 1.
        ASSERT_EQ(java.day, d.day);
        h.advance(1.0);
        EXPECT_EQ(days(r), d.waiting);
        EXPECT_EQ(r->isRewardCollected, 0);
        EXPECT_TRUE(r->nextRewardAvailable->visible());
        EXPECT_FALSE(r->nextRewardIn->visible());
        EXPECT_TRUE(r->collectMenu->enabled());
        hubButton(r);
        EXPECT_TRUE(r->isShown);
        h.advance(0.5);

        // Cleared in each pass, so the count read after collecting is this day's gift alone.
        for (int i = 1; i <= 12; ++i) Inventory::ItemCounts[i] = 0;
        const int livesBefore = java.lives;
        // The same seed is set twice: once to learn the number the gift will be drawn from, once
        // so that collecting draws it again. This holds only while the gift's roll is the first
        // lrand48() call after the press.
        srand48(d.day * 11);
        const long roll = lrand48() % 100;
        srand48(d.day * 11);
        ASSERT_TRUE(h.press("playButtonClicked"));
        // Day 1 gives 1, day 3 gives 2 and day 5 gives 3. Days 2 and 4 don't use it; their number
        // comes from the table.
        const int quantity = (d.day + 1) / 2;
        if (d.lives) {
            EXPECT_EQ(java.lives - livesBefore, d.lives);
            EXPECT_TRUE(r->ticketSprite->visible());
            EXPECT_FALSE(r->cardSprite->visible());
            EXPECT_EQ(r->qtyText->text(), std::to_string(d.lives));
        } else {
            EXPECT_EQ(r->qtyText->text(), std::to_string(quantity));
            const int item = r->giftItem;
            // Rolls 0 to 7 out of 0 to 99 give tickets, which are added to the lives on the Java
            // side; a higher roll gives a card, counted in the inventory.
            if (roll <= 7) {
                EXPECT_EQ(item, Inventory::ITEM_TICKETS);
            } else {
                EXPECT_NE(item, Inventory::ITEM_TICKETS);
            }
            if (item == Inventory::ITEM_TICKETS) {
                EXPECT_EQ(java.lives - livesBefore, quantity);
                EXPECT_TRUE(r->ticketSprite->visible());
            } else {
                EXPECT_EQ(Inventory::getItemCount(Inventory::Items(item)), quantity);
                EXPECT_EQ(savedCount(item), uint32_t(quantity)) << "saved with the collection";
                EXPECT_TRUE(r->cardSprite->visible());
                EXPECT_FALSE(r->ticketSprite->visible());
            }
        }
        EXPECT_EQ(r->animationManager->running(), "Gift_In");
        EXPECT_EQ(days(r), d.collected);
        EXPECT_EQ(r->isRewardCollected, 1);
        EXPECT_FALSE(r->nextRewardAvailable->visible());
        EXPECT_TRUE(r->nextRewardIn->visible());
        const auto counters = java.counters("event_log");
        ASSERT_FALSE(counters.empty());
        EXPECT_EQ(counters.back()[2], "DailyBonusCollectedAtDay " + std::to_string(d.day));

        // A second press gives nothing more.
        const int livesAfter = java.lives;
        std::vector<uint32_t> counts(Inventory::ItemCounts, Inventory::ItemCounts + Inventory::kSlots);
        // Calling the handler directly goes past the menu, so it is the handler itself that must
        // refuse a reward already collected.
        r->collectButtonClicked(nullptr);
        EXPECT_EQ(java.lives, livesAfter);
        EXPECT_EQ(std::vector<uint32_t>(Inventory::ItemCounts, Inventory::ItemCounts + Inventory::kSlots), counts);
        EXPECT_EQ(java.counters("event_log").size(), counters.size());

        h.advance(1.0);
        // The next check reads the Java side's next day: after day 5 the cycle starts with day 1 next.
        EXPECT_EQ(days(r), d.day == 5 ? "XNNNN" : d.collected) << "the next check";
        ASSERT_TRUE(h.press("closeButtonClicked"));
        EXPECT_FALSE(r->isShown);
        EXPECT_TRUE(hub.hub->menusEnabled);
        h.advance(0.5);
    }
    // One restart for each day: the repeated collect in each pass must not have sent another.
    EXPECT_EQ(java.argsOf("resetTimer").size(), 5u);
}

TEST_F(DailyRewardFlow, TheCountdownAndTheHubsLives) {
    // 3725000 ms are 3725 s: 1 hour, 2 minutes and 5 seconds, shown without leading zeros.
    java.millisToNext = 3725000;
    java.lives = 4;
    DailyReward* r = build();
    ASSERT_NE(r, nullptr);
    h.advance(1.0);
    EXPECT_EQ(r->timeText->text(), "1 : 2 : 5");
    ASSERT_FALSE(hub.hub->ticketCounts.empty());
    EXPECT_EQ(hub.hub->ticketCounts.back(), 4);
    java.millisToNext = 59000;
    java.lives = 7;
    h.advance(1.0);
    EXPECT_EQ(r->timeText->text(), "0 : 0 : 59");
    EXPECT_EQ(hub.hub->ticketCounts.back(), 7);
    EXPECT_EQ(days(r), "XNNNN") << "day 1 next: nothing collected yet";
    // A time below zero shows none; one beyond an int stops at its top.
    java.millisToNext = -5000;
    h.advance(1.0);
    EXPECT_EQ(r->timeText->text(), "0 : 0 : 0");
    // The time is capped at 2147483647 ms, or 2147483 whole seconds: 596 hours take 2145600, and
    // the 1883 left are 31 minutes and 23 seconds.
    java.millisToNext = 3000000000LL;
    h.advance(1.0);
    EXPECT_EQ(r->timeText->text(), "596 : 31 : 23");
}

TEST_F(DailyRewardFlow, AWaitingRewardSlidesInOnceAndTheHubButtonFollowsIt) {
    java.waits = true;
    java.day = 1;
    DailyReward* r = build();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(shownByFirstCheck) << "the hub slides it in, the first check does not as well";
    EXPECT_TRUE(r->isShown);
    EXPECT_TRUE(hub.hub->called("bonusActive"));
    EXPECT_FALSE(hub.hub->menusEnabled);
    EXPECT_EQ(r->animationManager->running(), "In");
    // Half-way through the slide the hub's button is pressed: the slide goes on, not again.
    h.step(10);
    // The slide moves down, with y shrinking. A restart would put the node back at the top, so a
    // smaller y one frame later shows that the first slide is still running.
    const engine::Point halfWay = r->dailyRewardNode->position();
    hubButton(r);
    h.step(1);
    EXPECT_LT(r->dailyRewardNode->position().y, halfWay.y) << "\"In\" was not started a second time";

    // Closed without collecting: the checks never slide it in again, the hub's button still opens it.
    h.advance(1.0);
    ASSERT_TRUE(h.press("closeButtonClicked"));
    h.advance(3.0);
    EXPECT_FALSE(r->isShown);
    EXPECT_EQ(r->isRewardCollected, 0);
    EXPECT_EQ(days(r), "ANNNN");
    hubButton(r);
    EXPECT_TRUE(r->isShown);
    h.advance(1.0);

    // Collected, while the Java side goes on reporting the same day (its timer restart lost):
    // the reward is not offered again.
    java.resetWorks = false;
    ASSERT_TRUE(h.press("playButtonClicked"));
    h.advance(2.0);
    EXPECT_EQ(r->isRewardCollected, 1);
    EXPECT_FALSE(r->collectMenu->enabled());
    r->closeActionHandling();
    h.advance(1.0);
    hubButton(r);
    EXPECT_FALSE(r->isShown) << "the hub's button offers nothing once collected";
    // The next day's reward is offered and slides in by itself.
    java.day = 2;
    h.advance(1.0);
    EXPECT_EQ(r->isRewardCollected, 0);
    EXPECT_TRUE(r->isShown);
    EXPECT_EQ(days(r), "CANNN");
}

TEST_F(DailyRewardFlow, CollectAndClosePlayNoSound) {
    java.waits = true;
    java.day = 1;
    DailyReward* r = build();
    ASSERT_NE(r, nullptr);
    h.advance(1.0);
    // Drops the sounds of loading and sliding in, so that only those of collecting and closing are
    // looked at.
    h.sound()->clear();
    ASSERT_TRUE(h.press("playButtonClicked"));
    h.advance(1.0);
    ASSERT_EQ(r->isRewardCollected, 1);
    ASSERT_TRUE(h.press("closeButtonClicked"));
    h.advance(1.0);
    EXPECT_FALSE(r->isShown);
    for (const auto& e : h.sound()->events()) EXPECT_NE(e.what, "playEffect") << e.file;
}

TEST_F(DailyRewardFlow, WithTheWelcomeInsteadTheRewardStaysDownOnThisBuild) {
    java.waits = true;
    DailyReward* r = build(true);
    ASSERT_NE(r, nullptr);
    // Long enough for several checks, none of which may make up for the slide that build(true)
    // left out.
    h.advance(3.0);
    EXPECT_FALSE(r->isShown);
    EXPECT_EQ(r->isRewardCollected, 0) << "the hub's button still offers it";
    hubButton(r);
    EXPECT_TRUE(r->isShown);
}

TEST_F(DailyRewardFlow, DaysOfLivesShowTheTicketAndOtherDaysNothing) {
    DailyReward* r = build();
    ASSERT_NE(r, nullptr);
    for (int day : {2, 4}) {
        const int before = java.lives;
        // Called directly, without a waiting reward. Day 2 gives 2 / 2 = 1 life and day 4 gives 2,
        // the same as in the five-day table.
        r->provideGiftBasedOnIndex(day);
        EXPECT_EQ(java.lives - before, day / 2);
        EXPECT_TRUE(r->ticketSprite->visible());
        EXPECT_EQ(r->qtyText->text(), std::to_string(day / 2));
    }
    const int before = java.lives;
    // 0 and 6 lie just outside the five days: no lives are given and the refusal is logged.
    r->provideGiftBasedOnIndex(0);
    r->provideGiftBasedOnIndex(6);
    EXPECT_EQ(java.lives, before);
    EXPECT_TRUE(h.logged("Not possible"));
}

TEST_F(DailyRewardFlow, Screenshot) {
    java.waits = true;
    java.day = 3;
    DailyReward* r = build();
    ASSERT_NE(r, nullptr);
    h.advance(1.0);
    const engine::Pixels px = h.draw();
    // Day 3's active face sits in its slot; the shade covers the corner.
    const engine::Rect day3 = r->day3Active->worldBoundingBox();
    // Taken a fifth of the way in from the left at mid-height. Grey has red and blue nearly equal,
    // so the gap of 60 between them tells gold from a bright grey.
    const engine::Color4 c = px.atScene({day3.minX() + day3.size.width * 0.2f, day3.minY() + day3.size.height * 0.5f});
    EXPECT_GT(int(c.r), 180) << "the gold button of the waiting day";
    EXPECT_GT(int(c.r) - int(c.b), 60) << "gold, not the grey of a day to come";
    const engine::Color4 corner = px.atScene({5, 5});
    EXPECT_LT(int(corner.r) + corner.g + corner.b, 200);
    h.screenshot("daily_reward.png");
}
