// The power-up cards' pure rules: candidate order, the shuffle's draws, the colour ranking and
// the unlock rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <vector>

#include "GameplayFixtures.h"
#include "gameplay/PowerUpRules.h"
#include "gameplay/TileType.h"

using gameplay_test::Drand48;

namespace {

// Kinds in walking order: a board row of every kind, then a second row.
const std::vector<int> kMixed = {TRED,    JOKER,    TGREEN, BLOCKER, TVOID,   WICKETBOMB, SPECIALTILE, TBLUE,
                                 RAINBOW, TIMEBOMB, TRED,   BLOCKER, TVIOLET, TVOID,      TPBLUE,      HAZARD};

// Lays the colours out in the order given, then pads with filler to the 64 cells of a board. The
// counts must total 64 or less: the subtraction is unsigned and would wrap to a huge size.
std::vector<int> kindsWithCounts(const std::vector<std::pair<int, int>>& colourCounts, int filler = BLOCKER) {
    std::vector<int> kinds;
    for (const auto& cc : colourCounts) kinds.insert(kinds.end(), size_t(cc.second), cc.first);
    kinds.insert(kinds.end(), 64 - kinds.size(), filler);
    return kinds;
}

}  // namespace

TEST(PowerUpRulesTest, CandidatesFollowTheWalkingOrderAndTheirKind) {
    // Results are indices into kMixed, in ascending order. The time bomb at 9 and the hazard at 15
    // are no colour balls, and neither are the joker, cleaner and rainbow at 1, 6 and 8.
    EXPECT_EQ(colourBallCandidates(kMixed), (std::vector<size_t>{0, 2, 7, 10, 12, 14}));
    EXPECT_EQ(kindCandidates(kMixed, BLOCKER), (std::vector<size_t>{3, 11}));
    EXPECT_EQ(kindCandidates(kMixed, WICKETBOMB), (std::vector<size_t>{5}));
    EXPECT_EQ(kindCandidates(kMixed, TVOID), (std::vector<size_t>{4, 13}));
    // A whole-colour swap never takes void cells, whatever it is asked.
    EXPECT_EQ(colourSwapCandidates(kMixed, TRED), (std::vector<size_t>{0, 10}));
    // kindCandidates does return the void cells 4 and 13 for the same kind, so the exclusion
    // belongs to the colour swap alone.
    EXPECT_TRUE(colourSwapCandidates(kMixed, TVOID).empty());
}

TEST(PowerUpRulesTest, ShuffleSwapsEachLaterElementWithOneDrawnBeforeIt) {
    // Sizes 0 and 1 cover the lists that need no draw at all.
    for (size_t size : {0u, 1u, 2u, 7u, 40u}) {
        SCOPED_TRACE("size " + std::to_string(size));
        std::vector<size_t> items(size);
        std::iota(items.begin(), items.end(), 0);
        std::vector<size_t> expected = items;
        Drand48 model(977);
        // The modulus is k + 1, so an element may also be swapped with itself. Size 7 takes six
        // draws, with moduli 2 to 7.
        for (size_t k = 1; k < size; ++k) std::swap(expected[k], expected[size_t(model.next() % long(k + 1))]);

        // The global generator gets the model's seed anew for each size, as the previous round has
        // moved it on.
        srand48(977);
        shuffleWithGameDraws(items);
        EXPECT_EQ(items, expected);
        // Exactly size - 1 draws were made: the next draw is the model's next one.
        EXPECT_EQ(lrand48(), model.next());
    }
}

TEST(PowerUpRulesTest, PickKeepsTheFirstShuffledCandidates) {
    const std::vector<size_t> candidates = {3, 8, 13, 21, 34};
    srand48(41);
    // A limit above the five candidates returns them all, in shuffled order, as the reference for
    // the shorter picks.
    const std::vector<size_t> all = pickMorphTargets(candidates, 300);
    ASSERT_EQ(all.size(), candidates.size());
    srand48(41);
    // The whole list is shuffled before it is cut, so under the same seed a limit of 2 gives the
    // first two of the full pick.
    EXPECT_EQ(pickMorphTargets(candidates, 2), (std::vector<size_t>{all[0], all[1]}));
    srand48(41);
    EXPECT_TRUE(pickMorphTargets(candidates, 0).empty());
    EXPECT_TRUE(pickMorphTargets({}, 4).empty());
}

TEST(PowerUpRulesTest, MostAndSecondMostFrequentColour) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> counts;
        int best, second;
    };
    // Ties go to the lower colour number, not to the ball met first: 7 stands before 6 on the
    // board, yet the pair is 6, 7. Without a second colour both values are -1.
    const Case cases[] = {
        {"10, 10, 5 for colours 2, 4, 6", {{2, 10}, {4, 10}, {6, 5}}, 2, 4},
        {"12 for colour 3, 9 for colour 1", {{3, 12}, {1, 9}}, 3, 1},
        {"a later, larger colour pushes the best down", {{1, 5}, {2, 9}}, 2, 1},
        {"a middle count after the best replaces the second", {{1, 8}, {2, 3}, {3, 5}}, 1, 3},
        {"a smaller later count leaves the second", {{2, 8}, {5, 6}, {7, 2}}, 2, 5},
        {"one ball of each of two colours", {{7, 1}, {6, 1}}, 6, 7},
        {"one colour only", {{5, 20}}, -1, -1},
        {"no colour balls", {}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves 39 blockers, more than either leading colour, and they must not be
        // ranked.
        const ColourPair p = mostAndSecondMostFrequentColour(kindsWithCounts(c.counts));
        EXPECT_EQ(p.best, c.best);
        EXPECT_EQ(p.second, c.second);
    }
    // Jokers, rainbows and cleaners are not colours.
    const ColourPair special = mostAndSecondMostFrequentColour(kindsWithCounts({{TBLUE, 4}}, JOKER));
    // Were the 60 jokers ranked, blue would have a partner and best would be set.
    EXPECT_EQ(special.best, -1);
}

TEST(PowerUpRulesTest, LockedCardsOpenByLevelOrByMoreStarsThanTheThreshold) {
    struct Case {
        const char* name;
        int state, level, starsNeeded, progress, stars;
        bool opens;
    };
    // The level route needs equality: progress 17 misses level 16. The star route needs strictly
    // more, so 39 passes 38. States 0 and 1 stay shut even when both routes are met.
    const Case cases[] = {
        {"locked, progress at its level, no stars", 2, 16, 38, 16, 0, true},
        {"locked, stars above the threshold", 2, 16, 38, 14, 39, true},
        {"locked, stars equal to the threshold", 2, 16, 38, 14, 38, false},
        {"locked, progress past its level", 2, 16, 38, 17, 10, false},
        {"available card at its level", 1, 16, 38, 16, 50, false},
        {"card to buy at its level", 0, 16, 38, 16, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cardUnlocksNow(c.state, c.level, c.starsNeeded, c.progress, c.stars), c.opens);
    }
}
