// The challenge level lists as shipped: easy is the one gentle level, and every level of a harder
// list asks more of the batter than every level of the easier one: more runs for each ball, no
// more wickets to lose and no fewer colours on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../gameplay/GameplayFixtures.h"
#include "engine/Data.h"
#include "engine/testing/Harness.h"

namespace {

struct Asks {
    double runsPerBall;
    int wickets;
    int colours;
};

std::vector<Asks> asksOf(const char* file) {
    std::vector<Asks> out;
    engine::Dict* list = gameplay_test::shipped(file);
    if (!list) return out;
    for (const std::string& key : list->keys()) {
        engine::Dict* level = list->dict(key);
        if (!level) continue;
        const engine::List* colours = level->list("ColorProbabilities");
        out.push_back({double(level->intOf("RunsToScore")) / std::max(1, level->intOf("Balls")),
                       level->intOf("Wickets"), colours ? int(colours->count()) : 0});
    }
    return out;
}

}  // namespace

TEST(ChallengeLevels, EachHarderListAsksMoreThanTheEasierOne) {
    engine::testing::Harness h;
    const std::vector<Asks> easy = asksOf("LevelData/Challenge/PVPEasy.plist");
    const std::vector<Asks> medium = asksOf("LevelData/Challenge/PVPMedium.plist");
    const std::vector<Asks> hard = asksOf("LevelData/Challenge/PVPHard.plist");
    ASSERT_EQ(easy.size(), 1u);
    ASSERT_EQ(medium.size(), 10u);
    ASSERT_EQ(hard.size(), 10u);
    // The easy level is won at a run a ball.
    EXPECT_LE(easy[0].runsPerBall, 1.0);
    struct Pair {
        const char* what;
        const std::vector<Asks>& easier;
        const std::vector<Asks>& harder;
    };
    for (const Pair& p : {Pair{"easy < medium", easy, medium}, Pair{"medium < hard", medium, hard}}) {
        SCOPED_TRACE(p.what);
        for (const Asks& a : p.easier)
            for (const Asks& b : p.harder) {
                EXPECT_LT(a.runsPerBall, b.runsPerBall);
                EXPECT_GE(a.wickets, b.wickets);
                EXPECT_LE(a.colours, b.colours);
            }
    }
}
