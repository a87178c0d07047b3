#include "PlanningPlayer.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "gameplay/BallRules.h"
#include "gameplay/InningsRules.h"
#include "gameplay/LevelManager.h"

namespace {

constexpr int kSize = ChainSearch::kSize;
// Moves per start of the planner's search: enough for every chain of the groups a board holds.
constexpr int kPlanBudget = 1500;
// How much the groups left count against the runs of this ball, by attempt.
constexpr double kLeftWeights[] = {0.8, 0.4, 1.2, 0.6, 1.0, 0.2};
// A board's second-best group counts for this share of its worth (the refill may spoil it).
constexpr double kSecondGroup = 0.5;
// The runs a ball is worth to an innings that still has balls for them.
constexpr double kRunsPerBall = 3.0;
// The share of a wicket a new special tile is worth while wicket bombs are on the board.
constexpr double kSpecialTileShare = 0.25;

bool isWildKind(int type) { return type == JOKER || type == SPECIALTILE || type == RAINBOW; }

uint64_t maskOf(const ChainSearch::Path& path) {
    uint64_t m = 0;
    for (const GridCell& c : path) m |= uint64_t(1) << (c.row * kSize + c.col);
    return m;
}

// The board once the chain's cells are empty and the tiles above have fallen into them: each
// column's tiles keep their order and fill its non-void cells from the bottom (void cells never
// move, tiles fall past them), as the board's gravity leaves them. The cells left empty at the
// top hold nothing known yet.
ChainSearch::Cells afterChain(const ChainSearch::Cells& board, uint64_t chain) {
    ChainSearch::Cells out = board;
    for (int c = 0; c < kSize; ++c) {
        int to = kSize - 1;
        for (int r = kSize - 1; r >= 0; --r) {
            if (board[size_t(r)][size_t(c)].tileType == TVOID) continue;
            if (chain & (uint64_t(1) << (r * kSize + c))) continue;
            while (to >= 0 && board[size_t(to)][size_t(c)].tileType == TVOID) --to;
            if (to != r) out[size_t(to)][size_t(c)] = board[size_t(r)][size_t(c)];
            --to;
        }
        for (; to >= 0; --to)
            if (board[size_t(to)][size_t(c)].tileType != TVOID) out[size_t(to)][size_t(c)] = ChainSearch::Cell();
    }
    return out;
}

}  // namespace

PlanningPlayer::Rules PlanningPlayer::Rules::ofLoadedLevel() {
    LevelManager* lm = LevelManager::getInstance();
    Rules r;
    r.powerMin = lm->bowlingPowerRange[0];
    r.powerMax = std::max(lm->bowlingPowerRange[0], lm->bowlingPowerRange[1]);
    r.buckets = lm->buckets;
    r.outcomeCounts = lm->outcomeCounts;
    for (const auto& [id, outcome] : lm->bucketValues) {
        if (id < 0 || id > 1000) continue;
        if (r.outcomes.size() <= size_t(id)) r.outcomes.resize(size_t(id) + 1);
        r.outcomes[size_t(id)] = outcome;
    }
    r.jokerTable = lm->jokerPTable;
    r.specialTileLength = lm->specialTileSlots[0].chainLength;
    for (const SpecialTileSlot& slot : lm->specialTileSlots)
        if (slot.chainLength > 0) r.specialTileLength = std::min(r.specialTileLength, slot.chainLength);
    return r;
}

PlanningPlayer::PlanningPlayer(Rules rules, int attempt)
    : rules_(std::move(rules)),
      leftWeight_(kLeftWeights[size_t(std::max(attempt, 0)) % (sizeof kLeftWeights / sizeof kLeftWeights[0])]) {
    plain_.resize(kLongestChain + 1);
    joker_.resize(kLongestChain + 1);
    for (int n = kShortestChain; n <= kLongestChain; ++n) {
        plain_[size_t(n)] = ballOf(n, 0);
        joker_[size_t(n)] = ballOf(n, 1);
    }
    saturation_ = kLongestChain;
    for (int n = kLongestChain; n >= kShortestChain; --n)
        if (plain_[size_t(n)].runs >= plain_[kLongestChain].runs - 1e-9 &&
            plain_[size_t(n)].out <= plain_[kLongestChain].out + 1e-9)
            saturation_ = n;
}

