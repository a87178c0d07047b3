#pragma once
// A level scene as the board sees it: the game layer, the HUD with its grid marker (tag 10) and
// the board, on the test harness. The drand48 model of GameplayFixtures.h lets tests tell how
// many draws the game made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayFixtures.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Layer.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/Gem.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"

namespace boardtest {

// The 48-bit linear congruential generator behind srand48/lrand48.
using Lcg = gameplay_test::Drand48;

// Where the HUD's grid marker stands; the board hangs below it.
constexpr float kMarkerX = 0;
constexpr float kMarkerY = 800;

inline void loadLevel(int level) {
    ChallengeEngine::isChallengeMode = false;
    // The score keeper exists before any level is loaded (its creation draws a bowling power).
    ScoreManager::getInstance();
    LevelManager* lm = LevelManager::getInstance();
    lm->clearLevelData();
    lm->currentLevel = level;
    ASSERT_TRUE(lm->loadLevelWithID(level));
}

// A layout from 8 rows of 8 letters (row 0 first): r v b n w p g balls of colour 1..7,
// J joker, W rainbow, S special tile, K blocker, T time bomb, B wicket bomb, X hidden void.
inline std::vector<std::vector<int>> layoutFromRows(const std::vector<std::string>& rows) {
    std::vector<std::vector<int>> cols(8, std::vector<int>(8, 105));
    const std::string balls = "rvbnwpg";
    for (size_t r = 0; r < rows.size() && r < 8; ++r) {
        for (size_t c = 0; c < rows[r].size() && c < 8; ++c) {
            const char ch = rows[r][c];
            int code = 105;  // white filler
            if (balls.find(ch) != std::string::npos)
                code = 101 + int(balls.find(ch));
            else if (ch == 'J')
                code = 7;
            else if (ch == 'W')
                code = 8;
            else if (ch == 'S')
                code = 3;
            else if (ch == 'K')
                code = 4;
            else if (ch == 'T')
                code = 5;
            else if (ch == 'B')
                code = 6;
            else if (ch == 'X')
                code = 1001;
            cols[c][r] = code;
        }
    }
    return cols;
}

class BoardScene {
public:
    // Builds the level scene around a board made from the loaded level and runs it: the HUD
    // first, with its grid marker, then the scene's builder without the score steps (so the
    // board's draws are the last the generator made).
    explicit BoardScene(engine::testing::Harness& h) : h_(h) {
        hud = InGameUI::getInstance();
        hud->removeChildByTag(InGameUI::kGridMarkerTag);  // the fixture's own marker instead of the layout's
        auto* marker = engine::Node::make();
        marker->setPosition(kMarkerX, kMarkerY);
        hud->add(marker, 0, InGameUI::kGridMarkerTag);
        h.runScene(GamePlay::scene());
        game = hud->gamePlay;
        board = PuzzleLayer::current();
    }
    ~BoardScene() { GamePlay::leaveLevel(); }

    Gem* tile(int row, int col) const { return board->getGemWithRowAndCol(row, col); }
    // The scene position of a cell's tile at rest.
    engine::Point at(int row, int col) const {
        const float cell = board->cellSize;
        return engine::Point(col * cell, -row * cell) + board->boardNode->position() + board->boardAnchor->position();
    }
    void finishIntro() {
        h_.stepUntil([this] { return board->isIntroDone(); }, 3.0);
    }

    // Down on the first cell, one move per cell (one frame each), no lift.
    void drawPath(const std::vector<std::pair<int, int>>& cells) {
        h_.down(0, at(cells[0].first, cells[0].second));
        h_.step();
        for (const auto& c : cells) {
            h_.move(0, at(c.first, c.second));
            h_.step();
        }
    }
    void lift(int row, int col) {
        h_.up(0, at(row, col));
        h_.step();
    }

    // The chain's cells in drawing order.
    std::vector<std::pair<int, int>> chainCells() const {
        std::vector<std::pair<int, int>> out;
        for (const engine::Ref<Gem>& g : board->chain.tiles) out.emplace_back(g->row, g->col);
        return out;
    }

    GamePlay* game = nullptr;
    InGameUI* hud = nullptr;
    PuzzleLayer* board = nullptr;

private:
    engine::testing::Harness& h_;
};

}  // namespace boardtest
