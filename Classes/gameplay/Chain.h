#pragma once
// The chain being drawn, as a value: its tiles in drawing order with one line per link, the
// colour reference (the tile whose colour id a candidate must match) and the wild-start flags.
// It decides which tile may join, when the finger has stepped back and when a rainbow lets go of
// its colour; it plays nothing. The board (PuzzleLayerChain.cpp) plays the tiles' states, the
// sounds and the lines around these steps (moveOver's hooks), and the unsolvable-board check
// (BoardSolvability.cpp) plays the same steps on its own probe tiles, so both follow one rule.
// PuzzleLayer::chainTiles, chainLines, chainReference and chainHead are a board's chain.tiles,
// chain.lines, chain.reference and chain.head; startedOnWildTile and wildReferenceFound keep
// their names.
//
// Tile is the board's tile class or a test's own: a counted class with `tileType`, `colorId`
// (text), `isInChain`, `position()` and `rainbowColourSet()` (the flag RainBow::isColourSet of a
// rainbow, null for every other kind). Line is the class of the line nodes, only held here.
#include <algorithm>
#include <vector>

#include "engine/Counted.h"
#include "engine/Geometry.h"
#include "gameplay/ChainGeometry.h"
#include "gameplay/TileType.h"

// What the board does around the rule steps of a move (ChainHooks below does nothing): the
// tiles' states, the sounds, the batting power and the line nodes.
struct ChainHooks {
    void startEntered() {}
    template <class Tile>
    void joining(Tile*) {}  // `t` is about to join (it is a neighbour not yet in the chain)
    template <class Tile>
    void appended(Tile* previous, Tile* t) {
        (void)previous, (void)t;
    }
    template <class Tile>
    void leaving(Tile* last, size_t length) {
        (void)last, (void)length;
    }  // a step back, before it leaves
    template <class Line>
    void left(const engine::Ref<Line>& line) {
        (void)line;
    }  // after it left, with its line (may be null)
    template <class Tile>
    void rainbowTakes(Tile* t) {
        (void)t;
    }  // a rainbow of the chain takes the colour of `t`
};

template <class Tile, class Line>
class Chain {
public:
    // Tiles that join a chain of any colour without changing its colour.
    static bool isWild(const Tile* t) { return t->tileType == SPECIALTILE || t->tileType == JOKER; }
    // The tiles a chain may start on: a colour ball, a special tile, a joker or a rainbow.
    static bool mayStart(const Tile* t) { return isColourTile(t->tileType) || isWild(t) || t->tileType == RAINBOW; }
    // A tile under the finger that stops the move at once: the chain goes on from its head.
    static bool stopsTheMove(const Tile* t) { return isChainBlocking(t->tileType); }

    // The rule steps of one move of the finger over `t` (not a tile that stops the move): the
    // colour rule, the start tile entering, `t` joining when it is a neighbour of the head not
    // yet in the chain, the reference following the last colour ball, the step back and the
    // rainbows letting go. Answers false when the colour rule refused `t`. `hooks` is told of
    // each change as it happens (see ChainHooks).
    template <class Hooks>
    bool moveOver(Tile* t, float step, Hooks& hooks) {
        if (!admits(t, step, hooks)) return false;
        if (enterStart()) hooks.startEntered();
        if (isNeighbour(t, step) && !t->isInChain) {
            hooks.joining(t);
            if (!contains(t)) {
                Tile* previous = last();
                append(t);
                hooks.appended(previous, t);
            }
            head = t->position();
            t->isInChain = true;
        }
        followLastColour();
        if (Tile* back = steppedBackFrom(t)) {
            engine::Ref<Tile> leaver(back);
            hooks.leaving(back, length());
            back->isInChain = false;
            hooks.left(dropLast(t->position()));
        }
        releaseRainbows();
        return true;
    }

    // A chain is drawn from touch began until it is let go or handed to the collapse; its tile
    // list may be empty (the start tile enters at the first move that passes the colour rule).
    bool drawn() const { return drawn_; }
    size_t length() const { return tiles.size(); }
    Tile* last() const { return tiles.empty() ? nullptr : tiles.back().get(); }
    bool contains(const Tile* t) const {
        return std::any_of(tiles.begin(), tiles.end(), [t](const engine::Ref<Tile>& x) { return x.get() == t; });
    }

    // A new, empty chain whose head is `start`'s place (the reference is set by the caller).
    void start(const Tile* start) {
        drawn_ = true;
        tiles.clear();
        lines.clear();
        head = start->position();
    }
    // No chain any more: both lists dropped (the caller has taken the lines off the board).
    void release() {
        drawn_ = false;
        tiles.clear();
        lines.clear();
    }
    // The tiles leave, the chain stays drawn (a tutorial chain taken back).
    void empty() {
        tiles.clear();
        lines.clear();
    }

