#include "gameplay/BoardSolvability.h"

#include <string>

#include "gameplay/ProbeTile.h"

namespace {

void looks(ProbeTile& t, int tileType, const char* colorId) {
    t.tileType = tileType;
    t.colorId = colorId;
}

// The tile kind and colour id of a cell, as the board's tiles carry them.
void describe(const SolveCell& cell, ProbeTile& t) {
    switch (cell.kind) {
        case SolveKind::Plain: return looks(t, cell.color, std::to_string(cell.color).c_str());
        case SolveKind::Wild: return looks(t, JOKER, "100");
        case SolveKind::RainBow: return looks(t, RAINBOW, "101");
        case SolveKind::WicketBomb: return looks(t, WICKETBOMB, "101");
        case SolveKind::TimeBomb: return looks(t, TIMEBOMB, "101");
        case SolveKind::Blocker: return looks(t, BLOCKER, "102");
        case SolveKind::Void: return looks(t, TVOID, "");
        case SolveKind::Empty: return;
    }
}

class Probe {
public:
    explicit Probe(const SolveGrid& grid) {
        cols_ = grid.empty() ? 0 : int(grid[0].size());
        for (size_t r = 0; r < grid.size(); ++r) {
            tiles_.emplace_back();
            for (size_t c = 0; c < grid[r].size(); ++c) {
                if (grid[r][c].kind == SolveKind::Empty) {
                    tiles_.back().emplace_back();
                    continue;
                }
                auto* t = new ProbeTile();
                describe(grid[r][c], *t);
                t->place = engine::Point(float(c), -float(r));
                tiles_.back().emplace_back(t);
                t->release();  // the Ref holds the only use
            }
        }
    }

    ProbeTile* at(GridCell cell) const {
        if (cell.row < 0 || cell.col < 0 || size_t(cell.row) >= tiles_.size() ||
            size_t(cell.col) >= tiles_[size_t(cell.row)].size())
            return nullptr;
        return tiles_[size_t(cell.row)][size_t(cell.col)].get();
    }
    std::vector<GridCell> neighbours(GridCell of) const {
        return blastCells(BLAST_SURROUNDING, of.row, of.col, int(tiles_.size()), cols_);
    }

    // A finger down on the first cell, a move over it, then one move over each cell after it:
    // the length of the chain drawn.
    size_t draw(const std::vector<GridCell>& path) {
        // Only the path's tiles can carry a flag of an earlier try.
        for (const GridCell& cell : path)
            if (ProbeTile* t = at(cell)) t->isInChain = t->colourSet = false;
        ProbeTile* start = at(path.front());
        if (!start || !ProbeChain::mayStart(start)) return 0;
        // As touch began leaves a chain: the flags clear, the start the reference.
        chain_.release();
        chain_.startedOnWildTile = chain_.wildReferenceFound = false;
        chain_.reference = start;
        chain_.start(start);
        ChainHooks none;
        chain_.moveOver(start, kStep, none);
        for (size_t i = 1; i < path.size(); ++i) {
            ProbeTile* t = at(path[i]);
            if (!t || ProbeChain::stopsTheMove(t)) continue;
            chain_.moveOver(t, kStep, none);
        }
        return chain_.length();
    }

private:
    static constexpr float kStep = 1.0f;
    int cols_ = 0;
    std::vector<std::vector<engine::Ref<ProbeTile>>> tiles_;
    ProbeChain chain_;  // one chain for every try, so its lists keep their room
};

bool stopsChains(SolveKind k) {
    return k == SolveKind::Blocker || k == SolveKind::WicketBomb || k == SolveKind::TimeBomb || k == SolveKind::Void;
}

// The chain's wild cells take the colour of the colour ball before them (after them at its start).
void colourWildCells(SolveGrid& grid, const std::vector<GridCell>& chain) {
    int colour = 0;
    for (const GridCell& c : chain)
        if (grid[size_t(c.row)][size_t(c.col)].kind == SolveKind::Plain) {
            colour = grid[size_t(c.row)][size_t(c.col)].color;
            break;
        }
    for (const GridCell& c : chain) {
        SolveCell& cell = grid[size_t(c.row)][size_t(c.col)];
        if (cell.kind == SolveKind::Plain) colour = cell.color;
        if (cell.kind == SolveKind::Wild && colour != 0) cell.color = colour;
    }
}

// The first three non-empty, non-void neighbours of the first tile that may start a chain and
// stands next to a tile of another colour id.
std::vector<GridCell> repairCellsOf(const Probe& probe, const SolveGrid& grid) {
    auto takeable = [&](GridCell n) {
        const ProbeTile* t = probe.at(n);
        return t && grid[size_t(n.row)][size_t(n.col)].kind != SolveKind::Void;
    };
    for (size_t r = 0; r < grid.size(); ++r) {
        for (size_t c = 0; c < grid[r].size(); ++c) {
            const GridCell from{int(r), int(c)};
            const ProbeTile* start = probe.at(from);
            if (!start || !ProbeChain::mayStart(start)) continue;
            const std::vector<GridCell> around = probe.neighbours(from);
            bool otherColour = false;
            for (const GridCell& n : around)
                if (takeable(n) && probe.at(n)->colorId != start->colorId) otherColour = true;
            if (!otherColour) continue;
            std::vector<GridCell> out;
            for (const GridCell& n : around) {
                if (!takeable(n)) continue;
                out.push_back(n);
                if (out.size() == 3) break;
            }
            return out;
        }
    }
    return {};
}

}  // namespace

SolveResult findUnsolvable(SolveGrid& grid) {
    Probe probe(grid);
    SolveResult result;
    for (size_t r = 0; r < grid.size(); ++r) {
        for (size_t c = 0; c < grid[r].size(); ++c) {
            const GridCell first{int(r), int(c)};
            const ProbeTile* start = probe.at(first);
            if (!start || !ProbeChain::mayStart(start)) continue;
            for (const GridCell& second : probe.neighbours(first)) {
                const ProbeTile* t2 = probe.at(second);
                if (!t2 || stopsChains(grid[size_t(second.row)][size_t(second.col)].kind)) continue;
                if (probe.draw({first, second}) < 2) continue;
                for (const GridCell& third : probe.neighbours(second)) {
                    if (third == first || !probe.at(third)) continue;
                    if (probe.draw({first, second, third}) < 3) continue;
                    result.candidate = {first, second, third};
                    colourWildCells(grid, result.candidate);
                    return result;
                }
            }
        }
    }
    result.unsolvable = true;
    result.repairCells = repairCellsOf(probe, grid);
    return result;
}
