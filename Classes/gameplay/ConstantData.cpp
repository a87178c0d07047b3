/*
 * Turns the "Constant" dictionary into a ConstantData and rejects it at the first fault.
 * readConstantData runs the section readers in a fixed order; they fill the same `out`, set
 * `error` when they return false, and some rely on what earlier ones stored. Numbered sections are
 * walked for as many steps as the dictionary has entries, so a gap or a stray key ends in an
 * error. The last step tries the buckets against the allowed chain lengths and bowling powers.
 */
#include "gameplay/ConstantData.h"

#include "engine/Data.h"
#include "gameplay/BallRules.h"
#include "gameplay/DataRange.h"

namespace {

// The ranges of the constants: generous for any tuning worth playing, small enough that no sum
// the game makes with them overflows.
constexpr int kMinBucketBound = -1000;   // bucket bounds are percentages; a chain never goes below -100
constexpr int kMaxBucketBound = 100000;  // nor above 6300
constexpr int kMinBallValue = -10;       // an out costs at most the innings' ten wickets
constexpr int kMaxBallValue = 100;       // runs off one ball
constexpr int kMaxHits = 100;
constexpr int kMaxDimensions = 8;  // the board's side
constexpr int kMaxPercent = 100;
constexpr int kMaxSpecialChain = 99;  // 99: no special tile
constexpr int kMaxLevelPacks = 1000;

// Keeps one number per list entry so that positions are preserved, since a position serves as an
// outcome id; an entry that is not a string becomes 0.
std::vector<int> intsOf(const engine::List* list) {
    std::vector<int> v;
    for (size_t i = 0; i < list->count(); ++i) {
        auto* s = list->atAs<engine::Str>(i);
        v.push_back(s ? s->intValue() : 0);
    }
    return v;
}

// Sets `out` in both cases, to null on failure, so a caller must stop on false.
bool need(const engine::Dict* d, const char* key, const engine::Dict*& out, std::string& error) {
    out = d->dict(key);
    if (!out) error = std::string("\"") + key + "\" missing or not a dictionary";
    return out != nullptr;
}

// key := "<prefix><n>"; whether the dictionary holds it.
bool numberedKey(const engine::Dict* d, const std::string& prefix, int n, std::string& key) {
    key = prefix + std::to_string(n);
    return d->has(key);
}

bool readBuckets(const engine::Dict* c, ConstantData& out, std::string& error) {
    const engine::Dict* b = nullptr;
    if (!need(c, "Bucket", b, error)) return false;
    // The entry count sets the last number tried: with Bucket1, Bucket2 and Bucket4 the count is
    // 3, and Bucket3 is reported missing. An extra key raises the count and fails the same way.
    for (int i = 1; i <= int(b->count()); ++i) {
        std::string key;
        const engine::Dict* e = numberedKey(b, "Bucket", i, key) ? b->dict(key) : nullptr;
        if (!e) {
            error = "Bucket: " + key + " missing or not a dictionary";
            return false;
        }
        Bucket bucket;
        bucket.Min = e->intOf("Min");
        bucket.Max = e->intOf("Max");
        if (!inRange("Bucket: " + key + " Min", bucket.Min, kMinBucketBound, kMaxBucketBound, error) ||
            !inRange("Bucket: " + key + " Max", bucket.Max, kMinBucketBound, kMaxBucketBound, error))
            return false;
        // Order matters: entry 0 is Bucket1, and the tables of readOutcomes are numbered alike.
        out.buckets.push_back(bucket);
    }
    // An empty dictionary never enters the loop, so it has to be caught here.
    if (out.buckets.empty()) {
        error = "Bucket: no buckets";
        return false;
    }
    return true;
}

// Needs the buckets already read, because the number of tables is compared with theirs at the end.
bool readOutcomes(const engine::Dict* c, ConstantData& out, std::string& error) {
    const engine::Dict* o = nullptr;
    if (!need(c, "OutComes", o, error)) return false;
    for (int i = 1; i <= int(o->count()); ++i) {
        std::string key;
        const engine::List* e = numberedKey(o, "Bucket", i, key) ? o->list(key) : nullptr;
        if (!e) {
            error = "OutComes: " + key + " missing or not an array";
            return false;
        }
        std::vector<int> counts = intsOf(e);
        long long sum = 0;  // wide: the counts come from the file and may be huge
        for (int n : counts) {
            // Without this test the counts 120 and -20 would reach the sum of 100 and pass.
            if (n < 0) {
                error = "OutComes: " + key + " has a negative count";
                return false;
            }
            sum += n;
        }
        if (sum != 100) {
            error = "OutComes: " + key + " sums to " + std::to_string(sum) + ", not 100";
            return false;
        }
        out.outcomeCounts.push_back(counts);
        // Built only once the counts are known to be non-negative and to sum to 100; a table and
        // its counts share one index.
        out.outcomeTables.push_back(buildOutcomeTable(counts));
    }
    // More tables than buckets are accepted, fewer are not, so each bucket number has its table.
    if (out.outcomeCounts.size() < out.buckets.size()) {
        error = "OutComes: " + std::to_string(out.outcomeCounts.size()) + " tables for " +
                std::to_string(out.buckets.size()) + " buckets";
        return false;
    }
    return true;
}

bool readBucketValues(const engine::Dict* c, ConstantData& out, std::string& error) {
    const engine::List* v = c->list("BucketValues");
    if (!v || v->count() == 0) {
        error = "\"BucketValues\" missing, empty or not an array";
        return false;
    }
    for (size_t i = 0; i < v->count(); ++i) {
        auto* e = v->atAs<engine::Dict>(i);
        if (!e) {
            error = "BucketValues: entry " + std::to_string(i) + " is not a dictionary";
            return false;
        }
        const int value = e->intOf("Value");
        if (!inRange("BucketValues: entry " + std::to_string(i) + " Value", value, kMinBallValue, kMaxBallValue, error))
            return false;
        // The outcome id is the entry's position in the list, counted from 0, so an entry inserted
        // in the middle shifts the ids of those after it.
        out.bucketValues[int(i)] = BucketOutCome{value, e->textOf("Name")};
    }
    // Every outcome a table can draw must have a value.
    for (size_t b = 0; b < out.outcomeCounts.size(); ++b) {
        const std::vector<int>& counts = out.outcomeCounts[b];
        for (size_t id = 0; id < counts.size(); ++id) {
            // A count of 0 needs no value: the counts 60, 40, 0 require ids 0 and 1 only, so two
            // entries in BucketValues are enough.
            if (counts[id] > 0 && !out.bucketValues.count(int(id))) {
                error = "OutComes: Bucket" + std::to_string(b + 1) + " draws outcome " + std::to_string(id) +
                        ", which BucketValues does not name";
                return false;
            }
        }
    }
    return true;
}

// A tile's "HitsToDestroy" and "Dimensions".
bool tile(const engine::Dict* c, const char* kind, int& hits, int& dimensions, std::string& error) {
    const engine::Dict* d = nullptr;
    // The lower bound of 1 also catches a missing number, which reads as 0. The && stops at the
    // first fault, so `d` is not used when the section is absent.
    return need(c, kind, d, error) && readInRange(d, kind, "HitsToDestroy", 1, kMaxHits, hits, error) &&
           readInRange(d, kind, "Dimensions", 1, kMaxDimensions, dimensions, error);
}

bool readTiles(const engine::Dict* c, ConstantData& out, std::string& error) {
    if (!tile(c, "WicketBomb", out.wicketBombHitsToDestroy, out.wicketBombDimensions, error)) return false;
    // Looks the dictionary up again without a null check because tile() has just proved that it is
    // there. A missing chance reads as 0, which this range allows.
    if (!readInRange(c->dict("WicketBomb"), "WicketBomb", "ChanceToTrigger", 0, kMaxPercent,
                     out.wicketBombChanceToTrigger, error) ||
        !tile(c, "Rainbow", out.rainbowHitsToDestroy, out.rainbowDimensions, error) ||
        !tile(c, "BlockerGem", out.blockerHitsToDestroy, out.blockerDimensions, error) ||
        !tile(c, "Joker", out.jokerHitsToDestroy, out.jokerDimensions, error))
        return false;

    const engine::Dict* d = nullptr;
    if (!need(c, "SpecialTile", d, error)) return false;
    // Tested before any slot is read; fewer slots than kSlots are fine, even none.
    if (d->count() > size_t(ConstantData::kSlots)) {
        error = "SpecialTile: " + std::to_string(d->count()) + " slots, at most 8";
        return false;
    }
    for (int i = 1; i <= int(d->count()); ++i) {
        std::string key;
        const engine::Dict* e = numberedKey(d, "SpecialTile", i, key) ? d->dict(key) : nullptr;
        if (!e) {
            error = "SpecialTile: " + key + " missing or not a dictionary";
            return false;
        }
        const int length = e->intOf("ChainLength");
        if (!inRange("SpecialTile: " + key + " ChainLength", length, kShortestChain, kMaxSpecialChain, error))
            return false;
        out.specialTiles.push_back(SpecialTileSlot{length, e->textOf("ExplosionType")});
    }
    return true;
}

bool readPacksAndJoker(const engine::Dict* c, ConstantData& out, std::string& error) {
    const engine::Dict* d = nullptr;
    if (!need(c, "LevelPacks", d, error)) return false;
    if (!readInRange(d, "LevelPacks", "Count", 1, kMaxLevelPacks, out.levelPackCount, error)) return false;
    if (!need(c, "JokerPTable", d, error)) return false;
    // Numbering starts at 3, so entry 0 of jokerPTable is ChainLength3, and six entries run up to
    // ChainLength8.
    for (int n = 3; n < 3 + int(d->count()); ++n) {
        std::string key;
        const engine::List* e = numberedKey(d, "ChainLength", n, key) ? d->list(key) : nullptr;
        // The empty array is refused here because v[0] is read below.
        if (!e || e->count() < 1) {
            error = "JokerPTable: " + key + " missing, empty or not an array";
            return false;
        }
        std::vector<int> v = intsOf(e);
        // A list with a single number gets 0 as its second; numbers after the second are ignored.
        const outComeForJoker entry{v[0], v.size() > 1 ? v[1] : 0};
        if (!inRange("JokerPTable: " + key + " six chance", entry.sixChance, 0, kMaxPercent, error) ||
            !inRange("JokerPTable: " + key + " second number", entry.second, 0, kMaxPercent, error))
            return false;
        out.jokerPTable.push_back(entry);
    }
    // With four entries the last length is 2 + 4, so the message says "3 to 6 only". A longer
    // table passes.
    if (out.jokerPTable.size() < size_t(ConstantData::kJokerLengths)) {
        error = "JokerPTable: lengths 3 to " + std::to_string(2 + out.jokerPTable.size()) + " only, needs 3 to 8";
        return false;
    }
    return true;
}

// Every chain of 3 to 64 balls against every bowling power of the range must land in a bucket.
bool checkCoverage(const ConstantData& out, std::string& error) {
    // Powers 1 to 1000 with lengths 3 to 64 make at most 62000 lookups. A negative result of
    // findBucket means that no bucket fits.
    for (int power = out.bowlingMin; power <= out.bowlingMax; ++power) {
        for (int length = kShortestChain; length <= kLongestChain; ++length) {
            if (findBucket(out.buckets, ballPercentage(length, power)) < 0) {
                error = "Bucket: no bucket holds a chain of " + std::to_string(length) + " against bowling power " +
                        std::to_string(power);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool readConstantData(const engine::Dict* root, ConstantData& out, std::string& error) {
    // Starts from an empty value because the readers append: a second read into the same `out`
    // would otherwise put the new buckets behind the old ones.
    out = ConstantData();
    const engine::Dict* c = root ? root->dict("Constant") : nullptr;
    if (!c) {
        error = "\"Constant\" missing or not a dictionary";
        return false;
    }
    const engine::Dict* range = nullptr;
    if (!need(c, "BowlingPowerRange", range, error)) return false;
    // A missing bound reads as 0; a Min of 0 then fails the test for at least 1, and a Max of 0
    // lies below any valid Min.
    out.bowlingMin = range->intOf("Min");
    out.bowlingMax = range->intOf("Max");
    // The upper bound keeps the coverage check below short; a bowling power beyond the longest
    // chain could never be beaten anyway.
    if (out.bowlingMin < 1 || out.bowlingMin > out.bowlingMax || out.bowlingMax > ConstantData::kMaxBowlingPower) {
        error = "BowlingPowerRange: Min " + std::to_string(out.bowlingMin) + ", Max " + std::to_string(out.bowlingMax) +
                " (needs 1 <= Min <= Max <= " + std::to_string(ConstantData::kMaxBowlingPower) + ")";
        return false;
    }
    // The order is a dependency: outcomes are compared with the buckets, values with the outcome
    // counts, and coverage needs the buckets. The && chain stops at the first failure, so `error`
    // names the first fault and later sections stay unread.
    return readBuckets(c, out, error) && readOutcomes(c, out, error) && readBucketValues(c, out, error) &&
           readTiles(c, out, error) && readPacksAndJoker(c, out, error) && checkCoverage(out, error);
}
