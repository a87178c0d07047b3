// Optional objectives: the comparison rules, when objectives are met and stay met, and the stars
// stored in "OptObj".
#include <string>
#include <vector>

#include "GameplayFixtures.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/CounterManager.h"
#include "gameplay/ObjectiveRules.h"

using namespace gameplay_test;
using namespace CountersObjective;

namespace {

// Keeps the texts in the order told and drops no repeats, so a test sees both the order and any
// second telling. Tests clear the list before a check to see that check alone.
struct Recorder : OptionalObjectiveListener {
    std::vector<std::string> told;
    void onOptionalObjectiveDone(ConditionInfo* info) override { told.push_back(info->text); }
};

// Compare type 1 is met below the value and type 2 above it, both strictly: type 2 with value 7
// needs a counter of 8 or more.
ConditionInfo* objective(const char* text, int counter, int compare, int value) {
    auto* c = new ConditionInfo();
    c->text = text;
    c->counterId = counter;
    c->compareType = compare;
    c->value = value;
    return c;
}

// A fresh manager (as before every level) with the given objectives.
ConditionManager* freshConditions(std::initializer_list<ConditionInfo*> objectives) {
    // The counters live in a singleton of their own that is not destroyed here, so they are reset
    // separately. A new manager already holds one condition at index 0, so the given objectives
    // start at index 1, which the tests below rely on.
    ConditionManager::destroyInstance();
    CounterManager::getInstance()->initializeAllCounters();
    ConditionManager* m = ConditionManager::getInstance();
    for (ConditionInfo* c : objectives) m->addCondition(c);
    return m;
}

// The stored text has six digits for each of 100 levels: three met digits, then three kept digits.
// Level n starts at digit (n - 1) * 6.
std::string optObj() { return engine::Settings::shared().textOf("OptObj"); }

}  // namespace

