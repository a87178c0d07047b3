// tolvaro_levels: the level curve.
//
//   tolvaro_levels --play N [--seeds K]
//     plays level N headless from seeds 1..K (20 unless given) with the greedy and the planning
//     player, each play as `tolvaro_play --level N --seed S --player P` plays it (a fresh engine
//     and writable folder, the same virtual clock), one line per play:
//     "play: level N, player P, seed S, won|lost|unfinished, runs R, target T"
//
//   tolvaro_levels --count
//     prints the number of shipped levels.
//
//   tolvaro_levels --report PLAYS DOCS
//     reads those lines from the file PLAYS and writes DOCS/levels.md (each level's numbers, the
//     win rate and the median runs of each player) and its figure DOCS/levels.svg (the two win
//     rates across the levels). Exits with 1 when an innings did not end.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"
#include "gameplay/LayoutCode.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/LevelManager.h"

namespace {

// Plays levels through the headless engine and turns the printed results into statistics; the text
// line of a play is the only link between the two halves. playLevel prints those lines, and report
// parses them back, groups them by level and player, then starts the engine once more to read each
// level's layout for the table and the figure. The engine and its managers are shared state, so
// each use runs prepareEngine, work, shutDownEngine and folder removal in that order. The order of
// these names also sets the order of plays, curve colours and legend texts.
constexpr const char* kPlayers[] = {"greedy", "plan"};
// A level the planning player wins less often than this is out of reach.
constexpr int kLeastPlanRate = 30;

void usage() {
    std::fprintf(stderr,
                 "usage: tolvaro_levels --play N [--seeds K]\n"
                 "       tolvaro_levels --count\n"
                 "       tolvaro_levels --report PLAYS DOCS\n");
}

// Accepts a whole decimal number from 1 to max and leaves out untouched otherwise. Empty text
// parses as 0 and falls to the lower bound, "12x" leaves end on the x, and a value too large for
// long is clamped by strtol, so it exceeds max.
bool number(const char* text, long max, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end || v < 1 || v > max) return false;
    out = int(v);
    return true;
}

// Makes a new, uniquely named folder and returns its path with a closing slash, or an empty string
// when it can't be made. An empty TMPDIR counts as unset, so base has at least one character when
// back() is called.
std::string newFolder() {
    const char* dir = std::getenv("TMPDIR");
    std::string base = dir && *dir ? dir : "/tmp";
    if (base.back() != '/') base += '/';
    std::string pattern = base + "tolvaro-levels-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so pattern must be a modifiable string
    // and holds the real path afterwards.
    if (!mkdtemp(pattern.data())) return {};
    return pattern + "/";
}

// Runs both players on a seed before going on to the next seed. The first failure ends the whole
// run with status 1; lines already printed stay valid.
int playLevel(int level, int seeds) {
    for (int seed = 1; seed <= seeds; ++seed) {
        for (const char* name : kPlayers) {
            const std::string writable = newFolder();
            if (writable.empty()) {
                std::fprintf(stderr, "tolvaro_levels: no temp folder\n");
                return 1;
            }
            // The engine is set up anew for every play, so nothing from the play before can change
            // this one's result.
            HeadlessLevelDriver::prepareEngine({TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES}, writable);
            ChallengeEngine::isChallengeMode = false;
            HeadlessLevelDriver::Player player = HeadlessLevelDriver::Player::Greedy;
            // The answer isn't checked here, so each name in kPlayers has to be one that
            // playerNamed knows.
            HeadlessLevelDriver::playerNamed(name, player);
            HeadlessLevelDriver driver;
            driver.setSeed(seed);
            driver.setPlayer(player);
            if (!driver.start(level)) {
                std::fprintf(stderr, "tolvaro_levels: level %d could not be loaded\n", level);
                HeadlessLevelDriver::shutDownEngine();
                std::filesystem::remove_all(writable);
                return 1;
            }
            // The result is held by value, so it can still be printed after the level is left and
            // the engine is down.
            const HeadlessLevelDriver::Result r = driver.play();
            driver.leave();
            // The engine goes down before its writable folder is deleted, so the folder isn't
            // taken away from under it.
            HeadlessLevelDriver::shutDownEngine();
            std::error_code ec;
            std::filesystem::remove_all(writable, ec);
            // parsePlay reads this exact wording back; a change to the text or the field order
            // here has to be made there too.
            std::printf("play: level %d, player %s, seed %d, %s, runs %d, target %d\n", level, name, seed,
                        !r.finished ? "unfinished"
                        : r.won     ? "won"
                                    : "lost",
                        r.runs, r.target);
            // Each line goes out as soon as its play ends, so plays already done are kept when a
            // long run is stopped.
            std::fflush(stdout);
        }
    }
    return 0;
}