    // The wild start, the rainbow's colour and the colour rule for candidate `t` (`step` the
    // distance between cells): whether `t` may join. The reference and the flags move as the
    // rules say, also when the answer is no.
    template <class Hooks>
    bool admits(Tile* t, float step, Hooks& hooks) {
        const bool wild = isWild(t);
        const bool rainbow = t->tileType == RAINBOW;

        // A chain begun on a special tile or joker takes its colour from its first colour tile.
        size_t wildSpan = 0;
        if (reference->colorId == "100" && tiles.size() == 1) startedOnWildTile = true;
        if (startedOnWildTile && !wildReferenceFound) {
            wildSpan = tiles.size();
            for (size_t i = 0; i < tiles.size(); ++i) {
                if (!isWild(tiles[i].get())) {
                    reference = tiles[i];
                    wildReferenceFound = true;
                    wildSpan = i;
                    break;
                }
            }
        }

        // A rainbow without a colour takes the colour of the tile that follows it.
        for (const engine::Ref<Tile>& link : tiles) {
            bool* colourSet = link->rainbowColourSet();
            if (!colourSet || *colourSet) continue;
            if (!isNeighbour(t, step)) continue;
            if (t->tileType != JOKER && t->tileType != RAINBOW) {
                reference = t;
                *colourSet = true;
                hooks.rainbowTakes(t);
            }
            break;
        }

        return colourMatches(t->colorId, reference->colorId, wild, rainbow) ||
               (startedOnWildTile && tiles.size() <= wildSpan);
    }

    // The start tile (the reference) enters first when the list is empty; answers whether it did.
    bool enterStart() {
        if (!tiles.empty()) return false;
        tiles.push_back(reference);
        reference->isInChain = true;
        return true;
    }
    // `t` is one of the eight neighbours of the head.
    bool isNeighbour(const Tile* t, float step) const { return isEightNeighbour(head, t->position(), step); }
    void append(Tile* t) { tiles.emplace_back(t); }
    void addLine(Line* line) { lines.emplace_back(line); }

    // With two tiles or more and no rainbow among them, the last colour ball becomes the reference.
    void followLastColour() {
        if (tiles.size() < 2) return;
        bool hasRainbow = false;
        Tile* lastColour = nullptr;
        for (const engine::Ref<Tile>& g : tiles) {
            if (g->tileType == RAINBOW) hasRainbow = true;
            if (isColourTile(g->tileType)) lastColour = g.get();
        }
        if (!hasRainbow && lastColour) reference = lastColour;
    }
    // The finger went back: `t` stands exactly where the second-last tile stands. Answers the
    // last tile, which is to leave (null when the finger did not go back).
    Tile* steppedBackFrom(const Tile* t) const {
        if (tiles.size() < 2) return nullptr;
        const Tile* secondLast = tiles[tiles.size() - 2].get();
        return t->position() == secondLast->position() ? last() : nullptr;
    }
    // The last tile and the last line leave; the head moves to `to`. Answers the line, which the
    // caller takes off the board (null when there is none).
    engine::Ref<Line> dropLast(engine::Point to) {
        engine::Ref<Line> line;
        if (tiles.empty()) return line;
        tiles.pop_back();
        head = to;
        if (!lines.empty()) {
            line = lines.back();
            lines.pop_back();
        }
        return line;
    }

    // After each move over a tile: a wild last tile makes the chain look for its colour again,
    // and a rainbow lets go of its colour when it is last or only wild tiles follow it.
    void releaseRainbows() {
        const size_t n = tiles.size();
        if (n > 0) {
            Tile* lastTile = last();
            if (isWild(lastTile)) wildReferenceFound = false;
            if (bool* colourSet = lastTile->rainbowColourSet()) *colourSet = false;
        }
        if (n < 2) return;
        for (size_t i = n; i-- > 0;) {
            bool* colourSet = tiles[i]->rainbowColourSet();
            if (!colourSet) continue;
            bool onlyWildAfter = true;
            for (size_t j = i + 1; j < n; ++j)
                if (!isWild(tiles[j].get())) onlyWildAfter = false;
            if (onlyWildAfter) *colourSet = false;
            break;
        }
    }

    std::vector<engine::Ref<Tile>> tiles;  // in drawing order
    std::vector<engine::Ref<Line>> lines;  // line i joins tiles i and i + 1
    engine::Ref<Tile> reference;           // the start tile, later the tile to match
    engine::Point head;                    // the place of the last tile added
    bool startedOnWildTile = false;        // the chain began on a special tile or joker
    bool wildReferenceFound = false;       // ... and a colour tile of it has become the reference

private:
    bool drawn_ = false;
};
