#include "ChainSearch.h"

#include "engine/Counted.h"
#include "engine/Geometry.h"
#include "gameplay/Chain.h"
#include "gameplay/Gem.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/WicketBomb.h"

namespace {

// A cell as the chain's rule sees a tile: its kind, colour id, place and chain flags.
class ProbeTile : public engine::Counted {
public:
    int tileType = TNONE;
    std::string colorId;
    bool isInChain = false;
    bool colourSet = false;
    engine::Point place;

    engine::Point position() const { return place; }
    // Null tells that the tile has no such flag; for a rainbow the pointer reaches the field
    // itself, so a write through it changes the tile.
    bool* rainbowColourSet() { return tileType == RAINBOW ? &colourSet : nullptr; }
};

using ProbeChain = Chain<ProbeTile, engine::Counted>;

// Cells one step apart: a tile at (row, col) stands at (col, -row).
constexpr float kStep = 1.0f;

}  // namespace

struct ChainSearch::Impl {
    engine::Ref<ProbeTile> tiles[kSize][kSize];
    // Borrowed from `tiles`, which owns them; kept apart so that a move's undo need not scan the
    // whole grid.
    std::vector<ProbeTile*> rainbows;
    bool startColour[kSize][kSize] = {};  // the cell holds its tile's colour at the start
    ProbeChain chain;
    Path path;
    // Calls of extend() left for the current start tile.
    int budget = 0;
    const std::function<void(const Path&)>* visit = nullptr;

    ProbeTile* at(int r, int c) const {
        if (r < 0 || r >= kSize || c < 0 || c >= kSize) return nullptr;
        return tiles[r][c].get();
    }

    // Every flag back as the board left it, and the finger down on `start` (touch began, then a
    // move over the start tile).
    void begin(ProbeTile* start, const Cells& cells) {
        for (int r = 0; r < kSize; ++r)
            for (int c = 0; c < kSize; ++c)
                if (ProbeTile* t = at(r, c)) {
                    t->isInChain = false;
                    t->colourSet = cells[size_t(r)][size_t(c)].colourSet;
                }
        // The old chain is let go before the new start is set, as this object is reused for every
        // start and replay.
        chain.release();
        chain.startedOnWildTile = chain.wildReferenceFound = false;
        chain.reference = start;
        chain.start(start);
        ChainHooks none;
        chain.moveOver(start, kStep, none);
    }

    // Reports the current path, then tries the eight neighbours of its last tile. The report comes
    // before the budget test, so the call that uses up the budget still counts: with 3, the start
    // leaves 2, a second tile 1, and a third tile's path is visited before 0 ends the walk.
    void extend() {
        if (path.size() >= 3 && visit) (*visit)(path);
        if (--budget <= 0) return;
        const GridCell last = path.back();
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if (dr == 0 && dc == 0) continue;
                ProbeTile* t = at(last.row + dr, last.col + dc);
                if (!t || t->isInChain || ProbeChain::stopsTheMove(t)) continue;
                // The rule's state before the move, put back once this branch is searched.
                const ProbeChain saved = chain;
                std::vector<bool> rainbowFlags;
                rainbowFlags.reserve(rainbows.size());
                // A move may change the flag of a rainbow other than `t`, so all of them are
                // saved.
                for (const ProbeTile* rb : rainbows) rainbowFlags.push_back(rb->colourSet);
                ChainHooks none;
                chain.moveOver(t, kStep, none);
                // The rule may refuse the tile or change the chain otherwise; only a move that
                // added exactly this tile at the end keeps `path` and the chain in step.
                if (chain.length() == path.size() + 1 && chain.last() == t) {
                    path.push_back({last.row + dr, last.col + dc});
                    extend();
                    path.pop_back();
                }
                // False is the value from before the move, since tiles already in the chain were
                // skipped above.
                t->isInChain = false;
                chain = saved;
                for (size_t i = 0; i < rainbows.size(); ++i) rainbows[i]->colourSet = rainbowFlags[i];
                // Tested only after the undo, so every level hands back its state even when the
                // budget runs out.
                if (budget <= 0) return;
            }
        }
    }
};

// The ids group the types: colour tiles use their own number (type 3 gets "3"), while several
// special types share one id. Any other type keeps the cell's default id.
ChainSearch::Cell ChainSearch::Cell::of(int type) {
    Cell cell;
    cell.tileType = type;
    if (isColourTile(type))
        cell.colorId = std::to_string(type);
    else if (type == JOKER || type == SPECIALTILE)
        cell.colorId = "100";
    else if (type == RAINBOW || type == WICKETBOMB || type == TIMEBOMB)
        cell.colorId = "101";
    else if (type == BLOCKER)
        cell.colorId = "102";
    return cell;
}