// ---- the report

struct Play {
    int level = 0;
    std::string player;
    int seed = 0;
    // One of the words won, lost or unfinished, as playLevel prints them.
    std::string result;
    int runs = 0;
    int target = 0;
};

// Returns true only when all six fields were read. On false, p may be partly filled, so the caller
// has to drop it.
bool parsePlay(const std::string& line, Play& p) {
    // The 15 in the scan format is this size less the terminating null; a longer player or result
    // word needs both raised.
    char player[16] = {}, result[16] = {};
    if (std::sscanf(line.c_str(), "play: level %d, player %15[a-z], seed %d, %15[a-z], runs %d, target %d", &p.level,
                    player, &p.seed, result, &p.runs, &p.target) != 6)
        return false;
    p.player = player;
    p.result = result;
    return true;
}

// What a level is made of, from its data.
struct LevelNumbers {
    int area = 0;
    int colours = 0, balls = 0, wickets = 0, target = 0;
    int blockers = 0, specialTiles = 0, jokers = 0, rainbows = 0, bombs = 0;
};

// Loads the level into the shared LevelManager and copies its numbers out. The counts are added up
// in n, so n has to be fresh; it returns false when the level can't be loaded.
bool numbersOf(int level, LevelNumbers& n) {
    LevelManager* lm = LevelManager::getInstance();
    // The manager is one shared instance, so the data of the level read before is cleared first.
    lm->clearLevelData();
    lm->currentLevel = level;
    if (!lm->loadLevelWithID(level)) return false;
    n.area = LevelFileStarter::getInstance()->getAreaNumberForTheLevel(level);
    // Only colours with a positive weight count: weights 3, 0, 2 give two colours.
    for (int w : lm->colorWeights)
        if (w > 0) ++n.colours;
    n.balls = lm->balls;
    n.wickets = lm->wickets;
    n.target = lm->runsToScore;
    for (const std::vector<int>& column : lm->gridInit)
        for (int code : column) {
            // Both bomb kinds go into one count, and tiles not named here are left out of the
            // table.
            switch (decodeLayoutCode(code).tile) {
                case LayoutTile::Blocker: ++n.blockers; break;
                case LayoutTile::SpecialTile: ++n.specialTiles; break;
                case LayoutTile::Joker: ++n.jokers; break;
                case LayoutTile::RainBow: ++n.rainbows; break;
                case LayoutTile::TimeBomb:
                case LayoutTile::WicketBomb: ++n.bombs; break;
                default: break;
            }
        }
    return true;
}

struct Rates {
    int plays = 0, won = 0, unfinished = 0;
    std::vector<int> runs;
    // Rounds to the nearest whole percent by adding half the divisor: 2 wins of 3 give (200 + 1) /
    // 3 = 67. No plays give 0 instead of a division by zero. The comparison with kLeastPlanRate
    // uses this rounded value, so 59 of 200 counts as 30.
    int percent() const { return plays ? (won * 100 + plays / 2) / plays : 0; }
    // Sorts a copy, so runs keeps its order. An even count takes the mean of the two middle
    // values: 10, 20, 30, 40 give m = 2 and (20 + 30) / 2.0 = 25. No runs give 0.
    double median() const {
        if (runs.empty()) return 0;
        std::vector<int> r = runs;
        std::sort(r.begin(), r.end());
        const size_t m = r.size() / 2;
        return r.size() % 2 ? r[m] : (r[m - 1] + r[m]) / 2.0;
    }
};