PlanningPlayer::Ball PlanningPlayer::ballOf(int length, int jokers) const {
    Ball ball;
    if (jokers >= 1) {
        // A joker ball is a six or out: sure with two jokers or a long chain, else by the table.
        const double six =
            jokerSixWithoutDraw(jokers >= 2, length) ? 1.0 : double(jokerSixChance(rules_.jokerTable, length)) / 100.0;
        ball.runs = 6 * six;
        ball.out = 1 - six;
        ball.chance[6] = six;
        return ball;
    }
    const int powers = rules_.powerMax - rules_.powerMin + 1;
    for (int p = rules_.powerMin; p <= rules_.powerMax; ++p) {
        const int bucket = p > 0 ? findBucket(rules_.buckets, ballPercentage(length, p)) : -1;
        if (bucket < 0 || size_t(bucket) >= rules_.outcomeCounts.size()) continue;  // a dot ball
        const std::vector<int>& counts = rules_.outcomeCounts[size_t(bucket)];
        double total = 0;
        for (int c : counts) total += std::max(c, 0);
        if (total <= 0) continue;
        for (size_t id = 0; id < counts.size(); ++id) {
            const double chance = double(std::max(counts[id], 0)) / total / powers;
            const int value = id < rules_.outcomes.size() ? rules_.outcomes[id].Value : 0;
            if (value < 0) {
                ball.out += chance;
            } else {
                ball.runs += chance * value;
                ball.chance[std::min(value, 6)] += chance;
            }
        }
    }
    return ball;
}

double PlanningPlayer::Ball::runsUpTo(int need) const {
    double r = 0;
    for (int v = 1; v <= 6; ++v) r += chance[v] * std::min(v, need);
    return r;
}

double PlanningPlayer::expectedRuns(int length, int jokers) const {
    length = std::clamp(length, kShortestChain, kLongestChain);
    return (jokers >= 2 ? ballOf(length, 2) : jokers == 1 ? joker_[size_t(length)] : plain_[size_t(length)]).runs;
}

double PlanningPlayer::outChance(int length, int jokers) const {
    length = std::clamp(length, kShortestChain, kLongestChain);
    return (jokers >= 2 ? ballOf(length, 2) : jokers == 1 ? joker_[size_t(length)] : plain_[size_t(length)]).out;
}

double PlanningPlayer::worthLeft(const ChainSearch::Cells& board, int ballsAfter) const {
    if (ballsAfter <= 0) return 0;
    // The groups of each colour: its balls and the wild tiles between them, eight neighbours.
    std::vector<double> worths;
    for (int colour = TRED; colour <= TGREEN; ++colour) {
        bool seen[kSize][kSize] = {};
        for (int r = 0; r < kSize; ++r) {
            for (int c = 0; c < kSize; ++c) {
                if (seen[r][c] || board[size_t(r)][size_t(c)].tileType != colour) continue;
                int size = 0, balls = 0;
                GridCell todo[kSize * kSize];
                int pending = 0;
                todo[pending++] = {r, c};
                seen[r][c] = true;
                while (pending > 0) {
                    const GridCell at = todo[--pending];
                    ++size;
                    if (board[size_t(at.row)][size_t(at.col)].tileType == colour) ++balls;
                    for (int dr = -1; dr <= 1; ++dr)
                        for (int dc = -1; dc <= 1; ++dc) {
                            const int nr = at.row + dr, nc = at.col + dc;
                            if (nr < 0 || nr >= kSize || nc < 0 || nc >= kSize || seen[nr][nc]) continue;
                            const int t = board[size_t(nr)][size_t(nc)].tileType;
                            if (t != colour && !isWildKind(t)) continue;
                            seen[nr][nc] = true;
                            todo[pending++] = {nr, nc};
                        }
                }
                if (size < kShortestChain || balls == 0) continue;
                double worth = plain_[size_t(std::min(size, saturation_))].runs;
                // A group longer than one full ball needs keeps a second ball's worth.
                if (size >= saturation_ + kShortestChain && ballsAfter >= 2)
                    worth += kSecondGroup * plain_[size_t(std::min(size - saturation_, saturation_))].runs;
                worths.push_back(worth);
            }
        }
    }
    std::sort(worths.rbegin(), worths.rend());
    double worth = 0;
    if (!worths.empty()) worth += worths[0];
    if (worths.size() > 1 && ballsAfter >= 2) worth += kSecondGroup * worths[1];
    return worth;
}