TEST(ObjectiveRules, CompareTypes) {
    struct Case {
        int type, counter, value, first, last;
        bool met;
    };
    // Types 0, 1 and 2 compare the counter with the value: equal, below, above. Types 3 and 4 ask
    // for a six on the first and the last ball, types 5 and 6 for a four; the pairs 4, 6 show that
    // the wrong end does not count.
    const Case cases[] = {
        {0, 3, 3, 0, 0, true},
        {0, 2, 3, 0, 0, false},
        {1, 1, 2, 0, 0, true},
        {1, 2, 2, 0, 0, false},
        {2, 3, 2, 0, 0, true},
        {2, 2, 2, 0, 0, false},
        {3, 0, 0, 6, 0, true},
        {3, 0, 0, 4, 6, false},
        {4, 0, 0, 0, 6, true},
        {5, 0, 0, 4, 0, true},
        {6, 0, 0, 0, 4, true},
        {6, 0, 0, 4, 6, false},
        // A first ball that is an out (-1) is neither a six nor a four.
        {3, 0, 0, -1, 0, false},
        {5, 0, 0, -1, 0, false},
        // Unknown types count as met.
        {7, 0, 9, 0, 0, true},
        {-1, 0, 9, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(objectiveMet(c.type, c.counter, c.value, c.first, c.last), c.met)
            << "type " << c.type << " counter " << c.counter << " value " << c.value;
}

TEST(Objectives, MetAndUnmetAsCountersMove) {
    engine::testing::Harness h;
    Recorder board;
    ConditionManager* m = freshConditions({objective("fewer than 2 outs", OBJ_OUTS, 1, 2),
                                           objective("a chain above 7", OBJ_CHAIN_LENGTH, 2, 7),
                                           objective("a wicket bomb exploded", OBJ_WICKET_BOMBS_EXPLODED, 2, 0)});
    m->addListener(&board);
    // Adding the same listener again must not enter it twice, or it would be told of each
    // objective twice.
    m->addListener(&board);
    EXPECT_EQ(m->listeners.size(), 1u);
    CounterManager* counters = CounterManager::getInstance();

    // With all counters at 0 only the first objective holds: 0 is below 2, but 0 is above neither
    // 7 nor 0.
    m->checkAllTheTasks();
    EXPECT_EQ(board.told, (std::vector<std::string>{"fewer than 2 outs"})) << "met from the start";

    // Two outs are no longer below 2, a chain of 9 is above 7, and one exploded bomb is above 0.
    counters->incrementCounter(OBJ_OUTS);
    counters->incrementCounter(OBJ_OUTS);
    counters->updateCounter(OBJ_CHAIN_LENGTH, 9);
    counters->incrementCounter(OBJ_WICKET_BOMBS_EXPLODED);
    board.told.clear();
    m->checkAllTheTasks();
    EXPECT_EQ(board.told, (std::vector<std::string>{"a chain above 7", "a wicket bomb exploded"}));
    EXPECT_FALSE(m->conditions[1]->isDone) << "the second out unmet it";

    // A shorter chain sets the counter back; the chain objective stays met, every check tells again.
    counters->updateCounter(OBJ_CHAIN_LENGTH, 3);
    board.told.clear();
    m->checkAllTheTasks();
    EXPECT_EQ(board.told, (std::vector<std::string>{"a chain above 7", "a wicket bomb exploded"}));
    EXPECT_EQ(counters->getCounterValue(OBJ_BLOCKERS_DESTROYED), 0) << "never set reads 0";
    // The manager was given a pointer to the local board, so it is destroyed before the test
    // returns.
    ConditionManager::destroyInstance();
}

TEST(Objectives, OptObjStartsAsZerosAndCountsStars) {
    engine::testing::Harness h;
    ConditionManager* m = freshConditions({});
    EXPECT_EQ(optObj(), std::string(600, '0'));
    m->loadTasks(7);
    ASSERT_EQ(m->taskStatus.size(), 3u);
    for (const TaskStatus& t : m->taskStatus) EXPECT_TRUE(t.isDone == 0 && t.isKept == 0);

    // Level 1 gets met digits 1, 0, 1 and kept digits 1, 1, 0, so the three slots cover both, kept
    // only and met only.
    engine::Settings::shared().setText("OptObj", "101110" + std::string(594, '0'));
    m->loadTasks(1);
    EXPECT_EQ(m->taskStatus[0].isDone, 1);
    EXPECT_EQ(m->taskStatus[0].isKept, 1);
    EXPECT_EQ(m->taskStatus[1].isDone, 0);
    EXPECT_EQ(m->taskStatus[1].isKept, 1);
    EXPECT_EQ(m->taskStatus[2].isDone, 1);
    EXPECT_EQ(m->taskStatus[2].isKept, 0);
    // A slot counts once if either of its digits is 1, which gives 3 here and not the 4 ones
    // stored.
    EXPECT_EQ(m->getTotalStarsUnlockedTillLevel(1), 3);
    EXPECT_EQ(m->getTotalStarsUnlockedTillArea(1), 2);
    ConditionManager::destroyInstance();
}

TEST(Objectives, SavingRewritesMetDigitsAndOnlyGainsKeptStars) {
    engine::testing::Harness h;
    ConditionManager* m = freshConditions({objective("a", OBJ_SIXES, 2, 0), objective("b", OBJ_FOURS, 2, 0)});
    // The flags are set by hand, so no counters or checks are involved. Level 3 starts at digit
    // 12, and conditions 0 and 2 give the met digits 1, 0, 1.
    m->conditions[0]->isDone = true;
    m->conditions[2]->isDone = true;
    m->saveTasks(3);
    EXPECT_EQ(optObj().substr(12, 6), "101000");
    // The next win rewrites the met digits, also to 0.
    m->conditions[2]->isDone = false;
    m->saveTasks(3);
    EXPECT_EQ(optObj().substr(12, 6), "100000");

    // The form with a slot and a flag writes a kept digit: slot 0 is the fourth digit of the
    // level, and the met digits stay as they were.
    m->conditions[0]->isKept = true;
    m->saveTasks(3, 0, true);
    m->saveTasks(3, 1, true);   // not kept: writes nothing
    m->saveTasks(3, 2, false);  // no flag: writes nothing
    EXPECT_EQ(optObj().substr(12, 6), "100100");
    // A kept star is never taken back.
    m->conditions[0]->isKept = false;
    m->saveTasks(3, 0, true);
    EXPECT_EQ(optObj().substr(12, 6), "100100");
    EXPECT_EQ(optObj().size(), 600u);
    ConditionManager::destroyInstance();
}

TEST(Objectives, OptObjIsBoundsChecked) {
    engine::testing::Harness h;
    // A level with one optional objective: the missing one saves 0.
    ConditionManager* m = freshConditions({objective("a", OBJ_SIXES, 2, 0)});
    // Only indexes 0 and 1 exist here. Level 100 is the last one, at digits 594 to 599, so a write
    // too far would lengthen the text.
    m->conditions[0]->isDone = m->conditions[1]->isDone = true;
    m->saveTasks(100);
    EXPECT_EQ(optObj().substr(594), "110000");
    m->conditions[1]->isKept = true;
    // Slot 2 has no condition behind it, so the call must neither read past the list nor write a
    // digit.
    m->saveTasks(100, 2, true);
    EXPECT_EQ(optObj().substr(594), "110000");

    // Levels outside 1..100 read 0 and write nothing.
    std::string before = optObj();
    // By the same arithmetic level 101 would start at digit 600 and level 0 at digit -6, both
    // outside the text.
    m->saveTasks(101);
    m->saveTasks(0, 1, true);
    EXPECT_EQ(optObj(), before);
    m->loadTasks(101);
    for (const TaskStatus& t : m->taskStatus) EXPECT_TRUE(t.isDone == 0 && t.isKept == 0);

    // A stored string shorter than 600 digits reads 0 past its end and is padded when written.
    engine::Settings::shared().setText("OptObj", "111111111");
    m->loadTasks(2);
    EXPECT_EQ(m->taskStatus[2].isDone, 1) << "digit 8, the last one stored";
    EXPECT_EQ(m->taskStatus[0].isKept, 0) << "digit 9, past the end";
    // Level 1 has all six digits set and gives 3; level 2 has only its three met digits and gives
    // 3; the levels past the stored end give 0.
    EXPECT_EQ(m->getTotalStarsUnlockedTillLevel(100), 3 + 3);
    m->saveTasks(50);
    EXPECT_EQ(optObj().size(), 600u);
    EXPECT_EQ(optObj().substr(0, 9), "111111111");
    // Level 50 starts at digit 294. Condition 1 still has isKept set, yet the kept digits stay 0,
    // because the save without a slot writes met digits only.
    EXPECT_EQ(optObj().substr(294, 6), "110000");

    // Non-digits read 0.
    EXPECT_EQ(optObjDigit("1x1", 1, 1), 0);
    EXPECT_EQ(optObjDigit("1x1", 1, 2), 1);
    // A level's digits have indexes 0 to 5, so index 6 belongs to no slot of level 1; it is also
    // just past the end of this text.
    EXPECT_EQ(optObjDigit("111111", 1, 6), 0);
    ConditionManager::destroyInstance();
}