// A paragraph broken into lines of at most 100 characters.
std::string wrapped(const std::string& text) {
    // Reading word by word turns every stretch of white space into one space.
    std::istringstream words(text);
    std::string word, line, out;
    while (words >> word) {
        // The 1 is the space before the word: a line of 94 characters still takes a word of 5,
        // which makes 100, but not one of 6. A single word over 100 characters gets a line of its
        // own.
        if (!line.empty() && line.size() + 1 + word.size() > 100) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line + "\n";
}

std::string medianText(double m) {
    char t[32];
    // A median of whole runs is either whole or ends in .5, so one decimal is exact: 41 prints as
    // "41" and 41.5 as "41.5".
    if (m == int(m))
        std::snprintf(t, sizeof t, "%d", int(m));
    else
        std::snprintf(t, sizeof t, "%.1f", m);
    return t;
}

// The two win rates across the levels: a point and a line per player, the areas as bands.
std::string figure(const std::map<int, std::map<std::string, Rates>>& rates, const std::map<int, LevelNumbers>& levels,
                   int seeds) {
    const int left = 60, right = 20, top = 60, bottom = 60, width = 900, height = 400;
    const int plotW = width - left - right, plotH = height - top - bottom;
    // The highest level number, not the number of entries: the map is sorted, so its last key is
    // the largest. The 1 for an empty map keeps the divisions by count valid.
    const int count = levels.empty() ? 1 : levels.rbegin()->first;
    // Each level has a column of equal width and its point sits in the middle. With 20 levels a
    // column is 820 / 20 = 41 wide, so level 1 is at 60 + 20.5 = 80.5.
    auto x = [&](int level) { return left + (level - 0.5) * plotW / count; };
    // SVG's y grows downwards, so 100 % is at the top, 60, and 0 % at 340; 30 % comes to 60 + 70 *
    // 2.8 = 256.
    auto y = [&](int percent) { return top + (100 - percent) * plotH / 100.0; };
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height
        << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n";
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg << "<text x=\"" << width / 2 << "\" y=\"22\" text-anchor=\"middle\" font-size=\"15\">Win rate per level, "
        << seeds << " seeds each</text>\n";
    // The areas.
    int areaStart = 1;
    for (auto it = levels.begin(); it != levels.end(); ++it) {
        auto next = std::next(it);
        // Neighbouring levels of one area share a band, so nothing is drawn until the last of them
        // is reached.
        if (next != levels.end() && next->second.area == it->second.area) continue;
        const int area = it->second.area;
        // Half a column is added on both sides so that bands touch. With 20 levels and an area of
        // levels 1 to 10, the band runs from 60 to 470.
        const double x0 = x(areaStart) - 0.5 * plotW / count, x1 = x(it->first) + 0.5 * plotW / count;
        svg << "<rect x=\"" << x0 << "\" y=\"" << top << "\" width=\"" << x1 - x0 << "\" height=\"" << plotH
            << "\" fill=\"" << (area % 2 ? "#f2f2f2" : "#e6e6e6") << "\"/>\n";
        svg << "<text x=\"" << (x0 + x1) / 2 << "\" y=\"" << height - 12 << "\" text-anchor=\"middle\">area " << area
            << "</text>\n";
        areaStart = it->first + 1;
    }
    // SVG paints in document order, so the grid has to follow the bands and precede the curves.
    for (int p = 0; p <= 100; p += 20) {
        svg << "<line x1=\"" << left << "\" x2=\"" << width - right << "\" y1=\"" << y(p) << "\" y2=\"" << y(p)
            << "\" stroke=\"#cccccc\"/>\n";
        svg << "<text x=\"" << left - 6 << "\" y=\"" << y(p) + 4 << "\" text-anchor=\"end\">" << p << " %</text>\n";
    }
    svg << "<line x1=\"" << left << "\" x2=\"" << width - right << "\" y1=\"" << y(kLeastPlanRate) << "\" y2=\""
        << y(kLeastPlanRate) << "\" stroke=\"#c0392b\" stroke-dasharray=\"6 4\"/>\n";
    for (int level = 5; level <= count; level += 5)
        svg << "<text x=\"" << x(level) << "\" y=\"" << top + plotH + 16 << "\" text-anchor=\"middle\">" << level
            << "</text>\n";
    const char* colours[] = {"#7f8c8d", "#1f6fb2"};
    for (int i = 0; i < 2; ++i) {
        svg << "<polyline fill=\"none\" stroke=\"" << colours[i] << "\" stroke-width=\"2\" points=\"";
        for (const auto& [level, byPlayer] : rates) {
            // A player without plays on a level gets no point there, and the line runs straight on
            // to the next level that has one.
            auto r = byPlayer.find(kPlayers[i]);
            if (r != byPlayer.end()) svg << x(level) << "," << y(r->second.percent()) << " ";
        }
        svg << "\"/>\n";
        for (const auto& [level, byPlayer] : rates) {
            auto r = byPlayer.find(kPlayers[i]);
            if (r != byPlayer.end())
                svg << "<circle cx=\"" << x(level) << "\" cy=\"" << y(r->second.percent()) << "\" r=\"3\" fill=\""
                    << colours[i] << "\"/>\n";
        }
        // The legend, between the title and the plot.
        const int lx = left + i * 170;
        svg << "<line x1=\"" << lx << "\" x2=\"" << lx + 24 << "\" y1=\"" << top - 16 << "\" y2=\"" << top - 16
            << "\" stroke=\"" << colours[i] << "\" stroke-width=\"3\"/>\n";
        svg << "<text x=\"" << lx + 30 << "\" y=\"" << top - 12 << "\">" << (i ? "planning player" : "greedy player")
            << "</text>\n";
    }
    svg << "<text x=\"" << width - right - 4 << "\" y=\"" << y(kLeastPlanRate) - 5
        << "\" text-anchor=\"end\" fill=\"#c0392b\">30 %</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

int report(const std::string& playsFile, const std::string& docs) {
    std::ifstream in(playsFile);
    if (!in) {
        std::fprintf(stderr, "tolvaro_levels: %s cannot be read\n", playsFile.c_str());
        return 1;
    }
    std::map<int, std::map<std::string, Rates>> rates;
    std::string line;
    int unfinished = 0;
    while (std::getline(in, line)) {
        Play p;
        // Lines that aren't complete play lines are skipped, so other output may be mixed into the
        // file. Seeds aren't compared, so a play listed twice counts twice.
        if (!parsePlay(line, p)) continue;
        Rates& r = rates[p.level][p.player];
        ++r.plays;
        if (p.result == "won") ++r.won;
        if (p.result == "unfinished") {
            ++r.unfinished;
            ++unfinished;
            std::fprintf(stderr, "tolvaro_levels: level %d, player %s, seed %d: the innings did not end\n", p.level,
                         p.player.c_str(), p.seed);
        }
        // The runs of an unfinished innings enter the median too, and the innings counts as a play
        // that wasn't won.
        r.runs.push_back(p.runs);
    }

    const std::string writable = newFolder();
    HeadlessLevelDriver::prepareEngine({TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES}, writable);
    ChallengeEngine::isChallengeMode = false;
    // Done before the first numbersOf call, which asks the same LevelFileStarter for the area.
    LevelFileStarter::getInstance()->processLevelMenuItemData();
    std::map<int, LevelNumbers> levels;
    for (const auto& entry : rates) {
        // A new object for each level, because numbersOf adds to the counts it finds.
        LevelNumbers n;
        if (numbersOf(entry.first, n)) levels[entry.first] = n;
    }
    HeadlessLevelDriver::shutDownEngine();
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);

    // The largest number of plays any player has on one level; the seed numbers themselves aren't
    // looked at.
    int seeds = 0;
    for (const auto& [level, byPlayer] : rates)
        for (const auto& [player, r] : byPlayer) seeds = std::max(seeds, r.plays);

    std::ostringstream md;
    md << "# The level curve\n\n"
       << wrapped(
              "Every shipped level played headless from seeds 1 to " + std::to_string(seeds) +
              " by each of the two players of `desktop/support`, as `tolvaro_play --level N --seed S --player "
              "greedy|plan` "
              "plays it: the greedy player draws the longest chain on the board for every ball; the planning player "
              "draws the chain that scores best now while keeping good groups for the next balls, knowing only what a "
              "player knows (the board, the score board and the bowling power's range). Neither uses power-ups. A seed "
              "takes the place of the level's own seed for the game's draws (on a tutorial level once its script is "
              "over). Written by `bash tools/levels.sh`.")
       << "\n![Win rate of each player per level](levels.svg)\n\n"
       << "| Level | Area | Colours | Balls | Wickets | Target | Blockers | Special tiles | Jokers | Rainbows | Bombs "
          "| Greedy wins | Plan wins | Greedy median runs | Plan median runs |\n"
       << "| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: "
          "|\n";
    int below = 0;
    for (const auto& [level, byPlayer] : rates) {
        // A level that couldn't be loaded has no entry yet and gets one of zeros here, so its row
        // is still written.
        const LevelNumbers& n = levels[level];
        // The conditional yields a temporary, which the const reference keeps alive to the end of
        // the loop body. A player without plays shows 0 %, which for the planning player also puts
        // the level below the limit.
        const Rates& g = byPlayer.count("greedy") ? byPlayer.at("greedy") : Rates();
        const Rates& p = byPlayer.count("plan") ? byPlayer.at("plan") : Rates();
        if (p.percent() < kLeastPlanRate) {
            ++below;
            std::fprintf(stderr, "tolvaro_levels: level %d: the planning player wins %d %%\n", level, p.percent());
        }
        md << "| " << level << " | " << n.area << " | " << n.colours << " | " << n.balls << " | " << n.wickets << " | "
           << n.target << " | " << n.blockers << " | " << n.specialTiles << " | " << n.jokers << " | " << n.rainbows
           << " | " << n.bombs << " | " << g.percent() << " % | " << p.percent() << " % | " << medianText(g.median())
           << " | " << medianText(p.median()) << " |\n";
    }
    md << "\n"
       << wrapped("A level is won with more runs than its target. Median runs are over all " + std::to_string(seeds) +
                  " plays of the player, won or lost. Special tiles, jokers, rainbows and bombs (wicket and time "
                  "bombs) are those of the level's starting layout; more come during play.");
    if (below > 0) md << "\n" << below << " levels are won by the planning player in fewer than 30 % of plays.\n";
    if (unfinished > 0) md << "\n" << unfinished << " innings did not end.\n";

    std::filesystem::create_directories(docs, ec);
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // next one is written.
    std::ofstream(docs + "/levels.md") << md.str();
    std::ofstream(docs + "/levels.svg") << figure(rates, levels, seeds);
    std::printf("levels: %zu levels, %d below %d %% for the planning player, %d innings unfinished\n", rates.size(),
                below, kLeastPlanRate, unfinished);
    // Only unfinished innings change the status, and both files are written first; levels below
    // the limit are just reported.
    return unfinished > 0 ? 1 : 0;
}

// Needs the engine only for the constant data. The product is taken before the engine shuts down
// and printed after the clean-up.
int count() {
    const std::string writable = newFolder();
    HeadlessLevelDriver::prepareEngine({TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES}, writable);
    LevelManager* lm = LevelManager::getInstance();
    const bool read = lm->loadConstantData();
    const int levels = lm->levelPackCount * LevelManager::kLevelsPerPack;
    HeadlessLevelDriver::shutDownEngine();
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
    // Checked only now so that a failed read also removes the folder; standard output then stays
    // empty and the status is 1.
    if (!read) return 1;
    std::printf("%d\n", levels);
    return 0;
}

}  // namespace

// Status 2 means a wrong command line, while 1 comes from the work itself.
int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--play") == 0) {
        int level = 0, seeds = 20;
        if (!number(argv[2], 100000, level)) {
            usage();
            return 2;
        }
        // --seeds counts only with a value and nothing after it; "--play 5 --seeds" has four
        // arguments and ends in the usage text.
        if (argc == 5 && std::strcmp(argv[3], "--seeds") == 0) {
            if (!number(argv[4], 100000, seeds)) {
                usage();
                return 2;
            }
        } else if (argc != 3) {
            usage();
            return 2;
        }
        return playLevel(level, seeds);
    }
    if (argc == 4 && std::strcmp(argv[1], "--report") == 0) return report(argv[2], argv[3]);
    if (argc == 2 && std::strcmp(argv[1], "--count") == 0) return count();
    usage();
    return 2;
}