ChainSearch::Path PlanningPlayer::choose(const ChainSearch::Cells& board, const Situation& now) const {
    ChainSearch search(board);
    const int need = now.target + 1 - now.runs;
    const int ballsAfter = now.ballsLeft - 1;
    // A wicket costs the runs the balls after it could bring, shared among the wickets left;
    // the last wicket costs the innings.
    const double future = std::min(double(std::max(need, 0)), kRunsPerBall * std::max(ballsAfter, 0));
    const double wicketPrice = future / std::max(now.wicketsLeft, 1) + (now.wicketsLeft <= 1 ? need : 0);

    // The wicket bombs on the board: each explodes for a wicket when its turns run out.
    uint64_t bombs = 0;
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            if (board[size_t(r)][size_t(c)].tileType == WICKETBOMB) bombs |= uint64_t(1) << (r * kSize + c);
    auto bombWorth = [&](int r, int c) {
        // One that goes off before the innings ends costs a wicket; a later one less.
        return board[size_t(r)][size_t(c)].turnsLeft <= now.ballsLeft ? wicketPrice : wicketPrice / 2;
    };

    ChainSearch::Path best;
    double bestWorth = -1e18;
    std::unordered_set<uint64_t> tried;
    search.forEachChain(
        [&](const ChainSearch::Path& path) {
            const uint64_t mask = maskOf(path);
            if (!tried.insert(mask).second) return;
            int jokers = 0;
            for (const GridCell& c : path)
                if (board[size_t(c.row)][size_t(c.col)].tileType == JOKER) ++jokers;
            const int length = int(path.size());
            const Ball ball = jokers >= 2   ? ballOf(length, 2)
                              : jokers == 1 ? joker_[size_t(std::min(length, kLongestChain))]
                                            : plain_[size_t(std::min(length, kLongestChain))];
            double worth = ball.runsUpTo(std::max(need, 1)) - wicketPrice * ball.out;
            if (bombs) {
                // A special tile of the chain blasts the eight cells around it.
                uint64_t blasted = 0;
                for (const GridCell& c : path) {
                    if (board[size_t(c.row)][size_t(c.col)].tileType != SPECIALTILE) continue;
                    for (int dr = -1; dr <= 1; ++dr)
                        for (int dc = -1; dc <= 1; ++dc) {
                            const int r = c.row + dr, cc = c.col + dc;
                            if ((dr || dc) && r >= 0 && r < kSize && cc >= 0 && cc < kSize)
                                blasted |= uint64_t(1) << (r * kSize + cc);
                        }
                }
                for (int i = 0; i < kSize * kSize; ++i)
                    if (blasted & bombs & (uint64_t(1) << i)) worth += bombWorth(i / kSize, i % kSize);
                if (length >= rules_.specialTileLength) worth += kSpecialTileShare * wicketPrice;
            }
            if (ballsAfter > 0) worth += leftWeight_ * worthLeft(afterChain(board, mask), ballsAfter);
            // Of two chains worth the same, the shorter keeps more tiles on the board.
            worth -= 1e-6 * length;
            if (worth > bestWorth) {
                bestWorth = worth;
                best = path;
            }
        },
        kPlanBudget);
    return best;
}
