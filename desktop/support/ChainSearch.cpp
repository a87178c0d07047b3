#include "ChainSearch.h"

#include <algorithm>
#include <cstdint>

#include "engine/Counted.h"
#include "engine/Geometry.h"
#include "gameplay/Chain.h"
#include "gameplay/Gem.h"
#include "gameplay/ProbeTile.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/WicketBomb.h"

namespace {

// Cells one step apart: a tile at (row, col) stands at (col, -row).
constexpr float kStep = 1.0f;

}  // namespace

struct ChainSearch::Impl {
    // How a start is searched (see plan()).
    enum class Mode { Rule, Plain, Wild };
    static constexpr size_t kNoBound = size_t(-1);

    engine::Ref<ProbeTile> tiles[kSize][kSize];
    std::vector<ProbeTile*> rainbows;
    bool startColour[kSize][kSize] = {};  // the cell holds its tile's colour at the start
    ProbeChain chain;
    Path path;
    int budget = 0;
    const std::function<void(const Path&)>* visit = nullptr;
    // For longest(): only a chain longer than this one is kept, and a start's search stops once
    // its chain holds `bound` tiles.
    Path* longestSoFar = nullptr;
    size_t bound = kNoBound;
    void seen() {
        if (!longestSoFar) {
            if (visit) (*visit)(path);
            return;
        }
        if (path.size() <= longestSoFar->size()) return;
        *longestSoFar = path;
        if (path.size() >= bound) budget = 0;  // as if the budget ran out here
    }

