// The level and constant lists: what ships with the game, how broken lists are refused, which
// file and key a level comes from, and the dice and tables built from them.
#include <stdlib.h>

#include <climits>

#include <filesystem>
#include <functional>
#include <set>

#include "GameplayFixtures.h"
#include "engine/Files.h"
#include "gameplay/BallRules.h"
#include "gameplay/CardData.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/ConstantData.h"
#include "gameplay/LayoutCode.h"
#include "gameplay/LevelData.h"
#include "gameplay/TutorialRules.h"

using namespace gameplay_test;

namespace {

bool logged(const engine::testing::Harness& h, const std::string& fragment) { return h.logged(fragment); }

// A folder of "files that come with the app" made by the test; the shipped lists are copied in
// (with changes) so a broken copy can be offered as the bundled one.
struct Bundle {
    std::string root;
    // The path must end in a slash because put joins names straight onto it. Creating
    // LevelData/Challenge creates LevelData as well, so both folders exist before the first put.
    // From here on this folder is the one resource root, which is why tests using a Bundle fetch
    // the lists they copy by their full source path.
    explicit Bundle(const std::string& writable) : root(writable + "bundle/") {
        std::filesystem::create_directories(root + "LevelData/Challenge");
        engine::Files::shared().setResourceRoots({root});
    }
    // The assertion returns from put alone, not from the calling test, so after a failed write the
    // test carries on and its later checks fail too.
    void put(const std::string& name, engine::Dict* d) const {
        ASSERT_TRUE(engine::plist::writeDict(d, root + name)) << name;
    }
};

// Callers change the returned tree in place, so each case asks for it again instead of reusing one
// that an earlier case has altered.
engine::Dict* shippedConstant() { return shipped(TOLVARO_SOURCE_RESOURCES "/LevelData/Constant.plist"); }
// Gives the inner dictionary itself, so a change made through it is part of root when root is
// validated or written to disk.
engine::Dict* constantOf(engine::Dict* root) { return root->dict("Constant"); }

}  // namespace

// Walks the 50 levels in order and compares each with the one before. The target and the three
// spawn chances may stay equal from one level to the next but may not drop. The layout tile kinds
// are pooled over the whole walk, since no single level has to use them all.
TEST(ShippedLevelData, EveryLevelLoadsAndValidatesAndGrowsHarder) {
    engine::testing::Harness h;
    startClean();
    LevelManager* lm = LevelManager::getInstance();
    std::set<LayoutTile> kinds;
    // Starting from 0 means level 1 passes the first comparison with any value that isn't
    // negative.
    int lastTarget = 0, lastWicketBombChance = 0, lastJokerChance = 0, lastBlockerChance = 0;
    for (int id = 1; id <= 50; ++id) {
        load(id);
        SCOPED_TRACE("level " + std::to_string(id));
        EXPECT_EQ(lm->levelId, id);
        // The sizes are asserted rather than expected, so a malformed grid stops the test before
        // its codes are added to the pool. The outer list holds columns, and each column holds its
        // rows.
        ASSERT_EQ(lm->gridInit.size(), 8u);
        for (const auto& column : lm->gridInit) {
            ASSERT_EQ(column.size(), 8u);
            for (int code : column) kinds.insert(decodeLayoutCode(code).tile);
        }
        EXPECT_FALSE(lm->colorDice.empty());
        EXPECT_LE(lm->colorCount, 7);
        EXPECT_GE(lm->runsToScore, lastTarget);
        EXPECT_GE(lm->wicketBombChanceToSpawn, lastWicketBombChance);
        EXPECT_GE(lm->jokerChanceToSpawn, lastJokerChance);
        EXPECT_GE(lm->blockerChanceToSpawn, lastBlockerChance);
        lastTarget = lm->runsToScore;
        lastWicketBombChance = lm->wicketBombChanceToSpawn;
        lastJokerChance = lm->jokerChanceToSpawn;
        lastBlockerChance = lm->blockerChanceToSpawn;
        // Only the tutorial levels name a tutorial, each its own number.
        EXPECT_EQ(lm->isTutorialLevel, lm->checkIfTutorialLevel(id));
        if (lm->isTutorialLevel) {
            EXPECT_EQ(lm->tutorialId, id);
        }
        // Entry 0 is not one of the optional objectives, which makes three entries for two stars.
        // The objective test below starts at index 1 for the same reason.
        EXPECT_EQ(ConditionManager::getInstance()->conditions.size(), 3u) << "two optional objectives";
    }
    // Five packs go with a last level of 50, ten levels to a pack. Level 51 would need a sixth
    // pack, so the load at the end has to fail.
    EXPECT_EQ(lm->levelPackCount, 5);
    // Every kind of layout tile is used somewhere.
    for (LayoutTile t : {LayoutTile::DiceBall, LayoutTile::SpecialTile, LayoutTile::Blocker, LayoutTile::TimeBomb,
                         LayoutTile::WicketBomb, LayoutTile::Joker, LayoutTile::RainBow, LayoutTile::VisibleVoid,
                         LayoutTile::FixedBall, LayoutTile::HiddenVoid})
        EXPECT_TRUE(kinds.count(t)) << "layout tile kind " << int(t) << " unused";
    // The comparisons in the loop would also hold if the chance were 0 on all 50 levels. This
    // makes sure it rises somewhere.
    EXPECT_GT(lastWicketBombChance, 0);
    // Past the packs there is no level.
    lm->clearLevelData();
    EXPECT_FALSE(lm->loadLevelWithID(51));
}

