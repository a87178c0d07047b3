/*
 * Turns a level dictionary into a LevelData, stopping at the first value that is missing or out of
 * range with a text in error that says where. readLevelData runs the section readers in turn; each
 * fills its part of out and returns false to end the chain. After a failure out may be partly
 * filled, so the return value decides whether it can be used. Objectives and the tutorial number
 * may be absent, while the grid, the colours and the four spawn dictionaries may not.
 */
#include "gameplay/LevelData.h"

#include "engine/Data.h"
#include "gameplay/DataRange.h"
#include "gameplay/LayoutCode.h"

namespace {

// The ranges of the level's numbers: generous for any level worth playing, small enough that
// no sum the game makes with them (runs, wickets, the target shown + 1, the colour dice) can
// overflow or grow large.
constexpr int kMaxLevelId = 99999;
constexpr int kMaxWickets = 10;  // an innings has ten wickets
constexpr int kMaxBalls = 999;
constexpr int kMaxTarget = 99999;
constexpr int kMaxColorWeight = 1000;
constexpr int kMaxTurns = 1000;         // turns between spawns (or duplications)
constexpr int kMaxTurnsToTrigger = 99;  // a wicket bomb's count-down, shown on the bomb
constexpr int kMaxPercent = 100;        // chances
constexpr int kMaxCounterId = 22;       // the objective counters
constexpr int kMaxCompareType = 6;
constexpr int kMaxObjectiveValue = 99999;
constexpr int kMaxTutorialId = 99999;

// An entry that is missing or not a text reads as 0, and the caller decides what that means:
// readGrid refuses it as an unknown code, readColors takes it as a weight without faces, and
// readObjectives accepts it as a value.
int intAt(const engine::List* list, size_t i) {
    auto* s = list->atAs<engine::Str>(i);
    return s ? s->intValue() : 0;
}

bool need(const engine::Dict* d, const char* key, const engine::Dict*& out, std::string& error) {
    out = d->dict(key);
    if (!out) error = std::string("\"") + key + "\" missing or not a dictionary";
    return out != nullptr;
}

// The level lists its layout by columns, so the code for column 2, row 5 is stored in
// gridInit[2][5], the other way round from the board grid, which is a list of rows.
bool readGrid(const engine::Dict* level, LevelData& out, std::string& error) {
    const engine::List* grid = level->list("GridInit");
    if (!grid) {
        error = "\"GridInit\" missing or not an array";
        return false;
    }
    if (grid->count() != size_t(LevelData::kColumns)) {
        // The 8 is written out in this text and the one below, so both must follow if kColumns or
        // kRows changes.
        error = "GridInit: " + std::to_string(grid->count()) + " columns, needs 8";
        return false;
    }
    for (size_t col = 0; col < grid->count(); ++col) {
        auto* column = grid->atAs<engine::List>(col);
        if (!column || column->count() != size_t(LevelData::kRows)) {
            error = "GridInit: column " + std::to_string(col) + " does not hold 8 codes";
            return false;
        }
        std::vector<int> codes;
        for (size_t row = 0; row < column->count(); ++row) {
            int code = intAt(column, row);
            // The decoder serves only as a check here, and the raw code is what gets stored. A
            // code added to decodeLayoutCode is thereby accepted in levels too.
            if (decodeLayoutCode(code).tile == LayoutTile::Unknown) {
                error = "GridInit: column " + std::to_string(col) + " row " + std::to_string(row) +
                        " holds the unknown code " + std::to_string(code);
                return false;
            }
            codes.push_back(code);
        }
        out.gridInit.push_back(codes);
    }
    return true;
}

bool readColors(const engine::Dict* level, LevelData& out, std::string& error) {
    const engine::List* colors = level->list("ColorProbabilities");
    if (!colors) {
        error = "\"ColorProbabilities\" missing or not an array";
        return false;
    }
    // The count is checked before any weight is copied, so an oversized list leaves colorWeights
    // empty.
    if (colors->count() > size_t(LevelData::kMaxColors)) {
        error = "ColorProbabilities: " + std::to_string(colors->count()) + " colours, at most 7";
        return false;
    }
    bool anyPositive = false;
    for (size_t i = 0; i < colors->count(); ++i) {
        out.colorWeights.push_back(intAt(colors, i));
        anyPositive = anyPositive || out.colorWeights.back() > 0;
    }
    // At least one colour must be able to come up: weights 0, -5, 3 pass with the third colour
    // alone, while 0, -5 are refused.
    if (!anyPositive) {
        error = "ColorProbabilities: no colour has a positive weight";
        return false;
    }
    for (size_t i = 0; i < out.colorWeights.size(); ++i) {
        // A weight of 0 or less puts no face of that colour on the dice.
        if (!inRange("ColorProbabilities: colour " + std::to_string(i + 1) + " weight", out.colorWeights[i],
                     -kMaxColorWeight, kMaxColorWeight, error))
            return false;
    }
    return true;
}

// A tile's turn-based spawn: "TurnsToSpawn" is a divisor, so it is at least 1.
bool spawn(const engine::Dict* d, const char* kind, int& turns, int& chance, std::string& error) {
    // The chance may be 0 but the turns may not, so a spawn is turned off through its chance.
    return readInRange(d, kind, "TurnsToSpawn", 1, kMaxTurns, turns, error) &&
           readInRange(d, kind, "ChanceToSpawn", 0, kMaxPercent, chance, error);
}

bool readSpawns(const engine::Dict* level, LevelData& out, std::string& error) {
    // One pointer serves all four dictionaries, so each need call must succeed before the reads
    // that follow it; the short-circuit in the conditions keeps that order.
    const engine::Dict* d = nullptr;
    if (!need(level, "WicketBomb", d, error)) return false;
    if (!readInRange(d, "WicketBomb", "TurnsToTrigger", 1, kMaxTurnsToTrigger, out.wicketBombTurnsToTrigger, error) ||
        !spawn(d, "WicketBomb", out.wicketBombTurnsToSpawn, out.wicketBombChanceToSpawn, error))
        return false;
    if (!need(level, "Rainbow", d, error) ||
        !spawn(d, "Rainbow", out.rainbowTurnsToSpawn, out.rainbowChanceToSpawn, error))
        return false;
    if (!need(level, "Joker", d, error) || !spawn(d, "Joker", out.jokerTurnsToSpawn, out.jokerChanceToSpawn, error))
        return false;
    if (!need(level, "BlockerGem", d, error)) return false;
    // Unlike TurnsToSpawn, TurnsToDuplicate may be 0, so code that divides by it has to handle 0
    // first.
    return readInRange(d, "BlockerGem", "TurnsToDuplicate", 0, kMaxTurns, out.blockerTurnsToDuplicate, error) &&
           readInRange(d, "BlockerGem", "ChanceToDuplicate", 0, kMaxPercent, out.blockerChanceToDuplicate, error) &&
           spawn(d, "BlockerGem", out.blockerTurnsToSpawn, out.blockerChanceToSpawn, error);
}

bool readObjectives(const engine::Dict* level, LevelData& out, std::string& error) {
    const engine::List* list = level->list("OptionalObjectives");
    if (!list) return true;
    for (size_t i = 0; i < list->count(); ++i) {
        auto* entry = list->atAs<engine::List>(i);
        // An entry that is not a list is skipped without an error, so positions in objectives can
        // differ from those in the level. With list, text, list, two objectives are kept, yet a
        // bad value in the last is reported as entry 2, its place in the level.
        if (!entry) continue;
        // [text, counter id, compare type, value]; a short entry reads 0 / empty for the rest.
        LevelData::Objective o;
        if (auto* text = entry->atAs<engine::Str>(0)) o.text = text->s;
        o.counterId = intAt(entry, 1);
        o.compareType = intAt(entry, 2);
        o.value = intAt(entry, 3);
        const std::string place = "OptionalObjectives: entry " + std::to_string(i);
        if (!inRange(place + " counter", o.counterId, 0, kMaxCounterId, error) ||
            !inRange(place + " compare type", o.compareType, 0, kMaxCompareType, error) ||
            !inRange(place + " value", o.value, 0, kMaxObjectiveValue, error))
            return false;
        out.objectives.push_back(o);
    }
    return true;
}

}  // namespace