    // The cells around each cell.
    uint64_t neighbours[kSize * kSize] = {};
    void findNeighbours() {
        for (int cell = 0; cell < kSize * kSize; ++cell) {
            const int r = cell / kSize, c = cell % kSize;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int nr = r + dr, nc = c + dc;
                    if ((dr || dc) && nr >= 0 && nr < kSize && nc >= 0 && nc < kSize)
                        neighbours[cell] |= uint64_t(1) << (nr * kSize + nc);
                }
        }
    }

    // The search from a colour ball while its chain holds no rainbow: every move over an
    // admitted tile adds it and nothing else changes, so the same moves, in the same order (cells
    // around the last one in rising row, then column) and with the same budget, are made on cell
    // masks. A move onto a rainbow hands the rest of that branch to the rule.
    uint64_t admitted = 0, used = 0, wild = 0, rainbowCells = 0;
    void extendPlain(int cell) {
        if (path.size() >= 3) seen();
        if (--budget <= 0) return;
        uint64_t next = neighbours[cell] & admitted & ~used;
        while (next) {
            const int n = __builtin_ctzll(next);
            next &= next - 1;
            used |= uint64_t(1) << n;
            path.push_back({n / kSize, n % kSize});
            if (!(rainbowCells & (uint64_t(1) << n))) {
                extendPlain(n);
            } else if (colourStart) {
                reference = key[path[0].row * kSize + path[0].col];
                rainbowsHeld = 1;
                rainbowColours = 0;
                notWildAfter = 0;
                extendMixed(n);
            } else {
                ruleThrough();
            }
            path.pop_back();
            used &= ~(uint64_t(1) << n);
            if (budget <= 0) return;
        }
    }
    // From a wild start while the chain holds only wild tiles: every tile reached may join; the
    // first colour ball that joins decides the colour of the rest.
    void extendWild(int cell) {
        if (path.size() >= 3) seen();
        if (--budget <= 0) return;
        uint64_t next = neighbours[cell] & open & ~used;
        while (next) {
            const int n = __builtin_ctzll(next);
            next &= next - 1;
            used |= uint64_t(1) << n;
            path.push_back({n / kSize, n % kSize});
            if (rainbowCells & (uint64_t(1) << n)) {
                ruleThrough();
            } else if (wild & (uint64_t(1) << n)) {
                extendWild(n);
            } else {
                admitted = wild | rainbowCells | sameColour(n);
                extendPlain(n);
            }
            path.pop_back();
            used &= ~(uint64_t(1) << n);
            if (budget <= 0) return;
        }
    }
    uint64_t open = 0;  // the tiles a finger may step on

    // From a colour ball, once a rainbow has joined, the rule on cell masks. What it keeps: the
    // colour the next tile must match (the reference's colour id, as a key), the rainbows of the
    // chain in order, whether each has taken a colour, and how many tiles after the last one are
    // not wild. A move over a tile: while a rainbow of the chain has no colour, every tile joins
    // and the first such rainbow takes the colour of the tile (not of a joker or rainbow);
    // otherwise a tile joins when it has the reference's colour or is wild or a rainbow. A
    // rainbow that joins has no colour, and the last rainbow lets go of its colour while only
    // wild tiles follow it. The last colour ball no longer becomes the reference.
    bool colourStart = false;
    int key[kSize * kSize] = {};  // each cell's colour id, as a number
    uint64_t jokers = 0;
    int reference = 0;
    int rainbowsHeld = 0;
    uint64_t rainbowColours = 0;  // bit i: the chain's i-th rainbow has a colour
    int notWildAfter = 0;
    void extendMixed(int cell) {
        if (path.size() >= 3) seen();
        if (--budget <= 0) return;
        uint64_t next = neighbours[cell] & open & ~used;
        while (next) {
            const int n = __builtin_ctzll(next);
            next &= next - 1;
            const uint64_t bit = uint64_t(1) << n;
            const int savedReference = reference, savedHeld = rainbowsHeld, savedAfter = notWildAfter;
            const uint64_t savedColours = rainbowColours;
            const uint64_t held = rainbowsHeld >= 64 ? ~uint64_t(0) : (uint64_t(1) << rainbowsHeld) - 1;
            const uint64_t uncoloured = held & ~rainbowColours;
            bool joins = true;
            if (uncoloured) {
                if (!(bit & (jokers | rainbowCells))) {
                    rainbowColours |= uncoloured & (~uncoloured + 1);
                    reference = key[n];
                }
            } else {
                joins = key[n] == reference || (bit & (wild | rainbowCells));
            }
            if (joins) {
                if (bit & rainbowCells) {
                    ++rainbowsHeld;
                    notWildAfter = 0;
                } else if (!(bit & wild)) {
                    ++notWildAfter;
                }
                if (notWildAfter == 0 && rainbowsHeld <= 64) rainbowColours &= ~(uint64_t(1) << (rainbowsHeld - 1));
                used |= bit;
                path.push_back({n / kSize, n % kSize});
                extendMixed(n);
                path.pop_back();
                used &= ~bit;
            }
            reference = savedReference;
            rainbowsHeld = savedHeld;
            notWildAfter = savedAfter;
            rainbowColours = savedColours;
            if (budget <= 0) return;
        }
    }

    // The branch of the path drawn so far, which has just stepped on a rainbow, searched by the
    // rule: its state is the path's, played again from the start.
    const Cells* cellsNow = nullptr;
    void ruleThrough() {
        begin(at(path[0].row, path[0].col), *cellsNow);
        ChainHooks none;
        for (size_t i = 1; i < path.size(); ++i) chain.moveOver(at(path[i].row, path[i].col), kStep, none);
        extend();
    }

    // Searches from the start at (r, c) with `budget` moves, each chain of three or more told to
    // `visit`, as plan() says.
    void searchFrom(ProbeTile* start, int r, int c, Mode mode, int budget_, const Cells& cells,
                    const std::function<void(const Path&)>& visit_) {
        path = {{r, c}};
        budget = budget_;
        visit = &visit_;
        used = uint64_t(1) << (r * kSize + c);
        cellsNow = &cells;
        if (mode == Mode::Plain) return extendPlain(r * kSize + c);
        if (mode == Mode::Wild) return extendWild(r * kSize + c);
        begin(start, cells);
        if (chain.length() != 1) return;
        extend();
    }

    // What a move over a tile not in the chain may change, to put back once its branch is
    // searched: the tile is added or not, the reference and the head move, the wild-start flags
    // and the rainbows' colours change (such a move never steps back).
    struct Undo {
        size_t length;
        ProbeTile* reference;
        engine::Point head;
        bool startedOnWildTile, wildReferenceFound;
        uint64_t rainbowColours;
    };
    Undo undo() const {
        uint64_t colours = 0;
        for (size_t i = 0; i < rainbows.size(); ++i)
            if (rainbows[i]->colourSet) colours |= uint64_t(1) << i;
        return {chain.length(),          chain.reference.get(),    chain.head,
                chain.startedOnWildTile, chain.wildReferenceFound, colours};
    }
    void restore(const Undo& u) {
        while (chain.tiles.size() > u.length) chain.tiles.pop_back();
        if (chain.reference.get() != u.reference) chain.reference = u.reference;
        chain.head = u.head;
        chain.startedOnWildTile = u.startedOnWildTile;
        chain.wildReferenceFound = u.wildReferenceFound;
        for (size_t i = 0; i < rainbows.size(); ++i) rainbows[i]->colourSet = (u.rainbowColours >> i) & 1;
    }

    ProbeTile* at(int r, int c) const {
        if (r < 0 || r >= kSize || c < 0 || c >= kSize) return nullptr;
        return tiles[r][c].get();
    }

    // How a start is searched, and the most tiles its chains can hold (kNoBound: no bound).
    // From a colour ball the colour rule admits the tiles of its colour id, the wild kinds and
    // rainbows; from a joker or special tile every tile until the first colour ball joins, then
    // that ball's colour, the wild kinds and rainbows. Until a rainbow joins, that is the whole
    // rule, and the search runs on cell masks (Plain, Wild); past a rainbow the chain may take
    // another colour, and there is no bound. Tiles of other kinds have rules of their own: a
    // start that reaches one is searched by the rule itself (Rule). Without either, the chains
    // hold only tiles reached from the start tile by tile over the tiles it may admit.
    bool shortcuts = true;
    Mode plan(const ProbeTile* start, int row, int col, size_t& bound) {
        bound = kNoBound;
        if (!shortcuts) return Mode::Rule;
        const bool colour = isColourTile(start->tileType);
        // A chain starts wild when its start's colour id is the wild one.
        const bool wildStart = start->colorId == "100";
        if (colour ? wildStart : !(ProbeChain::isWild(start) && wildStart)) return Mode::Rule;
        uint64_t odd = 0;
        colourStart = colour;
        open = wild = rainbowCells = jokers = 0;
        admitted = 0;
        for (int r = 0; r < kSize; ++r)
            for (int c = 0; c < kSize; ++c) {
                const ProbeTile* t = at(r, c);
                if (!t || ProbeChain::stopsTheMove(t)) continue;
                const uint64_t bit = uint64_t(1) << (r * kSize + c);
                open |= bit;
                if (t->tileType == JOKER) jokers |= bit;
                if (ProbeChain::isWild(t))
                    wild |= bit;
                else if (t->tileType == RAINBOW)
                    rainbowCells |= bit;
                else if (!isColourTile(t->tileType) || t->colorId == "100")
                    odd |= bit;  // another kind
                if (colour && (ProbeChain::isWild(t) || t->tileType == RAINBOW || t->colorId == start->colorId))
                    admitted |= bit;
            }
        const uint64_t reached = spread(uint64_t(1) << (row * kSize + col), colour ? admitted : open);
        if (reached & odd) return Mode::Rule;
        if (!(reached & rainbowCells)) bound = size_t(__builtin_popcountll(reached));
        return colour ? Mode::Plain : Mode::Wild;
    }
    // The cells reached from `from` tile by tile over `over`.
    uint64_t spread(uint64_t from, uint64_t over) const {
        uint64_t reached = from, grown = from;
        do {
            reached = grown;
            for (uint64_t edge = reached; edge; edge &= edge - 1) grown |= over & neighbours[__builtin_ctzll(edge)];
        } while (grown != reached);
        return reached;
    }
    // The cells whose tiles have the colour id of the tile in `cell`.
    uint64_t sameColour(int cell) const {
        const std::string& id = at(cell / kSize, cell % kSize)->colorId;
        uint64_t m = 0;
        for (int i = 0; i < kSize * kSize; ++i) {
            const ProbeTile* t = at(i / kSize, i % kSize);
            if (t && !ProbeChain::stopsTheMove(t) && t->colorId == id) m |= uint64_t(1) << i;
        }
        return m;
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
        chain.release();
        chain.startedOnWildTile = chain.wildReferenceFound = false;
        chain.reference = start;
        chain.start(start);
        ChainHooks none;
        chain.moveOver(start, kStep, none);
    }

    void extend() {
        if (path.size() >= 3) seen();
        if (--budget <= 0) return;
        const GridCell last = path.back();
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if (dr == 0 && dc == 0) continue;
                ProbeTile* t = at(last.row + dr, last.col + dc);
                if (!t || t->isInChain || ProbeChain::stopsTheMove(t)) continue;
                // The rule's state before the move, put back once this branch is searched.
                const Undo saved = undo();
                ChainHooks none;
                chain.moveOver(t, kStep, none);
                if (chain.length() == path.size() + 1 && chain.last() == t) {
                    path.push_back({last.row + dr, last.col + dc});
                    extend();
                    path.pop_back();
                }
                t->isInChain = false;
                restore(saved);
                if (budget <= 0) return;
            }
        }
    }
};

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
            cell.colourSet = set && *set;
            if (const auto* bomb = dynamic_cast<const WicketBomb*>(g)) cell.turnsLeft = bomb->turnsLeft;
        }
    }
    return cells;
}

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
    impl_->findNeighbours();
    std::vector<std::string> ids;
    for (int i = 0; i < kSize * kSize; ++i) {
        const std::string& id = cells_[size_t(i / kSize)][size_t(i % kSize)].colorId;
        const auto found = std::find(ids.begin(), ids.end(), id);
        impl_->key[i] = int(found - ids.begin());
        if (found == ids.end()) ids.push_back(id);
    }
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const Cell& cell = cells_[size_t(r)][size_t(c)];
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

