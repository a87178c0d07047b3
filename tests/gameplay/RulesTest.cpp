// The pure rules of a ball and of the innings, as tables.
#include <gtest/gtest.h>

#include <utility>

#include "gameplay/BallRules.h"
#include "gameplay/CountersObjective.h"
#include "gameplay/DesignScale.h"
#include "gameplay/InningsRules.h"
#include "gameplay/StreakRules.h"
#include "platform/Analytics.h"

using namespace CountersObjective;

TEST(DesignScale, FiveWindows) {
    struct Case {
        float w, h, maxScale, designScale;
    };
    const Case cases[] = {
        {320, 480, 1.0f, 1.0f},     {768, 1024, 2.4f, 1024.0f / 480.0f}, {720, 1280, 1280.0f / 480.0f, 2.25f},
        {240, 320, 1.0f, 1.0f},      // both below 1: both become 1
        {300, 600, 1.25f, 0.9375f},  // only the smaller below 1: it stays
    };
    for (const Case& c : cases) {
        DesignScale s = designScaleFor({c.w, c.h});
        EXPECT_FLOAT_EQ(s.maxScale, c.maxScale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.designScale, c.designScale) << c.w << "x" << c.h;
    }
    // The board cell and the stadium follow the smaller factor.
    EXPECT_NEAR(40 * designScaleFor({768, 1024}).designScale, 85.333f, 0.001f);
    EXPECT_NEAR(640 * designScaleFor({768, 1024}).designScale, 1365.333f, 0.001f);
    EXPECT_FLOAT_EQ(40 * designScaleFor({300, 600}).designScale, 37.5f);
}

TEST(BallRules, PercentagesAtBucketBoundariesInSinglePrecision) {
    // The shipped buckets.
    const std::vector<Bucket> buckets = {{-100, -25}, {-25, 0}, {0, 25}, {25, 50}, {50, 100}, {100, 10000}};
    struct Case {
        int length, power;
        float x;
        int bucket;
    };
    const Case cases[] = {
        {6, 4, 50.0f, 4},  // Min is inclusive ...
        {9, 6, 50.0f, 4},       {5, 4, 25.0f, 3},       {3, 4, -25.0f, 1},       {3, 3, 0.0f, 2},
        {3, 5, -40.0f, 0},      {3, 6, -50.0f, 0},      {8, 4, 100.0f, 5},  // ... Max is not
        {4, 3, 33.3333359f, 3}, {7, 6, 16.6666679f, 2}, {64, 3, 2033.33337f, 5},
    };
    for (const Case& c : cases) {
        float x = ballPercentage(c.length, c.power);
        EXPECT_EQ(x, c.x) << c.length << " vs " << c.power;
        EXPECT_EQ(findBucket(buckets, x), c.bucket) << c.length << " vs " << c.power;
    }
    // A single bucket [0, 50) does not take 50.
    EXPECT_EQ(findBucket({{0, 50}}, ballPercentage(6, 4)), -1);
    EXPECT_EQ(findBucket({{0, 50}, {50, 100}}, ballPercentage(6, 4)), 1);
}

TEST(BallRules, BowlingPowerFromADraw) {
    EXPECT_EQ(bowlingPowerFromDraw(3, 6, 0), 3);
    EXPECT_EQ(bowlingPowerFromDraw(3, 6, 7), 6);
    EXPECT_EQ(bowlingPowerFromDraw(3, 6, 2147483647L), 3 + 2147483647L % 4);
    EXPECT_EQ(bowlingPowerFromDraw(5, 5, 12345), 5);
    EXPECT_EQ(bowlingPowerFromDraw(5, 4, 12345), 5) << "a broken range does not divide by zero";
}

TEST(InningsRules, RunsToWin) {
    EXPECT_EQ(runsToWinFor(20, 20), 1);
    EXPECT_EQ(runsToWinFor(0, 20), 21);
    EXPECT_EQ(runsToWinFor(21, 20), 0);
}

