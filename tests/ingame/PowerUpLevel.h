#pragma once
// A level in play with its power-up panel, for the power-up tests: the inventory set before the
// level starts, the board open and the power-up button in, and the places of the HUD (the board
// band, the card row, the screen thirds, the grid box) worked out from the HUD's own members.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"
#include "engine/FakeJavaSide.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/Gem.h"
#include "gameplay/MapManager.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/Card.h"
#include "ingame/InGameUI.h"
#include "ingame/PowerUpUI.h"
#include "platform/Inventory.h"

namespace poweruptest {

using engine::Point;
using engine::testing::Harness;

// Every item with `count` cards in state `state`, nothing used in this run.
inline void fillInventory(int count, int state = Inventory::STATE_AVAILABLE) {
    for (int item = 1; item <= 12; ++item) {
        Inventory::setItemCount(Inventory::Items(item), uint32_t(count));
        Inventory::setItemState(Inventory::Items(item), uint32_t(state));
        Inventory::ItemCountsMostUsed[item] = 0;
    }
}

class PowerUpLevel {
public:
    explicit PowerUpLevel(Harness& h) : h(h) { ChallengeEngine::isChallengeMode = false; }

    // Starts the level and steps until the board takes a chain and the button is in.
    void start(int level) {
        ASSERT_TRUE(driver.start(level));
        hud = InGameUI::current();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->powerUpUI, nullptr);
        ASSERT_NE(hud->card, nullptr);
        ASSERT_TRUE(h.stepUntil(
            [&] {
                const PuzzleLayer* b = PuzzleLayer::current();
                return b && b->acceptsChain() && hud->powerUpButtonIn;
            },
            30))
            << "the board never opened";
        h.advance(0.5);  // the button's slide in ends
        const engine::Size win = engine::Stage::shared().winSize();
        W = win.width;
        H = win.height;
        g = hud->getGridBoundingBox().size.height;
        s = hud->m_scoreBoard->boundingBox().size.height;
    }
    // The power-up button, then the panel's entry to its end.
    void open() {
        ASSERT_TRUE(h.press("powerUpButtonClicked"));
        h.advance(0.5);
    }
    void leave() { driver.leave(); }

    float band() const { return g + s; }
    float cardRow() const { return g + s / 2 + (H - g) / 2; }
    // The middle of screen third 1..3 on the card row.
    Point slot(int third) const { return {W / 6 + float(third - 1) * W / 3, cardRow()}; }
    // The middle of the board's cells (the grid box also holds a margin below them).
    Point gridCentre() const {
        const engine::Rect r = hud->getGridBoundingBox();
        const MapManager* map = MapManager::getSharedInstance();
        return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height - float(map->rows) / 2 * map->cellWidth};
    }
    // Finger down on a slot, held until the card is picked (0.2 s).
    void pick(int third) {
        h.down(0, slot(third));
        h.step(12);
    }
    // The picked card dragged onto the board and dropped at the grid's centre.
    void dropOnBoard() {
        h.move(0, {W / 2, cardRow() - 40});
        h.step();
        h.move(0, gridCentre());
        h.step();
        h.up(0, gridCentre());
    }

    // The kinds of the 64 cells, row by row from the top.
    static std::vector<int> kinds() {
        std::vector<int> out;
        const PuzzleLayer* b = PuzzleLayer::current();
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const Gem* gem = b ? b->getGemWithRowAndCol(r, c) : nullptr;
                out.push_back(gem ? gem->tileType : -1);
            }
        return out;
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& call : h.java()->callsOf("logEvent")) out.push_back(std::get<std::string>(call.args.at(0)));
        return out;
    }
    size_t count(const std::string& event) const {
        const std::vector<std::string> all = events();
        return size_t(std::count(all.begin(), all.end(), event));
    }
    bool logged(const std::string& event) const {
        for (const std::string& e : events())
            if (e == event) return true;
        return false;
    }
    std::string panelSequence() const { return hud->panelAnimationManager()->running(); }
    std::string cardSequence() const { return hud->cardAnimationManager()->running(); }

    Harness& h;
    HeadlessLevelDriver driver;
    InGameUI* hud = nullptr;
    float W = 0, H = 0, g = 0, s = 0;
};

}  // namespace poweruptest
