// A level drawn headless by the software renderer: every cell of the board shows the colour of
// the tile the board model holds there, and the outcome of a ball changes the score board.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/testing/Harness.h"
#include "gameplay/Gem.h"
#include "gameplay/MapManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "ingame/FlashText.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/ScoreBoard.h"

namespace {

using engine::Color4;
using engine::Point;

struct Rgb {
    double r = 0, g = 0, b = 0;
    double distance(const Rgb& o) const {
        return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b));
    }
};

// The colour of a picture's own pixel under a point of the scene, read from its texture (a sheet
// frame's trimmed rectangle sits in its untrimmed picture by its offset); transparent outside.
Color4 texel(engine::Sprite* s, Point scene) {
    const engine::Texture* t = s->bitmap();
    const Point p = s->toLocal(scene);
    if (p.x < 0 || p.y < 0 || p.x >= s->size().width || p.y >= s->size().height) return {0, 0, 0, 0};
    float tx = p.x, ty = s->size().height - p.y;  // in the picture, y down
    engine::Rect region(0, 0, t->pixelSize().width, t->pixelSize().height);
    if (const engine::SpriteFrame* f = s->frame()) {
        if (f->rotated()) ADD_FAILURE() << "tiles have no frames on their side";
        const engine::Size orig = f->originalSize();
        region = f->rect();
        tx += region.minX() - ((orig.width - region.size.width) / 2 + f->offset().x);
        ty += region.minY() - ((orig.height - region.size.height) / 2 - f->offset().y);
    }
    if (!region.contains({tx, ty})) return {0, 0, 0, 0};
    const int x = int(tx), y = int(ty), w = int(t->pixelSize().width);
    if (x < 0 || y < 0 || x >= w || y >= int(t->pixelSize().height)) return {0, 0, 0, 0};
    const uint8_t* px = &t->rgba()[(size_t(y) * size_t(w) + size_t(x)) * 4];
    return {px[0], px[1], px[2], px[3]};
}

// What a tile's pictures make at a point when laid over black one by one in drawing order, each
// tinted by its colour and faded by its opacity and its ancestors'.
Rgb tileColour(engine::Node* tile, Point scene, std::string& kind) {
    Rgb dst;
    tile->visit([&](engine::Node* n, int) {
        auto* s = dynamic_cast<engine::Sprite*>(n);
        if (!s || !s->bitmap() || !n->visibleInTree()) return;
        const Color4 c = texel(s, scene);
        if (c.a == 0) return;
        double alpha = c.a / 255.0;
        for (engine::Node* up = n; up; up = up->parent()) alpha *= up->opacity() / 255.0;
        const engine::Color3 tint = s->color();
        dst = {c.r * tint.r / 255.0 * alpha + dst.r * (1 - alpha), c.g * tint.g / 255.0 * alpha + dst.g * (1 - alpha),
               c.b * tint.b / 255.0 * alpha + dst.b * (1 - alpha)};
        if (kind.empty()) kind = s->pictureName();
    });
    return dst;
}

// Pixel centres on a ring around a cell's centre, clear of the symbol a picture has in its middle.
std::vector<Point> samples(Point centre, float cell) {
    std::vector<Point> pts;
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4, r = 0.35 * cell;
        pts.push_back({std::floor(centre.x + float(r * std::cos(a))) + 0.5f,
                       std::floor(centre.y + float(r * std::sin(a))) + 0.5f});
    }
    return pts;
}

class LevelPicture : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ChallengeEngine::isChallengeMode = false; }
    engine::testing::Harness h;
    HeadlessLevelDriver driver;

    PuzzleLayer* board() const { return PuzzleLayer::current(); }
    bool ready() const {
        const PuzzleLayer* b = board();
        return b && driver.game() && b->acceptsChain() && !introTextShown();
    }
    // The HUD's "Get Ready" picture stands over the board until the intro ends.
    static bool introTextShown() {
        const InGameUI* hud = InGameUI::current();
        return hud && hud->flashText && hud->flashText->sixAnimation && hud->flashText->sixAnimation->visible();
    }
    Point centreOf(const Gem* g) const {
        return g->position() + board()->boardNode->position() + board()->boardAnchor->position();
    }
    // The HUD's score board, read from its layout.
    ScoreBoard* scoreBoard() { return InGameUI::getInstance()->scoreBoard.get(); }
};

