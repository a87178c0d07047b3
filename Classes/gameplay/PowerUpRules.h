#pragma once
// The power-up cards' pure rules: which tiles an effect may take and in what order, the most
// and second most frequent colour, and when a locked card opens.
//
// The board side hands these functions the tile kinds of its tiles in the order the effects
// walk the grid: row by row from the top, each row from the left (cells without a tile are
// left out by the caller).
#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

// Positions (in the walking order) of the colour balls, kinds 1 to 7.
std::vector<size_t> colourBallCandidates(const std::vector<int>& kinds);
// Positions of the tiles of kind `from`.
std::vector<size_t> kindCandidates(const std::vector<int>& kinds, int from);
// Positions that a whole-colour swap takes: the tiles of kind `from`, none for void cells.
std::vector<size_t> colourSwapCandidates(const std::vector<int>& kinds, int from);

// Shuffles in place with the game's generator: for k = 1 .. size - 1 in rising order the
// element at k swaps with the one at lrand48() % (k + 1). One draw per element after the first.
template <class T>
void shuffleWithGameDraws(std::vector<T>& items) {
    for (size_t k = 1; k < items.size(); ++k) {
        const size_t j = size_t(lrand48() % long(k + 1));
        std::swap(items[k], items[j]);
    }
}

// Shuffles the candidates and keeps the first n (all of them when there are fewer; none for a
// negative n).
std::vector<size_t> pickMorphTargets(std::vector<size_t> candidates, int n);

// The most frequent colour and the second most frequent one among the colour balls; colours
// are walked 1 to 7 and a count must be strictly larger to win, so ties keep the lower colour
// as the best and a later colour of the best's count becomes the second. (-1, -1) when fewer
// than two colours are present.
struct ColourPair {
    int best = -1;
    int second = -1;
};
ColourPair mostAndSecondMostFrequentColour(const std::vector<int>& kinds);

// A card opens when it is locked (state 2) and either the progress level is its unlock level
// or more stars than its threshold have been earned.
bool cardUnlocksNow(int state, int levelToUnlock, int starsToUnlock, int progress, int stars);