namespace {

// What can move an objective's counter on a level: the tiles its layout holds or its turns may
// spawn, the special tiles long chains leave, the jokers of its tutorial streams, and the
// power-up cards the player can drop there (none on tutorial levels and up to level 11, where
// the power-up button is hidden; a tutorial hands over the card it teaches).
struct LevelSources {
    bool wicketBombs = false, jokers = false, specialTiles = false, blockers = false, cards = false;
    // sourcesOf folds jokerCard into jokers and cleanerCard into specialTiles. blockerCard stays
    // separate, because that card needs blockers already on the level and brings none itself.
    bool jokerCard = false, cleanerCard = false, blockerCard = false;
};

// Gathers flags from the layout first, then from the spawn chances, then from either the tutorial
// script or the card list, and last lets the cards add to the tile flags. The order of cards
// matters: a tutorial names a card by its place in the list.
LevelSources sourcesOf(const LevelManager& lm, const std::vector<CardData>& cards) {
    LevelSources s;
    for (const auto& column : lm.gridInit) {
        for (int code : column) {
            // Each flag is or-ed with its old value, so one matching cell anywhere in the grid is
            // enough and later cells can't clear it.
            const LayoutTile t = decodeLayoutCode(code).tile;
            s.wicketBombs = s.wicketBombs || t == LayoutTile::WicketBomb;
            s.jokers = s.jokers || t == LayoutTile::Joker;
            s.specialTiles = s.specialTiles || t == LayoutTile::SpecialTile;
            s.blockers = s.blockers || t == LayoutTile::Blocker;
        }
    }
    // A chance of 0 adds nothing here, but a flag already set by the layout stays set. A level
    // with no joker chance still counts as having jokers if its grid starts with one.
    s.wicketBombs = s.wicketBombs || lm.wicketBombChanceToSpawn > 0;
    s.jokers = s.jokers || lm.jokerChanceToSpawn > 0;
    s.blockers = s.blockers || lm.blockerChanceToSpawn > 0;
    s.specialTiles = s.specialTiles || lm.isSpecialTileActive;
    if (lm.isTutorialLevel) {
        // An entry such as 101 leaves the flag alone, while an entry of 9 or less marks the level
        // as having jokers.
        for (const auto& stream : lm.allStreams)
            for (int entry : stream) s.jokers = s.jokers || entry <= 9;  // turned into a joker
        for (const ActionInfo& a : lm.actionSequence) {
            // The result is the card's place in the list counted from 1, or 0 when the action
            // drags no card.
            const int item = tutorialDragItem(a.actiontype);
            // The cast turns a negative item into a huge number, so the same test skips it. With
            // 12 cards, item 12 reads index 11 and item 13 is passed over.
            if (item == 0 || size_t(item) > cards.size()) continue;
            s.cards = true;
            // Face 0 is the joker card, 2 the cleaner and 3 the blocker card. Other faces set the
            // general cards flag and nothing more.
            const int face = cards[size_t(item) - 1].CardType;
            s.jokerCard = s.jokerCard || face == 0;
            s.cleanerCard = s.cleanerCard || face == 2;
            s.blockerCard = s.blockerCard || face == 3;
        }
    } else if (lm.levelId > 11) {
        // A level up to 11 that is not a tutorial reaches neither branch, so its cards flag stays
        // false and an objective about used power-ups counts as impossible there.
        for (const CardData& c : cards) {
            // A card in state 2 counts from its unlock level onwards: with LevelToUnlock 15 it is
            // skipped on level 14 and counted on level 15. Cards in another state count whatever
            // their unlock level is.
            if (c.State == 2 && c.LevelToUnlock > lm.levelId) continue;  // still locked here
            s.cards = true;
            s.jokerCard = s.jokerCard || c.CardType == 0;
            s.cleanerCard = s.cleanerCard || c.CardType == 2;
            s.blockerCard = s.blockerCard || c.CardType == 3;
        }
    }
    // These two lines have to follow both branches, since either one can set the card flags. A
    // joker card makes jokers possible on a level whose grid and spawns have none, and a cleaner
    // card does the same for special tiles.
    s.jokers = s.jokers || s.jokerCard;
    s.specialTiles = s.specialTiles || s.cleanerCard;
    return s;
}

// Whether the counter of an objective can move on the level at all.
bool counterCanMove(int counter, const LevelSources& s) {
    using namespace CountersObjective;
    // Cases that share a source fall through to one answer. A counter below 0 or above
    // OBJ_BLOCKERS_DESTROYED reaches the default and gets false, so an objective naming an unknown
    // counter is reported as one that can't be met.
    switch (counter) {
        case OBJ_WICKET_BOMBS_DESTROYED:
        case OBJ_WICKET_BOMBS_EXPLODED: return s.wicketBombs;
        case OBJ_JOKER_BALLS:
        case OBJ_JOKERS_DESTROYED:
        case OBJ_JOKER_SIXES:
        case OBJ_JOKER_OUTS: return s.jokers;
        case OBJ_SPECIAL_TILES_CREATED:
        case OBJ_SPECIAL_TILES_EXPLODED: return s.specialTiles;
        case OBJ_POWER_UPS_USED: return s.cards;
        // only a cleaner's blast hits a blocker; the blocker card turns blockers into balls
        case OBJ_BLOCKERS_DESTROYED: return s.blockers && (s.specialTiles || s.blockerCard);
        // Answered by its own case, before the default's range check can accept it.
        case 21: return false;
        default: return counter >= 0 && counter <= OBJ_BLOCKERS_DESTROYED;  // every ball moves the rest
    }
}

}  // namespace

// A star must be earnable: an objective that needs its counter to rise (more than a value, or
// exactly a value above 0) names a counter that something on its level moves.
TEST(ShippedLevelData, EveryObjectiveCounterHasASourceOnItsLevel) {
    // Builds the card list once, then loads each level and compares its optional objectives with
    // what sourcesOf finds there. It proves that a source exists, not that the objective is easy
    // or likely to be met.
    engine::testing::Harness h;
    startClean();
    std::vector<CardData> cards;
    engine::Dict* list = shipped(TOLVARO_SOURCE_RESOURCES "/PowerUp.plist");
    ASSERT_NE(list, nullptr);
    // If the "PowerUp" list is absent the loop ends at once, and an entry that is no dictionary is
    // skipped. Both cases leave cards too short, which the count check below catches.
    for (size_t i = 0; list->list("PowerUp") && i < list->list("PowerUp")->count(); ++i)
        if (auto* entry = list->list("PowerUp")->atAs<engine::Dict>(i)) cards.push_back(CardData::fromEntry(*entry));
    // An assertion, because sourcesOf reads cards by position: one skipped entry would shift the
    // cards after it and credit a tutorial with the wrong one.
    ASSERT_EQ(cards.size(), 12u);
    LevelManager* lm = LevelManager::getInstance();
    for (int id = 1; id <= 50; ++id) {
        load(id);
        const LevelSources sources = sourcesOf(*lm, cards);
        const auto& conditions = ConditionManager::getInstance()->conditions;
        for (size_t i = 1; i < conditions.size(); ++i) {
            const ConditionInfo* c = conditions[i];
            // Compare type 2 asks for more than the value and type 0 for exactly the value.
            // "Exactly 0" asks for no rise, so it is left out, as are the other compare types.
            const bool needsARise = c->compareType == 2 || (c->compareType == 0 && c->value > 0);
            if (!needsARise) continue;
            EXPECT_TRUE(counterCanMove(c->counterId, sources))
                << "level " << id << ": \"" << c->text << "\" (counter " << c->counterId << ") can never be met";
        }
    }
    // The managers are shared instances that outlive this test, so the state is reset again for
    // whichever test runs next.
    startClean();
}

// Checks each list from two sides: the number of entries, and that each index from first to last
// loads a level with that same number. PVPMedium has to hold 20 - 11 + 1 = 10 entries, so an extra
// level outside the span fails the count even though the loop never asks for it.
TEST(ShippedLevelData, ChallengeListsHoldTheirLevels) {
    engine::testing::Harness h;
    startClean();
    struct List {
        const char* file;
        int first, last;
    };
    for (List l : {List{"LevelData/Challenge/PVPEasy.plist", 1, 1}, List{"LevelData/Challenge/PVPMedium.plist", 11, 20},
                   List{"LevelData/Challenge/PVPHard.plist", 21, 30}}) {
        EXPECT_EQ(shipped(l.file)->count(), size_t(l.last - l.first + 1)) << l.file;
        ChallengeEngine::isChallengeMode = true;
        ChallengeEngine::getInstance()->levelFile = l.file;
        for (int index = l.first; index <= l.last; ++index) {
            ChallengeEngine::levelIndex = index;
            // The 3 has no influence on the result. In challenge mode the level key comes from
            // levelIndex, so levelId has to equal index and not 3.
            load(3);
            EXPECT_EQ(LevelManager::getInstance()->levelId, index) << l.file;
            EXPECT_FALSE(LevelManager::getInstance()->isTutorialLevel);
        }
    }
    startClean();
}

