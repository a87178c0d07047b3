#pragma once
// The page of the level map that shows one area, read from "GameUI/LevelSelectionUI.ccbi": up
// to 15 level cells with their look and stars, the area's heading and page number, the player's
// stars, the lives and the time to the next life, the area's lock widgets with the stars the
// next area needs, the back and tickets buttons and two arrows. The map (MainMenu, its parent)
// makes one page and asks it to show an area; the page plays its exit, fills itself for the new
// area and comes back with its entry. A tap on an open cell opens the level start pop-up.
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "shell/LifeTimerRules.h"
#include "ui/Screen.h"

class MainMenu;
// The fifteen cells of a page, for the member tables.
#define MAP_CELLS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15)

class MapWithCells : public engine::Layer, public ui::Screen<MapWithCells> {
public:
    static constexpr ui::LayoutInfo layout{"MapWithCells", "LevelSelection", ui::Scale::Design, nullptr};
    static const ui::Members<MapWithCells> members;
    static const ui::Callbacks<MapWithCells> callbacks;
    static constexpr int kCells = 15;

    // A cell's look.
    enum States { Locked = 0, Current = 1, Played = 2, PlayedAgain = 3, Completed = 4 };
    // The area's lock look.
    enum AreaStates { AreaOpen = 0, AreaLocked = 1, AreaStarsShort = 2, AreaLockedToo = 3, AreaComingSoon = 4 };

    static MapWithCells* create() { return engine::create<MapWithCells>(); }
    // Starts the lives timer.
    bool init() override;
    void update(float dt) override;
    // Reads the layout (the map adds the page and runs "Normal").
    static MapWithCells* loadMapWithCells();
    // The six framing nodes by the design scale; the four lock widgets hidden.
    void setScaleBasedOnDesignResolution(float scale);

    // Filling the page for an area: texts, cells, looks and stars...
    void processCells(int area);
    // ... and the area's lock look from "SavePanelData" (which may open an area).
    void processCellsBasedOnPanel(int area);
    void setPageNumberText(int area);
    void setMenuItemState(int state, int cell, int level);
    void setArearScreenBasedOnState(int state);
    void setStarForIndex(int count, int cell);
    void setAreaStateBasedOnPanel(int area);
    void enableCells(int count);
    void enableMenu();
    void disableMenu();
    void areaUnLocked();
    void playUnlockAnimation();

    // Page moves.
    void leftExitAnimation(const std::string& unused = {});
    void rightExitAnimation(const std::string& unused = {});
    void leftAutoExitAnimation(const std::string& unused = {});
    void leftAnimationOver();
    void rightAnimationOver();
    void leftAutoAnimationOver();
    void leftEntryAnimation(engine::Counted* sender = nullptr);
    void rightEntryAnimation(engine::Counted* sender = nullptr);
    void lefAutotEntryAnimation();
    void entryAnimationOver();
    // The reveal of an area opened by the automatic move.
    void playChainedAnimation();
    void playChainedAnimationForLevelUnlock();
    void playChainedAnimationForLevelUnlock2();
    void entryAutoAnimationOver();

    // Buttons.
    void playClicked(engine::Counted* sender);
    void playClicked(int level);
    void backButtonClicked(engine::Counted* sender);
    void ticketsClicked(engine::Counted* sender);
    void rightArrowClicked(engine::Counted* sender);
    void leftArrowClicked(engine::Counted* sender);

    // The lives timer, once a frame.
    void allTheThingsRelatedToLifeTimer();

    // Layout members.
    engine::Ref<engine::Node> levelNode, levelStar, levelTickets, backButton, pageNumber, tournamentName;
    engine::Ref<engine::Label> starCount, ticketCount, ticketTime, tournamentText, pageNumberText;
    engine::Ref<engine::Label> lockStars, lockStars2, lockStars3, lockStars4;
    engine::Ref<engine::Node> revealIconAnim, lockIcon, revealcon, lockIconAnim;
#define MAP_CELL_FIELDS(n)                           \
    engine::Ref<engine::Menu> m_menu##n;             \
    engine::Ref<engine::Node> item##n##Node;         \
    engine::Ref<engine::Label> item##n##Label;       \
    engine::Ref<engine::MenuItem> item##n##MenuItem; \
    engine::Ref<engine::Node> locked##n, unlocked##n, inprogress##n, completed##n, star##n;
    MAP_CELLS(MAP_CELL_FIELDS)
#undef MAP_CELL_FIELDS
    engine::Ref<engine::Node> comingSoon;
    engine::Ref<engine::Sprite> leftArrow, rightArrow;

    // The level numbers of the shown area, in cell order.
    std::vector<int> m_levelIds;
    // 1 for a cell that can be played, 0 for a locked one.
    int m_cellStates[kCells] = {};
    // The area the page shows after its exit.
    int m_area = 0;
    bool m_isComingSoon = false;
    // The next automatic entry fills the cells without the area's lock look.
    bool m_skipPanelState = false;
    // The lock look of the automatic entry (0 to 3).
    int m_entryAnimationState = 0;

    // The lives timer.
    LifeTimerFields lifeTimer;
    int& m_minsToNextLife = lifeTimer.minsToNextLife;
    int& m_lastTimerMinute = lifeTimer.lastMinute;
    int& m_timerSeconds = lifeTimer.secsToNextMinute;
    int& m_livesShown = lifeTimer.shownLives;
    bool& m_lifeTimerFirstPass = lifeTimer.firstPass;

    // Cell i (from 0) of each family; null outside 0..14.
    engine::Menu* cellMenu(int i) const;
    engine::Node* cellNode(int i) const;
    engine::Label* cellLabel(int i) const;
    engine::MenuItem* cellButton(int i) const;
    engine::Node* cellLook(int family, int i) const;  // 0 locked, 1 unlocked, 2 inprogress, 3 completed
    engine::Node* cellStars(int i) const;

private:
    MainMenu* map() const;
    // Plays a sequence with the page's completion callback (replacing the one before).
    void playThen(const char* sequence, void (MapWithCells::*then)());
    void fillCells(int area);
    void openLevel(int level);
    void noTickets();
};

// Makes the level map's page for the layout reader (registered as "LevelSelection").
using MapWithCellsLoader = engine::LoaderOf<MapWithCells>;
