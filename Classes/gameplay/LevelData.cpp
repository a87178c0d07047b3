#include "gameplay/LevelData.h"

#include "engine/Data.h"
#include "gameplay/LayoutCode.h"

namespace {

int intAt(const engine::List* list, size_t i) {
    auto* s = list->atAs<engine::Str>(i);
    return s ? s->intValue() : 0;
}

bool need(const engine::Dict* d, const char* key, const engine::Dict*& out, std::string& error) {
    out = d->dict(key);
    if (!out) error = std::string("\"") + key + "\" missing or not a dictionary";
    return out != nullptr;
}

bool readGrid(const engine::Dict* level, LevelData& out, std::string& error) {
    const engine::List* grid = level->list("GridInit");
    if (!grid) {
        error = "\"GridInit\" missing or not an array";
        return false;
    }
    if (grid->count() != size_t(LevelData::kColumns)) {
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
    if (colors->count() > size_t(LevelData::kMaxColors)) {
        error = "ColorProbabilities: " + std::to_string(colors->count()) + " colours, at most 7";
        return false;
    }
    bool anyPositive = false;
    for (size_t i = 0; i < colors->count(); ++i) {
        out.colorWeights.push_back(intAt(colors, i));
        anyPositive = anyPositive || out.colorWeights.back() > 0;
    }
    if (!anyPositive) {
        error = "ColorProbabilities: no colour has a positive weight";
        return false;
    }
    return true;
}

bool turns(const char* kind, int value, std::string& error) {
    if (value >= 1) return true;
    error = std::string(kind) + ": TurnsToSpawn " + std::to_string(value) + " is below 1";
    return false;
}

bool readSpawns(const engine::Dict* level, LevelData& out, std::string& error) {
    const engine::Dict* d = nullptr;
    if (!need(level, "WicketBomb", d, error)) return false;
    out.wicketBombTurnsToTrigger = d->intOf("TurnsToTrigger");
    out.wicketBombTurnsToSpawn = d->intOf("TurnsToSpawn");
    out.wicketBombChanceToSpawn = d->intOf("ChanceToSpawn");
    if (!turns("WicketBomb", out.wicketBombTurnsToSpawn, error)) return false;
    if (!need(level, "Rainbow", d, error)) return false;
    out.rainbowTurnsToSpawn = d->intOf("TurnsToSpawn");
    out.rainbowChanceToSpawn = d->intOf("ChanceToSpawn");
    if (!turns("Rainbow", out.rainbowTurnsToSpawn, error)) return false;
    if (!need(level, "Joker", d, error)) return false;
    out.jokerTurnsToSpawn = d->intOf("TurnsToSpawn");
    out.jokerChanceToSpawn = d->intOf("ChanceToSpawn");
    if (!turns("Joker", out.jokerTurnsToSpawn, error)) return false;
    if (!need(level, "BlockerGem", d, error)) return false;
    out.blockerTurnsToDuplicate = d->intOf("TurnsToDuplicate");
    out.blockerChanceToDuplicate = d->intOf("ChanceToDuplicate");
    out.blockerTurnsToSpawn = d->intOf("TurnsToSpawn");
    out.blockerChanceToSpawn = d->intOf("ChanceToSpawn");
    return turns("BlockerGem", out.blockerTurnsToSpawn, error);
}

void readObjectives(const engine::Dict* level, LevelData& out) {
    const engine::List* list = level->list("OptionalObjectives");
    if (!list) return;
    for (size_t i = 0; i < list->count(); ++i) {
        auto* entry = list->atAs<engine::List>(i);
        if (!entry) continue;
        // [text, counter id, compare type, value]; a short entry reads 0 / empty for the rest.
        LevelData::Objective o;
        if (auto* text = entry->atAs<engine::Str>(0)) o.text = text->s;
        o.counterId = intAt(entry, 1);
        o.compareType = intAt(entry, 2);
        o.value = intAt(entry, 3);
        out.objectives.push_back(o);
    }
}

}  // namespace

bool readLevelData(const engine::Dict* level, LevelData& out, std::string& error) {
    out = LevelData();
    if (!level) {
        error = "level dictionary missing";
        return false;
    }
    out.levelId = level->intOf("LevelId");
    if (!readGrid(level, out, error)) return false;
    readObjectives(level, out);
    out.wickets = level->intOf("Wickets");
    out.runsToScore = level->intOf("RunsToScore");
    out.balls = level->intOf("Balls");
    if (out.wickets < 1 || out.balls < 1 || out.runsToScore < 0) {
        error = "Wickets " + std::to_string(out.wickets) + ", Balls " + std::to_string(out.balls) +
                ", RunsToScore " + std::to_string(out.runsToScore) + " (needs at least 1 wicket and 1 ball)";
        return false;
    }
    out.seed = level->intOf("Seed");
    if (!readColors(level, out, error) || !readSpawns(level, out, error)) return false;
    out.specialTileActive = level->intOf("SpecialTileActive") != 0;
    return true;
}