void ChainSearch::setShortcuts(bool on) { impl_->shortcuts = on; }

void ChainSearch::forEachChain(const std::function<void(const Path&)>& visit, int budget) {
    // Colour balls first, then the other tiles a chain may start on, each in row-major order.
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 0; r < kSize; ++r) {
            for (int c = 0; c < kSize; ++c) {
                ProbeTile* start = impl_->at(r, c);
                if (!start || !ProbeChain::mayStart(start) || isColourTile(start->tileType) != (pass == 0)) continue;
                size_t bound = 0;
                const Impl::Mode mode = impl_->plan(start, r, c, bound);
                impl_->searchFrom(start, r, c, mode, budget, cells_, visit);
            }
        }
    }
    impl_->visit = nullptr;
}

ChainSearch::Path ChainSearch::longest(int budget) {
    // The chains of forEachChain, less those that could not be longer than the best found: a
    // start whose chains can't hold more tiles is not searched, and a start's search stops once
    // a chain of it holds every tile it could (only a longer chain replaces the best).
    Path best;
    const std::function<void(const Path&)> none;
    impl_->longestSoFar = &best;
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 0; r < kSize; ++r) {
            for (int c = 0; c < kSize; ++c) {
                ProbeTile* start = impl_->at(r, c);
                if (!start || !ProbeChain::mayStart(start) || isColourTile(start->tileType) != (pass == 0)) continue;
                const Impl::Mode mode = impl_->plan(start, r, c, impl_->bound);
                if (impl_->bound <= best.size()) continue;
                impl_->searchFrom(start, r, c, mode, budget, cells_, none);
            }
        }
    }
    impl_->visit = nullptr;
    impl_->longestSoFar = nullptr;
    impl_->bound = Impl::kNoBound;
    return best;
}

size_t ChainSearch::drawnLength(const Path& path) {
    if (path.empty()) return 0;
    ProbeTile* start = impl_->at(path.front().row, path.front().col);
    if (!start || !ProbeChain::mayStart(start)) return 0;
    impl_->begin(start, cells_);
    ChainHooks none;
    for (size_t i = 1; i < path.size(); ++i) {
        ProbeTile* t = impl_->at(path[i].row, path[i].col);
        if (!t || ProbeChain::stopsTheMove(t)) continue;
        impl_->chain.moveOver(t, kStep, none);
    }
    return impl_->chain.length();
}