TEST_P(LevelPicture, EveryCellShowsTheColourOfTheTileTheBoardHoldsThere) {
    const int level = GetParam();
    ASSERT_TRUE(driver.start(level));
    ASSERT_TRUE(h.stepUntil([&] { return ready(); }, 30)) << "the board never opened";
    const engine::Pixels frame = h.draw();
    h.screenshot("level" + std::to_string(level) + ".png");

    const float cell = MapManager::getSharedInstance()->cellWidth;
    struct Cell {
        int row, col;
        Rgb want, got;
        std::string kind;
    };
    std::vector<Cell> cells;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            Gem* g = board()->getGemWithRowAndCol(r, c);
            ASSERT_TRUE(g) << r << "," << c;
            Cell cl{r, c, {}, {}, {}};
            int n = 0;
            for (const Point& p : samples(centreOf(g), cell)) {
                const Rgb own = tileColour(g, p, cl.kind);
                const Color4 px = frame.atScene(p);
                cl.want = {cl.want.r + own.r, cl.want.g + own.g, cl.want.b + own.b};
                cl.got = {cl.got.r + px.r, cl.got.g + px.g, cl.got.b + px.b};
                ++n;
            }
            if (cl.kind.empty()) cl.kind = "nothing shown";
            ASSERT_GT(n, 0);
            cl.want = {cl.want.r / n, cl.want.g / n, cl.want.b / n};
            cl.got = {cl.got.r / n, cl.got.g / n, cl.got.b / n};
            cells.push_back(cl);
        }
    // Each cell shows its own tile's colour, and is told apart from every other kind of tile on
    // the board that looks different.
    int kinds = 0;
    for (const Cell& a : cells) {
        // Within the rounding of a few 8-bit blends (a tile is three pictures over each other).
        EXPECT_LT(a.got.distance(a.want), 16.0) << "cell " << a.row << "," << a.col << " (" << a.kind << ")";
        bool seen = false;
        for (const Cell& b : cells) {
            seen = seen || (&b < &a && b.kind == a.kind);
            if (a.kind == b.kind || a.want.distance(b.want) < 30) continue;
            EXPECT_LT(a.got.distance(a.want), a.got.distance(b.want))
                << "cell " << a.row << "," << a.col << " (" << a.kind << ") looks more like " << b.kind;
        }
        kinds += seen ? 0 : 1;
    }
    EXPECT_GE(kinds, 3) << "the board shows several kinds of tile";
    driver.leave();
}

TEST_P(LevelPicture, TheOutcomeOfABallChangesTheScoreBoard) {
    ASSERT_TRUE(driver.start(GetParam()));
    ScoreBoard* sb = scoreBoard();
    ASSERT_NE(sb, nullptr);
    ASSERT_TRUE(h.stepUntil([&] { return ready(); }, 30));
    const engine::Pixels before = h.draw();

    std::vector<Point> path;
    for (const Gem* g : HeadlessLevelDriver::longestChain(board())) path.push_back(centreOf(g));
    ASSERT_GE(path.size(), 3u);
    ScoreManager* score = ScoreManager::getInstance();
    const int ballsBefore = score->ballsLeft;
    const std::string shownBefore = sb->ballsLeft->text();
    h.drag(path);
    ASSERT_TRUE(h.stepUntil([&] { return score->ballsLeft < ballsBefore; }, 10));
    // The batsman's swing leads to the flash text, which writes the score board.
    ASSERT_TRUE(h.stepUntil([&] { return sb->ballsLeft->text() != shownBefore; }, 10))
        << "nothing wrote the score board after the ball";
    h.step();
    const engine::Pixels after = h.draw();

    // Only the score board's pixels are compared: the board moves on its own.
    engine::Rect box;
    bool first = true;
    for (engine::Node* l : sb->children()) {
        const engine::Rect b = l->worldBoundingBox();
        if (first) box = b;
        const float x0 = std::min(box.minX(), b.minX()), y0 = std::min(box.minY(), b.minY());
        const float x1 = std::max(box.maxX(), b.maxX()), y1 = std::max(box.maxY(), b.maxY());
        box = engine::Rect(x0, y0, x1 - x0, y1 - y0);
        first = false;
    }
    int changed = 0;
    for (float y = box.minY(); y < box.maxY(); ++y)
        for (float x = box.minX(); x < box.maxX(); ++x)
            changed += before.atScene({x, y}) == after.atScene({x, y}) ? 0 : 1;
    EXPECT_GT(changed, 20) << "the score board looks the same after the ball";
    h.screenshot("level" + std::to_string(GetParam()) + "_after_a_ball.png");
    driver.leave();
}

// Level 3: balls and one special tile; level 36: every kind of tile, voids hidden and shown among them.
INSTANTIATE_TEST_SUITE_P(Levels, LevelPicture, ::testing::Values(3, 36));

}  // namespace