ChainSearch::Cells ChainSearch::cellsOf(const PuzzleLayer* board) {
    Cells cells;
    // Without a board or its grid the result is the untouched cells, not an error.
    if (!board || !board->grid) return cells;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            Gem* g = board->getGemWithRowAndCol(r, c);
            // A tutorial's tiles outside its lesson are inactive; the finger passes over them.
            if (!g || !g->isActive) continue;
            Cell& cell = cells[size_t(r)][size_t(c)];
            cell.tileType = g->tileType;
            cell.colorId = g->colorId;
            const bool* set = g->rainbowColourSet();
            // The pointer may be null, so it is tested before the flag is read.
            cell.colourSet = set && *set;
            if (const auto* bomb = dynamic_cast<const WicketBomb*>(g)) cell.turnsLeft = bomb->turnsLeft;
        }
    }
    return cells;
}

// Each character is one cell, row by row. Short rows and unknown characters leave their cells
// untouched, and whatever lies beyond kSize is ignored.
ChainSearch::Cells ChainSearch::parse(const std::vector<std::string>& rows) {
    Cells cells;
    for (size_t r = 0; r < rows.size() && r < size_t(kSize); ++r) {
        for (size_t c = 0; c < rows[r].size() && c < size_t(kSize); ++c) {
            const char ch = rows[r][c];
            int type = TNONE;
            if (ch >= '1' && ch <= '7') type = ch - '0';
            switch (ch) {
                case 'J': type = JOKER; break;
                case 'S': type = SPECIALTILE; break;
                case 'R': type = RAINBOW; break;
                case 'B': type = BLOCKER; break;
                case 'W': type = WICKETBOMB; break;
                case 'T': type = TIMEBOMB; break;
                case 'V': type = TVOID; break;
                default: break;
            }
            if (type != TNONE) cells[r][c] = Cell::of(type);
        }
    }
    return cells;
}

ChainSearch::ChainSearch(const Cells& cells) : cells_(cells), impl_(new Impl) {
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const Cell& cell = cells_[size_t(r)][size_t(c)];
            // An empty cell gets no tile, so at() gives null there just as it does off the grid.
            if (cell.tileType == TNONE) continue;
            auto* t = new ProbeTile();
            t->tileType = cell.tileType;
            t->colorId = cell.colorId;
            t->colourSet = cell.colourSet;
            t->place = engine::Point(float(c), -float(r));
            impl_->tiles[r][c] = t;
            t->release();  // the Ref holds the only use
            if (cell.tileType == RAINBOW) impl_->rainbows.push_back(t);
        }
    }
}

ChainSearch::~ChainSearch() { delete impl_; }

// The budget is given afresh to each start tile, so the total work grows with the number of
// starts. `visit` receives the path the walk goes on changing, so a visitor must copy what it
// wants to keep.
void ChainSearch::forEachChain(const std::function<void(const Path&)>& visit, int budget) {
    // Colour balls first, then the other tiles a chain may start on, each in row-major order.
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 0; r < kSize; ++r) {
            for (int c = 0; c < kSize; ++c) {
                ProbeTile* start = impl_->at(r, c);
                if (!start || !ProbeChain::mayStart(start) || isColourTile(start->tileType) != (pass == 0)) continue;
                impl_->begin(start, cells_);
                // A start the rule did not take leaves no chain to extend.
                if (impl_->chain.length() != 1) continue;
                impl_->path = {{r, c}};
                impl_->budget = budget;
                impl_->visit = &visit;
                impl_->extend();
            }
        }
    }
    impl_->visit = nullptr;
}

ChainSearch::Path ChainSearch::longest(int budget) {
    Path best;
    forEachChain(
        [&best](const Path& p) {
            // Strictly longer, so the first found of equal paths stays. Paths under three tiles
            // are never visited, so without a longer one the result is empty.
            if (p.size() > best.size()) best = p;
        },
        budget);
    return best;
}

size_t ChainSearch::drawnLength(const Path& path) {
    if (path.empty()) return 0;
    ProbeTile* start = impl_->at(path.front().row, path.front().col);
    if (!start || !ProbeChain::mayStart(start)) return 0;
    impl_->begin(start, cells_);
    ChainHooks none;
    // Replays the moves with no undo and no check that each was accepted, so the result can differ
    // from the path's size. Tiles left flagged here are cleared by the next begin().
    for (size_t i = 1; i < path.size(); ++i) {
        ProbeTile* t = impl_->at(path[i].row, path[i].col);
        if (!t || ProbeChain::stopsTheMove(t)) continue;
        impl_->chain.moveOver(t, kStep, none);
    }
    return impl_->chain.length();
}