// Each case makes one change to the shipped list and names a piece of the error it must cause. The
// first case changes nothing and must pass, which shows that the refusals come from the changes
// and not from the list itself.
TEST(ConstantValidation, RefusesBrokenLists) {
    engine::testing::Harness h;
    using Change = std::function<void(engine::Dict*)>;
    struct Case {
        const char* what;
        Change change;
        const char* error;
    };
    // The bucket cases rest on the chain's lead over the bowling power in percent. A chain of 3
    // against power 6 gives (3 - 6) / 6 = -50 %, below a Min of -40. At the other end a chain of
    // 33 against power 3 gives 1000 %, which a bucket ending at 1000 no longer holds. A Min of 7
    // is refused because the shipped power range ends at 6.
    const Case cases[] = {
        {"shipped list", [](engine::Dict*) {}, nullptr},
        {"no Constant", [](engine::Dict* r) { r->erase("Constant"); }, "\"Constant\" missing"},
        {"no Bucket", [](engine::Dict* r) { constantOf(r)->erase("Bucket"); }, "\"Bucket\" missing"},
        {"no BucketValues", [](engine::Dict* r) { constantOf(r)->erase("BucketValues"); }, "\"BucketValues\" missing"},
        {"no SpecialTile", [](engine::Dict* r) { constantOf(r)->erase("SpecialTile"); }, "\"SpecialTile\" missing"},
        {"no JokerPTable", [](engine::Dict* r) { constantOf(r)->erase("JokerPTable"); }, "\"JokerPTable\" missing"},
        {"power below 1", [](engine::Dict* r) { setInt(constantOf(r)->dict("BowlingPowerRange"), "Min", 0); },
         "BowlingPowerRange"},
        {"min above max", [](engine::Dict* r) { setInt(constantOf(r)->dict("BowlingPowerRange"), "Min", 7); },
         "BowlingPowerRange"},
        {"counts sum to 99",
         [](engine::Dict* r) {
             // 30 + 30 + 12 + 3 + 5 + 0 + 19 = 99, one place short of the 100 a draw can land on.
             constantOf(r)->dict("OutComes")->set("Bucket2", ints({30, 30, 12, 3, 5, 0, 19}));
         },
         "Bucket2 sums to 99"},
        {"counts that wrap round to 100",
         [](engine::Dict* r) {
             // The true sum is 4294967396, which is 2^32 + 100. Added up in 32 bits it would come
             // out as exactly 100 and pass, so the sum has to be kept in a wider type and the
             // error has to show it in full.
             constantOf(r)->dict("OutComes")->set("Bucket2", ints({2147483647, 2147483647, 102}));
         },
         "Bucket2 sums to 4294967396"},
        {"fewer tables than buckets", [](engine::Dict* r) { constantOf(r)->dict("OutComes")->erase("Bucket6"); },
         "5 tables for 6 buckets"},
        {"gap in the bucket keys", [](engine::Dict* r) { constantOf(r)->dict("Bucket")->erase("Bucket3"); },
         "Bucket: Bucket3 missing"},
        {"short joker table", [](engine::Dict* r) { constantOf(r)->dict("JokerPTable")->erase("ChainLength8"); },
         "needs 3 to 8"},
        {"long chains uncovered",
         [](engine::Dict* r) { setInt(constantOf(r)->dict("Bucket")->dict("Bucket6"), "Max", 1000); },
         "no bucket holds a chain of"},
        {"short chains uncovered",
         [](engine::Dict* r) { setInt(constantOf(r)->dict("Bucket")->dict("Bucket1"), "Min", -40); },
         "no bucket holds a chain of 3 against bowling power 6"},
        {"outcome without a value",
         [](engine::Dict* r) {
             engine::List* values = constantOf(r)->list("BucketValues");
             // The last value belongs to outcome id 6. The outcome tables still have places for
             // that id, so a draw could pick an outcome that has no value.
             values->removeAt(values->count() - 1);
         },
         "draws outcome 6"},
        {"nine special-tile slots",
         [](engine::Dict* r) {
             engine::Dict* slot = engine::Dict::make();
             // 23 continues the shipped lengths 7, 9 and so on up to 21, and lies inside the
             // permitted range. The slot is sound in itself, so the number of slots is what gets
             // refused.
             setInt(slot, "ChainLength", 23);
             constantOf(r)->dict("SpecialTile")->set("SpecialTile9", slot);
         },
         "at most 8"},
        {"no level packs", [](engine::Dict* r) { setInt(constantOf(r)->dict("LevelPacks"), "Count", 0); },
         "LevelPacks"},
    };
    for (const Case& c : cases) {
        engine::Dict* root = shippedConstant();
        c.change(root);
        ConstantData data;
        std::string error;
        bool ok = readConstantData(root, data, error);
        if (!c.error) {
            EXPECT_TRUE(ok) << c.what << ": " << error;
        } else {
            EXPECT_FALSE(ok) << c.what;
            // Checking the text as well as the refusal matters: a change that trips a different
            // rule would still return false, and the case would pass without testing the rule it
            // names.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }
}

TEST(LevelValidation, RefusesBrokenLevels) {
    engine::testing::Harness h;
    using Change = std::function<void(engine::Dict*)>;
    // The first index picks the column and the second the row. The code is stored as a string, so
    // the reader has to parse it as text.
    auto setCode = [](engine::Dict* l, size_t col, size_t row, int code) {
        l->list("GridInit")->atAs<engine::List>(col)->replaceAt(row, engine::Str::make(std::to_string(code)));
    };
    struct Case {
        const char* what;
        Change change;
        const char* error;
    };
    // One change per case to level 12, with an unchanged first case that must pass. The Rainbow
    // case erases TurnsToSpawn instead of setting it and expects the same complaint about 0: a
    // missing number reads as 0 and is then refused like a written one.
    const Case cases[] = {
        {"shipped level", [](engine::Dict*) {}, nullptr},
        {"no GridInit", [](engine::Dict* l) { l->erase("GridInit"); }, "\"GridInit\" missing"},
        {"seven columns", [](engine::Dict* l) { l->list("GridInit")->removeAt(7); }, "7 columns"},
        {"a short column", [](engine::Dict* l) { l->list("GridInit")->atAs<engine::List>(2)->removeAt(0); },
         "column 2"},
        {"code 0", [&](engine::Dict* l) { setCode(l, 1, 4, 0); }, "unknown code 0"},
        {"code 10", [&](engine::Dict* l) { setCode(l, 1, 4, 10); }, "unknown code 10"},
        {"code 108", [&](engine::Dict* l) { setCode(l, 7, 7, 108); }, "unknown code 108"},
        {"code 1012", [&](engine::Dict* l) { setCode(l, 0, 0, 1012); }, "unknown code 1012"},
        {"no ColorProbabilities", [](engine::Dict* l) { l->erase("ColorProbabilities"); },
         "\"ColorProbabilities\" missing"},
        {"no positive weight",
         [](engine::Dict* l) {
             // Zero and negative weights give a colour no place on the dice, so this list would
             // leave dice without a single face.
             l->set("ColorProbabilities", ints({0, 0, -3}));
         },
         "positive weight"},
        {"no colours", [](engine::Dict* l) { l->set("ColorProbabilities", ints({})); }, "positive weight"},
        {"eight colours",
         [](engine::Dict* l) {
             // Each weight is fine alone. It is the eighth entry that breaks the limit of seven
             // colours.
             l->set("ColorProbabilities", ints({1, 1, 1, 1, 1, 1, 1, 1}));
         },
         "at most 7"},
        {"wicket bombs every 0 turns", [](engine::Dict* l) { setInt(l->dict("WicketBomb"), "TurnsToSpawn", 0); },
         "WicketBomb: TurnsToSpawn 0"},
        {"jokers every 0 turns", [](engine::Dict* l) { setInt(l->dict("Joker"), "TurnsToSpawn", 0); },
         "Joker: TurnsToSpawn 0"},
        {"rainbows every 0 turns", [](engine::Dict* l) { l->dict("Rainbow")->erase("TurnsToSpawn"); },
         "Rainbow: TurnsToSpawn 0"},
        {"blockers every 0 turns", [](engine::Dict* l) { setInt(l->dict("BlockerGem"), "TurnsToSpawn", 0); },
         "BlockerGem: TurnsToSpawn 0"},
        {"no Joker settings", [](engine::Dict* l) { l->erase("Joker"); }, "\"Joker\" missing"},
        {"no balls", [](engine::Dict* l) { setInt(l, "Balls", 0); }, "Balls 0"},
    };
    for (const Case& c : cases) {
        // The level is read again for each case, so an erased key or altered code can't leak into
        // the next one.
        engine::Dict* level = shipped("LevelData/Level2.plist")->dict("Level12");
        ASSERT_NE(level, nullptr);
        c.change(level);
        LevelData data;
        std::string error;
        bool ok = readLevelData(level, data, error);
        if (!c.error) {
            EXPECT_TRUE(ok) << c.what << ": " << error;
        } else {
            EXPECT_FALSE(ok) << c.what;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }
}

namespace {

// A number of a list at `path` ("" for the list's own top dictionary, "Bucket/Bucket6" for one
// inside), its range, and which ends a test may move it to without breaking another rule.
struct Range {
    const char* path;
    const char* key;
    int lo, hi;
    // An end that is not tried still counts as the limit: lo and hi are both needed for the range
    // text in the expected error.
    bool tryLo = true, tryHi = true;
};

// Follows the path one part at a time. For "Bucket/Bucket6" the first round takes "Bucket" and
// moves to position 7, the second finds no further slash, takes "Bucket6" and moves to the end. An
// empty path returns top itself, and a missing part ends the walk with null, which the caller has
// to check.
engine::Dict* dictAt(engine::Dict* top, const std::string& path) {
    engine::Dict* d = top;
    size_t from = 0;
    while (d && from < path.size()) {
        const size_t slash = path.find('/', from);
        const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        d = d->dict(part);
        from = slash == std::string::npos ? path.size() : slash + 1;
    }
    return d;
}

// Each range's ends pass and the numbers just outside them (and the int extremes) are refused
// with an error naming the number and the range.
template <class Fresh, class Read>
void checkRanges(const std::vector<Range>& ranges, Fresh fresh, Read read) {
    for (const Range& r : ranges) {
        // The int extremes lie outside each range used here, so they are tried even when an end is
        // switched off. For a range of 1..10 the full set is 1 and 10 as good values, and 0, 11
        // and the two extremes as bad ones.
        std::vector<std::pair<int, bool>> tries = {{INT_MIN, false}, {INT_MAX, false}};
        if (r.tryLo) tries.insert(tries.end(), {{r.lo, true}, {r.lo - 1, false}});
        if (r.tryHi) tries.insert(tries.end(), {{r.hi, true}, {r.hi + 1, false}});
        for (auto [value, ok] : tries) {
            // A new list for each value, so exactly one number differs from the shipped data when
            // it is read.
            engine::Dict* top = fresh();
            engine::Dict* d = dictAt(top, r.path);
            // Leaves checkRanges at the first bad path. The remaining ranges go untested, but the
            // calling test continues with its next statement.
            ASSERT_NE(d, nullptr) << r.path;
            setInt(d, r.key, value);
            std::string error;
            const std::string what = std::string(r.path) + " " + r.key + " " + std::to_string(value);
            EXPECT_EQ(read(top, error), ok) << what << ": " << error;
            if (!ok) {
                // Built the way the reader words it, for example "TurnsToSpawn 0 is outside
                // 1..1000". Changing the wording or a limit in the reader means changing these
                // tests with it.
                const std::string want = std::string(r.key) + " " + std::to_string(value) + " is outside " +
                                         std::to_string(r.lo) + ".." + std::to_string(r.hi);
                EXPECT_NE(error.find(want), std::string::npos) << what << ": " << error;
            }
        }
    }
}

// A change to a list and the error it must cause (none: the list stays valid).
struct ListChange {
    std::function<void(engine::Dict*)> change;
    // Null means the changed list must still be accepted. Otherwise this is a fragment that has to
    // occur in the error, not the whole text.
    const char* error;
};

template <class Fresh, class Read>
void checkChanges(const std::vector<ListChange>& changes, Fresh fresh, Read read) {
    // Unlike checkRanges this takes ready-made changes, which suits numbers inside lists that a
    // path and a key can't reach.
    for (const ListChange& c : changes) {
        engine::Dict* top = fresh();
        c.change(top);
        std::string error;
        EXPECT_EQ(read(top, error), c.error == nullptr) << (c.error ? c.error : "valid") << ": " << error;
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

}  // namespace

// Tries the ends of each range on level 12 and the values just beyond them. The lower ends differ
// on purpose: a spawn interval starts at 1, while TurnsToDuplicate may be 0, and so may a chance
// or the target.
TEST(LevelValidation, EveryNumberHasARangeThatFitsTheGame) {
    engine::testing::Harness h;
    auto fresh = [] { return shipped("LevelData/Level2.plist")->dict("Level12"); };
    auto read = [](engine::Dict* level, std::string& error) {
        LevelData data;
        return readLevelData(level, data, error);
    };
    checkRanges({{"", "LevelId", 1, 99999},
                 {"", "Wickets", 1, 10},
                 {"", "RunsToScore", 0, 99999},
                 {"", "Balls", 1, 999},
                 {"", "TutorialID", 1, 99999},
                 {"WicketBomb", "TurnsToTrigger", 1, 99},
                 {"WicketBomb", "TurnsToSpawn", 1, 1000},
                 {"WicketBomb", "ChanceToSpawn", 0, 100},
                 {"Rainbow", "TurnsToSpawn", 1, 1000},
                 {"Rainbow", "ChanceToSpawn", 0, 100},
                 {"Joker", "TurnsToSpawn", 1, 1000},
                 {"Joker", "ChanceToSpawn", 0, 100},
                 {"BlockerGem", "TurnsToDuplicate", 0, 1000},
                 {"BlockerGem", "ChanceToDuplicate", 0, 100},
                 {"BlockerGem", "TurnsToSpawn", 1, 1000},
                 {"BlockerGem", "ChanceToSpawn", 0, 100}},
                fresh, read);

    // The numbers in lists: colour weights and the objectives' counter, compare type and value;
    // and any seed seeds the generator.
    auto set = [](const char* key, engine::List* list) { return [key, list](engine::Dict* l) { l->set(key, list); }; };
    // Puts a single objective in place of the shipped ones, so its errors speak of entry 0. The
    // numbers go in after the text in the fixed order counter, compare type, value. The returned
    // change holds its own copies of the key and list pointers and does not depend on the local
    // set.
    auto objective = [&set](int counter, int compare, int value) {
        engine::List* entry = engine::List::make();
        entry->add(engine::Str::make("Hit at least 3 sixes"));
        for (int v : {counter, compare, value}) entry->add(engine::Str::make(std::to_string(v)));
        engine::List* list = engine::List::make();
        list->add(entry);
        return set("OptionalObjectives", list);
    };
    auto seed = [](int v) { return [v](engine::Dict* l) { setInt(l, "Seed", v); }; };
    // Colours are counted from 1 in the messages and objective entries from 0, so a bad second
    // weight is reported as colour 2 and a bad first objective as entry 0. A weight of -1000 is
    // accepted because another colour has a positive weight.
    checkChanges({{set("ColorProbabilities", ints({1000, 0, 5})), nullptr},
                  {set("ColorProbabilities", ints({1001, 1})), "colour 1 weight 1001 is outside -1000..1000"},
                  {set("ColorProbabilities", ints({5, INT_MAX})), "colour 2 weight 2147483647 is outside -1000..1000"},
                  {set("ColorProbabilities", ints({5, -1000})), nullptr},
                  {set("ColorProbabilities", ints({5, INT_MIN})), "colour 2 weight -2147483648 is outside -1000..1000"},
                  {objective(22, 6, 99999), nullptr},
                  {objective(0, 0, 0), nullptr},
                  {objective(23, 1, 2), "entry 0 counter 23 is outside 0..22"},
                  {objective(-1, 1, 2), "entry 0 counter -1 is outside 0..22"},
                  {objective(2, 7, 2), "entry 0 compare type 7 is outside 0..6"},
                  {objective(2, 1, INT_MAX), "entry 0 value 2147483647 is outside 0..99999"},
                  {objective(2, 1, -1), "entry 0 value -1 is outside 0..99999"},
                  {[](engine::Dict* l) { setInt(l, "SpecialTileActive", 7); }, nullptr},  // a flag
                  {seed(INT_MIN), nullptr},
                  {seed(-1), nullptr},
                  {seed(0), nullptr},
                  {seed(INT_MAX), nullptr}},
                 fresh, read);
}

// Bucket1 is tried at its lower end and Bucket6 at its upper end: pulling either bound inwards
// would leave some chains without a bucket. SpecialTile1 is accepted with 99 although the slots
// after it are shorter, so the lengths need not rise from slot to slot.
TEST(ConstantValidation, EveryNumberHasARangeThatFitsTheGame) {
    engine::testing::Harness h;
    auto fresh = [] { return shippedConstant(); };
    auto read = [](engine::Dict* root, std::string& error) {
        ConstantData data;
        return readConstantData(root, data, error);
    };
    // Bucket bounds move only where the buckets still cover every chain.
    checkRanges({{"Constant/Bucket/Bucket1", "Min", -1000, 100000, true, false},
                 {"Constant/Bucket/Bucket6", "Max", -1000, 100000, false, true},
                 {"Constant/WicketBomb", "HitsToDestroy", 1, 100},
                 {"Constant/WicketBomb", "Dimensions", 1, 8},
                 {"Constant/WicketBomb", "ChanceToTrigger", 0, 100},
                 {"Constant/Rainbow", "HitsToDestroy", 1, 100},
                 {"Constant/Rainbow", "Dimensions", 1, 8},
                 {"Constant/BlockerGem", "HitsToDestroy", 1, 100},
                 {"Constant/BlockerGem", "Dimensions", 1, 8},
                 {"Constant/Joker", "HitsToDestroy", 1, 100},
                 {"Constant/Joker", "Dimensions", 1, 8},
                 {"Constant/SpecialTile/SpecialTile1", "ChainLength", 3, 99},
                 {"Constant/LevelPacks", "Count", 1, 1000}},
                fresh, read);

    // Outcome values (runs, or wickets when negative) and the joker table's two numbers.
    auto value = [](size_t entry, int v) {
        // entry is the position in "BucketValues", which is the outcome id as well: 5 is the last
        // scoring outcome and 6 the out.
        return [entry, v](engine::Dict* root) {
            setInt(constantOf(root)->list("BucketValues")->atAs<engine::Dict>(entry), "Value", v);
        };
    };
    auto joker = [](int six, int second) {
        return [six, second](engine::Dict* root) {
            // Replaces the whole pair for chains of 5. The two numbers are varied separately
            // because each has its own name in the error.
            constantOf(root)->dict("JokerPTable")->set("ChainLength5", ints({six, second}));
        };
    };
    checkChanges({{value(6, -10), nullptr},
                  {value(5, 100), nullptr},
                  {value(6, -11), "BucketValues: entry 6 Value -11 is outside -10..100"},
                  {value(6, INT_MIN), "BucketValues: entry 6 Value -2147483648 is outside -10..100"},
                  {value(5, 101), "BucketValues: entry 5 Value 101 is outside -10..100"},
                  {value(5, INT_MAX), "BucketValues: entry 5 Value 2147483647 is outside -10..100"},
                  {joker(100, 100), nullptr},
                  {joker(0, 0), nullptr},
                  {joker(101, 0), "JokerPTable: ChainLength5 six chance 101 is outside 0..100"},
                  {joker(-1, 0), "JokerPTable: ChainLength5 six chance -1 is outside 0..100"},
                  {joker(50, 101), "JokerPTable: ChainLength5 second number 101 is outside 0..100"}},
                 fresh, read);
}

// Both downloaded lists parse well and fail only by one number each. The pack and the constant
// list must each fall back on their own to the copy that comes with the app.
TEST(LevelChoice, DownloadedNumbersOutOfRangeFallBackToTheBundledCopies) {
    engine::testing::Harness h;
    startClean();
    LevelManager* lm = LevelManager::getInstance();
    engine::Settings::shared().setBool("fileDownloaded", true);
    // A target of INT_MAX would overflow the target shown (target + 1); 300,000,000 packs would
    // overflow the highest level number.
    engine::Dict* pack = shipped("LevelData/Level2.plist");
    setInt(pack->dict("Level12"), "RunsToScore", INT_MAX);
    // The number 912 marks the downloaded level. If it were used despite the bad target, levelId
    // would show it. The power maximum of 9 below marks the constant list in the same way.
    setInt(pack->dict("Level12"), "LevelId", 912);
    ASSERT_TRUE(engine::plist::writeDict(pack, h.writable() + "Level2.plist"));
    engine::Dict* constant = shippedConstant();
    // At ten levels a pack this would make 3,000,000,000 levels, more than the 2,147,483,647 an
    // int can hold.
    setInt(constantOf(constant)->dict("LevelPacks"), "Count", 300000000);
    setInt(constantOf(constant)->dict("BowlingPowerRange"), "Max", 9);
    ASSERT_TRUE(engine::plist::writeDict(constant, h.writable() + "Constant.plist"));

    load(12);
    EXPECT_TRUE(logged(h, "LevelPacks: Count 300000000 is outside 1..1000"));
    EXPECT_TRUE(logged(h, "RunsToScore 2147483647 is outside 0..99999"));
    EXPECT_EQ(lm->levelPackCount, 5);
    EXPECT_EQ(lm->bowlingPowerRange[1], 6) << "the bundled constant list";
    EXPECT_EQ(lm->levelId, 12) << "the bundled level";
    EXPECT_LT(lm->runsToScore, 100);
    startClean();
}

// The ids sit at the edges: 10 and 11 on either side of a pack change, 50 and 51 around the last
// level, 0 and -3 below the first.
TEST(LevelChoice, PackAndKeyFollowTheLevelNumber) {
    engine::testing::Harness h;
    startClean();
    struct Case {
        int id;
        bool loads;
    };
    for (Case c : {Case{1, true}, Case{10, true}, Case{11, true}, Case{50, true}, Case{0, false}, Case{-3, false},
                   Case{51, false}}) {
        LevelManager* lm = LevelManager::getInstance();
        // Cleared before each load, so the emptiness check after a refused id proves that the
        // failed load left no half-filled level behind.
        lm->clearLevelData();
        EXPECT_EQ(lm->loadLevelWithID(c.id), c.loads) << c.id;
        if (c.loads) {
            EXPECT_EQ(lm->levelId, c.id);
        } else {
            EXPECT_TRUE(lm->gridInit.empty() && lm->colorDice.empty()) << c.id;
        }
    }
}

// The steps build on each other. The same files stay in the writable folder while the flag is
// switched, then they are overwritten with broken versions, and each load has to read them anew.
TEST(LevelChoice, DownloadedCopiesCountOnlyWithTheFlagAndOnlyWhenValid) {
    engine::testing::Harness h;
    startClean();
    LevelManager* lm = LevelManager::getInstance();
    engine::Dict* pack = shipped("LevelData/Level2.plist");
    // The key stays "Level11", by which the level is found, and the number inside becomes 911.
    // Which number shows up after a load tells which copy was read.
    setInt(pack->dict("Level11"), "LevelId", 911);
    ASSERT_TRUE(engine::plist::writeDict(pack, h.writable() + "Level2.plist"));

    load(11);
    EXPECT_EQ(lm->levelId, 11) << "flag off: the copy that comes with the app";
    engine::Settings::shared().setBool("fileDownloaded", true);
    load(11);
    EXPECT_EQ(lm->levelId, 911) << "flag on: the downloaded copy";

    // The constant list follows the same flag.
    engine::Dict* downloadedConstant = shippedConstant();
    setInt(constantOf(downloadedConstant)->dict("BowlingPowerRange"), "Max", 7);
    ASSERT_TRUE(engine::plist::writeDict(downloadedConstant, h.writable() + "Constant.plist"));
    load(11);
    EXPECT_EQ(lm->bowlingPowerRange[1], 7) << "flag on: the downloaded constant list";
    engine::Settings::shared().setBool("fileDownloaded", false);
    load(11);
    EXPECT_EQ(lm->bowlingPowerRange[1], 6) << "flag off: the constant list that comes with the app";
    // Switched on again for the rest of the test. With the flag off the broken files would be
    // ignored and the fallback would never run.
    engine::Settings::shared().setBool("fileDownloaded", true);

    // A downloaded level that fails the check is logged and the bundled one is played.
    pack->dict("Level11")->erase("GridInit");
    ASSERT_TRUE(engine::plist::writeDict(pack, h.writable() + "Level2.plist"));
    load(11);
    // The downloaded entry still carries 911, so an 11 here means the whole level came from the
    // bundled pack and was not patched together from both.
    EXPECT_EQ(lm->levelId, 11);
    EXPECT_TRUE(logged(h, "\"GridInit\" missing"));
    EXPECT_TRUE(logged(h, "level pack that comes with the app"));

    // Likewise a downloaded constant list whose table does not add up.
    engine::Dict* constant = shippedConstant();
    constantOf(constant)->dict("OutComes")->set("Bucket1", ints({100, 100}));
    // A valid change next to the broken table. Reading 6 and not 9 afterwards shows that a list
    // with one fault is dropped entirely, sound parts included.
    setInt(constantOf(constant)->dict("BowlingPowerRange"), "Max", 9);
    ASSERT_TRUE(engine::plist::writeDict(constant, h.writable() + "Constant.plist"));
    load(12);
    EXPECT_EQ(lm->bowlingPowerRange[1], 6);
    EXPECT_TRUE(logged(h, "Bucket1 sums to 200"));
    startClean();
}

TEST(LevelChoice, ChallengeLevelsComeFromTheChallengeList) {
    engine::testing::Harness h;
    startClean();
    LevelManager* lm = LevelManager::getInstance();
    // Even with downloads on and a downloaded pack in place, the challenge list is read.
    engine::Settings::shared().setBool("fileDownloaded", true);
    // Level1.plist is the pack that level 5 would normally come from. If the downloaded copy were
    // read, levelId would be 5 and not 23.
    ASSERT_TRUE(engine::plist::writeDict(shipped("LevelData/Level1.plist"), h.writable() + "Level1.plist"));
    ChallengeEngine::isChallengeMode = true;
    ChallengeEngine::getInstance()->levelFile = "LevelData/Challenge/PVPHard.plist";
    ChallengeEngine::levelIndex = 23;
    load(5);
    EXPECT_EQ(lm->levelId, 23) << "the key comes from levelIndex, whatever id was passed";
    EXPECT_FALSE(lm->isTutorialLevel);

    // A list without the asked key plays its "Level1".
    ChallengeEngine::getInstance()->levelFile = "LevelData/Challenge/PVPEasy.plist";
    // PVPEasy holds one level, "Level1", so key 7 is missing and the fallback applies.
    ChallengeEngine::levelIndex = 7;
    load(7);
    EXPECT_EQ(lm->levelId, 1);
    // ... and one without either key loads nothing.
    ChallengeEngine::getInstance()->levelFile = "LevelData/Challenge/PVPMedium.plist";
    lm->clearLevelData();
    // PVPMedium holds levels 11 to 20, so it has neither the asked "Level7" nor a "Level1" to fall
    // back on.
    EXPECT_FALSE(lm->loadLevelWithID(7));
    startClean();
}

TEST(LevelChoice, BrokenBundledListsAreAnErrorNotACrash) {
    engine::testing::Harness h;
    startClean();
    LevelManager* lm = LevelManager::getInstance();
    Bundle bundle(h.writable());
    engine::Dict* constant = shippedConstant();
    constantOf(constant)->dict("Bucket")->erase("Bucket6");
    // The outcome table goes together with its bucket, so the two counts still agree at five and
    // the gap in coverage is what gets refused. Without bucket 6 nothing holds a lead of 100 % or
    // more, such as a chain of 6 against power 3.
    constantOf(constant)->dict("OutComes")->erase("Bucket6");
    bundle.put("LevelData/Constant.plist", constant);
    bundle.put("LevelData/Level1.plist", shipped(TOLVARO_SOURCE_RESOURCES "/LevelData/Level1.plist"));

    lm->clearLevelData();
    EXPECT_FALSE(lm->loadLevelWithID(2));
    EXPECT_TRUE(logged(h, "no bucket holds a chain of"));
    EXPECT_TRUE(lm->colorDice.empty());
    // Nothing loaded: the dice answer colour 1 without taking a draw.
    srand48(77);
    EXPECT_EQ(lm->generateColorTile(), 1);
    EXPECT_EQ(lrand48(), Drand48(77).next());

    // A valid constant list with a level pack whose level is broken: no level either.
    bundle.put("LevelData/Constant.plist", shipped(TOLVARO_SOURCE_RESOURCES "/LevelData/Constant.plist"));
    engine::Dict* pack = shipped(TOLVARO_SOURCE_RESOURCES "/LevelData/Level1.plist");
    pack->dict("Level2")->set("ColorProbabilities", ints({0, 0, 0, 0}));
    bundle.put("LevelData/Level1.plist", pack);
    lm->clearLevelData();
    EXPECT_FALSE(lm->loadLevelWithID(2));
    EXPECT_TRUE(logged(h, "no colour has a positive weight"));
    EXPECT_TRUE(lm->colorDice.empty());
    startClean();
}

namespace {

// Every face of the dice, place by place.
std::vector<int> faces(const ColorDice& dice) {
    // Walks the dice one place at a time, so it suits small weights only. The dice with weights
    // near INT_MAX in a later test have over four billion places.
    std::vector<int> out;
    for (size_t place = 0; place < dice.size(); ++place) out.push_back(dice[place]);
    return out;
}

}  // namespace

TEST(LevelData, DiceAndOutcomeTables) {
    // A colour without a positive weight takes no place, but the colours after it keep their
    // numbers: the third weight still yields colour 3.
    EXPECT_EQ(faces(buildColorDice({2, 0, 1})), (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(faces(buildColorDice({-1, 2})), (std::vector<int>{2, 2}));
    // 50 places for id 0 (0 to 49), 30 for id 1 (50 to 79) and 20 for id 2 (80 to 99). The checks
    // sit on both sides of each change.
    std::vector<int> table = buildOutcomeTable({50, 30, 20});
    ASSERT_EQ(table.size(), 100u);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[49], 0);
    EXPECT_EQ(table[50], 1);
    EXPECT_EQ(table[79], 1);
    EXPECT_EQ(table[80], 2);
    EXPECT_EQ(table[99], 2);

    engine::testing::Harness h;
    startClean();
    load(1);
    LevelManager* lm = LevelManager::getInstance();
    // Level 1 weighs its four colours 12, 14, 10, 12.
    EXPECT_EQ(lm->colorCount, 4);
    // 12 + 14 + 10 + 12 = 48 places. Colour 1 has places 0 to 11, colour 2 has 12 to 25, colour 3
    // has 26 to 35 and colour 4 has 36 to 47.
    ASSERT_EQ(lm->colorDice.size(), 48u);
    EXPECT_EQ(lm->colorDice[11], 1);
    EXPECT_EQ(lm->colorDice[12], 2);
    EXPECT_EQ(lm->colorDice[47], 4);

    // One draw each, from the shared generator.
    srand48(42);
    // The model has to stay in step with the shared generator, so the three checks below depend on
    // their order and on each call taking exactly one draw. An extra draw in one of them would
    // make the later ones compare against the wrong number.
    Drand48 model(42);
    EXPECT_EQ(lm->generateColorTile(), lm->colorDice[size_t(model.next() % 48)]);
    EXPECT_EQ(lm->getOutComeForAParticularBucket(3), lm->outcomeTables[3][size_t(model.next() % 100)]);
    EXPECT_EQ(lm->spawnChance(30), model.next() % 100 < 30);
    // An id without a value reads 0 and an empty label.
    BucketOutCome none = lm->getBucketOutCome(42);
    EXPECT_EQ(none.Value, 0);
    EXPECT_EQ(none.Name, "");
    startClean();
}

// The dice land on the same colour for the same draw as a table with one entry per unit of
// weight, and weights near the largest number cost no more memory than small ones.
TEST(LevelData, DiceFromRunningTotals) {
    // The weights come from a fixed seed, so a failing round fails again on the next run. They use
    // the model generator and leave the game's shared one untouched.
    Drand48 weightsFrom(2027);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> weights;
        // 0 to 7 colours. A round with none checks that the dice are empty, like the table.
        const size_t colours = size_t(weightsFrom.next() % 8);
        // Weights from -8 to 31, so zero and negative ones turn up as well. The plain table gives
        // those no entries, and the dice have to agree.
        for (size_t i = 0; i < colours; ++i) weights.push_back(int(weightsFrom.next() % 40) - 8);
        std::vector<int> table;
        for (size_t i = 0; i < weights.size(); ++i)
            for (int k = 0; k < weights[i]; ++k) table.push_back(int(i) + 1);
        const ColorDice dice = buildColorDice(weights);
        ASSERT_EQ(dice.size(), table.size());
        EXPECT_EQ(dice.empty(), table.empty());
        for (size_t place = 0; place < table.size(); ++place) ASSERT_EQ(dice[place], table[place]) << round;
    }

    // Calls the builder directly, past the level check that limits weights to 1000. The total is
    // 4294967295, too large for an int, so the running totals need a wider type. Colour 1 ends at
    // place INT_MAX - 1, colour 3 at 2 * INT_MAX - 1, and colour 4 has the one place after that.
    const ColorDice huge = buildColorDice({INT_MAX, 0, INT_MAX, 1});
    ASSERT_EQ(huge.size(), 2 * size_t(INT_MAX) + 1);
    EXPECT_EQ(huge[0], 1);
    EXPECT_EQ(huge[size_t(INT_MAX) - 1], 1);
    EXPECT_EQ(huge[size_t(INT_MAX)], 3);
    EXPECT_EQ(huge[2 * size_t(INT_MAX) - 1], 3);
    EXPECT_EQ(huge[2 * size_t(INT_MAX)], 4);
}

TEST(LevelData, ReloadingALevelRepeatsItsListsAndDraws) {
    engine::testing::Harness h;
    startClean();
    LevelManager* lm = LevelManager::getInstance();
    auto snapshot = [&] {
        std::vector<long> draws;
        // Taking the snapshot moves the shared generator on by five draws. Two snapshots can
        // therefore be equal only if the load in between seeds it again.
        for (int i = 0; i < 5; ++i) draws.push_back(lrand48());
        return std::make_tuple(lm->gridInit, lm->colorDice, lm->outcomeTables, draws,
                               ConditionManager::getInstance()->conditions.size());
    };
    load(27);
    auto first = snapshot();
    srand48(1);  // whatever happened in between, the load reseeds
    load(27);
    EXPECT_EQ(snapshot(), first);
    // The draws after a load are those of the level's seed.
    load(27);
    EXPECT_EQ(lrand48(), Drand48(lm->seed).next());
    startClean();
}

TEST(LevelData, SpecialTileSlotsOffAndBackAndNeverZero) {
    engine::testing::Harness h;
    startClean();
    LevelManager* lm = LevelManager::getInstance();
    // The order of these two loads is the point: a level with special tiles switched off sets the
    // slots to 99, and the next level that uses them must get the real lengths back.
    load(5);  // "SpecialTileActive" 0
    for (const SpecialTileSlot& s : lm->specialTileSlots) EXPECT_EQ(s.chainLength, 99);
    load(6);  // "SpecialTileActive" 1: the constant list's lengths return
    // 7, 9, 11 and so on up to 21 for the eighth slot.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(lm->specialTileSlots[i].chainLength, 7 + 2 * i);

    // A constant list with three slots fills three; the other five stay 99, never 0.
    load(5);
    // Created after the load above, because it swaps the resource root for a folder that is still
    // empty and a load would find no lists there.
    Bundle bundle(h.writable());
    engine::Dict* constant = shippedConstant();
    engine::Dict* slots = constantOf(constant)->dict("SpecialTile");
    // Removed from the end, so the remaining keys 1 to 3 have no gap.
    for (int i = 4; i <= 8; ++i) slots->erase("SpecialTile" + std::to_string(i));
    bundle.put("LevelData/Constant.plist", constant);
    bundle.put("LevelData/Level1.plist", shipped(TOLVARO_SOURCE_RESOURCES "/LevelData/Level1.plist"));
    engine::Dict* pack = shipped(TOLVARO_SOURCE_RESOURCES "/LevelData/Level1.plist");
    // Switched on in the copied pack, since on a level with the flag off each slot reads 99 and
    // the three filled ones could not be told from the rest.
    setInt(pack->dict("Level3"), "SpecialTileActive", 1);
    bundle.put("LevelData/Level1.plist", pack);
    load(3);
    EXPECT_EQ(lm->specialTileSlots[0].chainLength, 7);
    EXPECT_EQ(lm->specialTileSlots[2].chainLength, 11);
    for (int i = 3; i < 8; ++i) EXPECT_EQ(lm->specialTileSlots[i].chainLength, 99);
    startClean();
}

TEST(LevelData, TutorialScriptDataComesWithTheLevel) {
    engine::testing::Harness h;
    startClean();
    LevelManager* lm = LevelManager::getInstance();
    std::string folder = h.writable() + "tutorials/";
    std::filesystem::create_directories(folder + "LevelData");
    // The test's folder holds nothing but the tutorial script. The level pack and the constant
    // list come from the second root, so both are needed.
    engine::Files::shared().setResourceRoots({folder, TOLVARO_SOURCE_RESOURCES});

    engine::Dict* script = engine::Dict::make();
    engine::List* streams = engine::List::make();
    // One stream for each of the eight columns. The first entry varies with the column, 101 + 1 =
    // 102 for column 1, so mixed-up columns would show in the check below.
    for (int col = 0; col < 8; ++col) streams->add(ints({101 + col % 4, 102, 103}));
    script->set("AllStreams", streams);
    script->set("JOKER_TILE_OUTCOME", ints({-1, 0}));
    engine::List* actions = engine::List::make();
    engine::Dict* tap = engine::Dict::make();
    tap->setText("popupinfo", "msg_1");
    tap->setText("actiontype", "tap");
    tap->setText("taptocont", "1");
    tap->setText("popuppos", "-1");
    tap->setText("coach", "0");
    engine::List* cells = engine::List::make();
    cells->add(ints({7, 2}));
    cells->add(ints({6, 3}));
    tap->set("indices", cells);
    actions->add(tap);
    engine::Dict* play = engine::Dict::make();
    // This action is given its type and nothing else, so the reader has to fill in its other
    // fields with their defaults.
    play->setText("actiontype", "play");
    actions->add(play);
    script->set("ActionSequence", actions);
    ASSERT_TRUE(engine::plist::writeDict(script, folder + "LevelData/Tutorial12.plist"));

    load(12);
    EXPECT_TRUE(lm->isTutorialLevel);
    EXPECT_EQ(lm->tutorialId, 12);
    ASSERT_EQ(lm->allStreams.size(), 8u);
    EXPECT_EQ(lm->allStreams[1], (std::vector<int>{102, 102, 103}));
    EXPECT_EQ(lm->jokerTileOutcomes, (std::vector<int>{-1, 0}));
    ASSERT_EQ(lm->actionSequence.size(), 2u);
    const ActionInfo& first = lm->actionSequence[0];
    EXPECT_EQ(first.popupinfo, "msg_1");
    EXPECT_TRUE(first.taptocont);
    EXPECT_EQ(first.popuppos, -1);
    EXPECT_EQ(first.coach, "0");
    // The cells keep their order in the script and the order of the two numbers within each pair.
    EXPECT_EQ(first.indices, (std::vector<std::pair<int, int>>{{7, 2}, {6, 3}}));
    // Absent keys: no message, top panel, coach 1.
    const ActionInfo& second = lm->actionSequence[1];
    // The default message is the text "-1", while the default panel position is the number 1. The
    // first action's -1 was written in the script and is no default.
    EXPECT_EQ(second.popupinfo, "-1");
    EXPECT_EQ(second.popuppos, 1);
    EXPECT_EQ(second.coach, "1");
    EXPECT_FALSE(second.taptocont);
    EXPECT_EQ(lm->actionIndex, 0);

    lm->clearLevelData();
    // Clearing has to empty the script data as well, or a level without a tutorial would inherit
    // the streams and forced joker outcomes of the one before.
    EXPECT_TRUE(lm->allStreams.empty());
    EXPECT_TRUE(lm->jokerTileOutcomes.empty());
    EXPECT_TRUE(lm->actionSequence.empty());

    // A level without "TutorialID" is no tutorial level.
    load(13);
    EXPECT_FALSE(lm->isTutorialLevel);
    startClean();
}