TEST(InningsRules, WinAndLossPerMode) {
    using E = InningsEnd;
    struct Case {
        bool challenge;
        int mode, runs, target, wickets, balls;
        E end;
    };
    const Case cases[] = {
        // Normal level: play to the target.
        {false, 0, 20, 20, 2, 0, E::Lost},  // runs = target after the last ball
        {false, 0, 21, 20, 2, 0, E::Won},
        {false, 0, 21, 20, 2, 5, E::Won},    // balls left or not
        {false, 0, 10, 20, 0, 5, E::Lost},   // the last wicket
        {false, 0, 10, 20, -1, 5, E::Lost},  // an out that takes more wickets than are left
        {false, 0, 10, 20, 1, 5, E::Continues},
        // Answering a challenge plays to the challenger's target.
        {true, 3, 21, 20, 1, 3, E::Won},
        {true, 3, 20, 20, 1, 0, E::Lost},
        {true, 3, 5, 20, -2, 3, E::Lost},
        // Setting a score: runs never win.
        {true, 0, 500, 20, 2, 3, E::ContinuesWithoutLabel},
        {true, 0, 500, 20, 2, 0, E::Lost},
        {true, 4, 3, 20, 0, 3, E::Lost},
        {true, 1, 3, 20, -1, 3, E::Lost},
        {true, 2, 3, 20, 1, 1, E::ContinuesWithoutLabel},
        // Any other mode has no end check.
        {true, 5, 500, 20, 0, 0, E::NotChecked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inningsEndAfterBall(c.challenge, c.mode, c.runs, c.target, c.wickets, c.balls), c.end)
            << "mode " << c.mode << " runs " << c.runs << " wickets " << c.wickets << " balls " << c.balls;
    // After a wicket bomb the rule of the mode holds, as after a ball: the target in a level
    // and in mode 3, ...
    for (const auto& [challenge, mode] : {std::pair{false, 0}, std::pair{true, 3}}) {
        EXPECT_EQ(inningsEndAfterWicketBomb(challenge, mode, 3, 20, 0, 4), E::Lost);
        EXPECT_EQ(inningsEndAfterWicketBomb(challenge, mode, 3, 20, -1, 4), E::Lost);
        EXPECT_EQ(inningsEndAfterWicketBomb(challenge, mode, 20, 20, 1, 0), E::Lost);
        EXPECT_EQ(inningsEndAfterWicketBomb(challenge, mode, 21, 20, 1, 0), E::Won);
        EXPECT_EQ(inningsEndAfterWicketBomb(challenge, mode, 3, 20, 1, 4), E::Continues);
    }
    // ... while a mode that sets a score ends only with the balls or the wickets.
    for (int mode : {0, 1, 2, 4}) {
        EXPECT_NE(inningsEndAfterWicketBomb(true, mode, 21, 20, 1, 4), E::Won) << mode;
        EXPECT_NE(inningsEndAfterWicketBomb(true, mode, 21, 20, 1, 4), E::Lost) << mode;
        EXPECT_EQ(inningsEndAfterWicketBomb(true, mode, 21, 20, 0, 4), E::Lost) << mode;
        EXPECT_EQ(inningsEndAfterWicketBomb(true, mode, 21, 20, 1, 0), E::Lost) << mode;
    }
}

TEST(InningsRules, LowBallsJokerAndShots) {
    EXPECT_TRUE(showsLowBallsColour(3));
    EXPECT_FALSE(showsLowBallsColour(4));
    EXPECT_TRUE(showsLowBallsColour(0));

    const std::vector<outComeForJoker> table = {{30, 0}, {40, 0}, {50, 0}, {60, 0}, {70, 0}, {80, 0}};
    EXPECT_EQ(jokerSixChance(table, 3), 30);
    EXPECT_EQ(jokerSixChance(table, 8), 80);
    EXPECT_EQ(jokerSixChance(table, 2), 0);
    EXPECT_FALSE(jokerSixWithoutDraw(false, 8));
    EXPECT_TRUE(jokerSixWithoutDraw(false, 9));
    EXPECT_TRUE(jokerSixWithoutDraw(true, 3));

    struct Case {
        int runs;
        bool won, joker;
        int chain;
        const char* section;
    };
    const Case cases[] = {
        {1, false, false, 3, "Std"},      {3, false, true, 5, "Std"},         {4, false, false, 3, "Latecut"},
        {6, false, false, 11, "Sixer"},   {6, false, true, 11, "Jocker_Six"}, {6, false, true, 13, "Spl6_12"},
        {6, false, false, 12, "Spl6_12"}, {-1, false, false, 3, "Bowled"},    {-1, false, true, 3, "Jocker_Out"},
        {2, true, false, 3, "Win_Shot"},  {0, false, false, 3, ""},           {5, false, false, 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(batsmanSection(c.runs, c.won, c.joker, c.chain), c.section) << c.runs << " chain " << c.chain;
}

namespace {

// The changes of one step as text, e.g. "o16=1 a23=1 check".
std::string describe(const StreakStep& s) {
    std::string out;
    for (const StreakChange& c : s.changes) {
        out += (c.kind == StreakChange::Objective ? "o" : "a") + std::to_string(c.counter) + (c.add ? "+=" : "=") +
               std::to_string(c.value) + " ";
    }
    if (s.checkObjectives) out += "check";
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

TEST(StreakRules, Table) {
    struct Case {
        int r, p;
        std::string changes;
    };
    const Case cases[] = {
        // After a dot ball (or at the first ball) a streak starts.
        {1, 0, "o17=1"},
        {2, 0, "o18=1"},
        {3, 0, "o19=1"},
        {4, 0, "o15=1 a22=1"},
        {6, 0, "o16=1 a23=1"},
        {-1, 0, "o20=1 a3=1"},
        {0, 0, ""},
        {5, 0, ""},
        // The same runs again extend it.
        {1, 1, "o17+=1 check"},
        {2, 2, "o18+=1 check"},
        {3, 3, "o19+=1 check"},
        {4, 4, "o15+=1 a22+=1 check"},
        {6, 6, "o16+=1 a23+=1 check"},
        {-1, -1, "a3+=1 check"},
        // Other runs end the streak of p and start nothing.
        {6, 4, "o15=0 a22=0"},
        {4, 6, "o16=0 a23=0"},
        {0, 1, "o17=0"},
        {6, 2, "o18=0"},
        {1, 3, "o19=0"},
        {4, -1, "o20=0 a3=0"},
        {6, 5, ""},
    };
    static_assert(OBJ_FOURS_IN_ROW == 15 && OBJ_OUTS_IN_ROW == 20, "objective numbers");
    static_assert(FOURS_IN_ROW == 22 && SIXES_IN_ROW == 23 && WICKETS_IN_ROW == 3, "analytics numbers");
    for (const Case& c : cases) EXPECT_EQ(describe(streakStep(c.r, c.p)), c.changes) << "r " << c.r << " p " << c.p;
}