bool readLevelData(const engine::Dict* level, LevelData& out, std::string& error) {
    // The readers append to the vectors in out, so a reused LevelData would otherwise keep its old
    // columns, weights and objectives in front of the new ones.
    out = LevelData();
    if (!level) {
        error = "level dictionary missing";
        return false;
    }
    if (!readInRange(level, "level", "LevelId", 1, kMaxLevelId, out.levelId, error)) return false;
    if (!readGrid(level, out, error) || !readObjectives(level, out, error)) return false;
    // Wickets and balls start at 1 because an innings with none of either counts as over, whereas
    // a target of 0 can still be passed by a single run.
    if (!readInRange(level, "level", "Wickets", 1, kMaxWickets, out.wickets, error) ||
        !readInRange(level, "level", "RunsToScore", 0, kMaxTarget, out.runsToScore, error) ||
        !readInRange(level, "level", "Balls", 1, kMaxBalls, out.balls, error))
        return false;
    out.seed = level->intOf("Seed");  // any number seeds the generator
    if (!readColors(level, out, error) || !readSpawns(level, out, error)) return false;
    out.specialTileActive = level->intOf("SpecialTileActive") != 0;  // a flag: any other number is on
    // The tutorial loader reads the script's number; it names a file.
    int tutorial = 0;
    // A level without the key passes at once. With it, the number is only checked: it goes to a
    // local and is not kept in out.
    return !level->has("TutorialID") || readInRange(level, "level", "TutorialID", 1, kMaxTutorialId, tutorial, error);
}
