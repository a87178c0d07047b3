// The progress rule of a won level, case by case: every input spelled out, every stored value
// the map reads spelled out.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gameplay/ProgressRules.h"

namespace {

// One row of the table: the input and the outcome expected for it. An empty optional means the
// outcome must leave that value unset, which the comparison tells apart from a stored false or 0.
struct Case {
    const char* name;
    ProgressInput in;
    ProgressStep step;
    int progress;
    // Three answers are possible: a mid-area win of the progress level leaves it empty, an older
    // level won expects false, and a win that reaches the edge expects true.
    std::optional<bool> atEdge;
    std::optional<int> edgeCounter;
    std::optional<int> preGame;
    bool lastLevelPlayed;
    bool hidePreGame;
    bool countUnlock;
};

// Builds the input from positional arguments, so a row fits on one line. `won` and `progress` are
// neighbouring ints and swapping them still compiles: (3, 15, ...) is an older level won while
// progress stands at 15. A `need` of std::nullopt means no star count is known for the area.
ProgressInput input(int won, int progress, bool atEdge, int stars, std::optional<int> need, int total, bool last) {
    ProgressInput in;
    in.won = won;
    in.progress = progress;
    in.atEdge = atEdge;
    in.stars = stars;
    in.starsToUnlock = need;
    in.totalLevels = total;
    in.progressIsLastOfArea = last;
    return in;
}

// clang-format off
const Case kCases[] = {
    // name; won L, progress P, edge, stars S, need U, total T, P last of its area;
    // step, new P, edge, edge counter, pre-game level, last level played, no pop-up, counted
    {"progress level mid-area", input(5, 5, false, 9, 20, 50, false),
     ProgressStep::NextLevel, 6, {}, {}, 6, false, false, false},
    {"first level of the game", input(1, 1, false, 1, 20, 50, false),
     ProgressStep::NextLevel, 2, {}, {}, 2, false, false, false},
    {"older level mid-area with stars to spare", input(3, 7, false, 40, 20, 50, false),
     ProgressStep::OlderLevelWon, 7, false, {}, {}, false, false, false},
    {"older level mid-area without the stars", input(3, 7, false, 10, 20, 50, false),
     ProgressStep::OlderLevelWon, 7, false, {}, {}, false, false, false},
    {"older level at the edge, stars passed", input(3, 15, false, 21, 20, 50, true),
     ProgressStep::AreaUnlock, 16, true, 15, 16, false, true, true},
    {"older level at the edge, exactly the stars", input(3, 15, false, 20, 20, 50, true),
     ProgressStep::OlderLevelWon, 15, false, {}, {}, false, false, false},
    {"last level of the area, exactly the stars", input(15, 15, false, 20, 20, 50, true),
     ProgressStep::StarsShort, 15, true, 15, {}, false, true, false},
    {"last level of the area, one star more", input(15, 15, false, 21, 20, 50, true),
     ProgressStep::AreaUnlock, 16, true, 15, 16, false, true, true},
    {"last level of the area, no stars known for it", input(15, 15, false, 45, std::nullopt, 50, true),
     ProgressStep::StarsShort, 15, true, 15, {}, false, true, false},
    {"last level of the game", input(50, 50, false, 150, 100, 50, true),
     ProgressStep::LastLevelOfGame, 50, true, {}, {}, true, false, false},
    {"older level after the last level of the game", input(12, 50, false, 150, 100, 50, true),
     ProgressStep::OlderLevelWon, 50, false, {}, {}, false, false, false},
    {"replay after an edge the map has not shown", input(15, 15, true, 21, 20, 50, true),
     ProgressStep::ReplayAfterEdge, 15, {}, {}, {}, false, false, false},
    {"older level replayed after an edge the map has not shown", input(4, 16, true, 30, 20, 50, false),
     ProgressStep::ReplayAfterEdge, 16, {}, {}, {}, false, false, false},
};
// clang-format on

}  // namespace

// The EXPECT macros don't stop the loop, so one run reports each failing row, and the trace adds
// the row's name to the message.
TEST(ProgressRulesTest, EveryCaseStoresWhatTheMapReads) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ProgressOutcome o = applyProgressRule(c.in);
        // Compared as ints so that a failure prints plain numbers for the step.
        EXPECT_EQ(int(o.step), int(c.step));
        EXPECT_EQ(o.progress, c.progress);
        EXPECT_EQ(o.atEdge, c.atEdge);
        EXPECT_EQ(o.edgeCounter, c.edgeCounter);
        EXPECT_EQ(o.preGameScreenToOpen, c.preGame);
        EXPECT_EQ(o.lastLevelPlayed, c.lastLevelPlayed);
        EXPECT_EQ(o.hidePreGameScreen, c.hidePreGame);
        EXPECT_EQ(o.countAreaUnlock, c.countUnlock);
        // The progress moves by one level at most and never back.
        EXPECT_GE(o.progress, c.in.progress);
        // With the lower bound above, this leaves two results for progress 15: 16 when the area
        // opens with 21 stars against 20, or 15 when the stars fall short.
        EXPECT_LE(o.progress, c.in.progress + 1);
    }
}

// The comparison is strict: 20 stars against a need of 20 keep the area shut and 21 open it. An
// unknown need keeps it shut even with 99 stars.
TEST(ProgressRulesTest, StarsOpenAnAreaOnlyAboveItsNeed) {
    EXPECT_FALSE(starsOpenArea(20, 20));
    EXPECT_TRUE(starsOpenArea(21, 20));
    // A need of 0 is no free pass, since 0 is not above 0; the first star opens the area.
    EXPECT_FALSE(starsOpenArea(0, 0));
    EXPECT_TRUE(starsOpenArea(1, 0));
    EXPECT_FALSE(starsOpenArea(99, std::nullopt));
}
