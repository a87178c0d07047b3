#pragma once
// The level map, read from "GameUI/LevelSelection.ccbi": the background panel of one area
// (three sprites that the layout's sequences slide sideways) and, in front of it, the cell page
// of that area (MapWithCells), the level start pop-up, the loading overlay, the tickets pop-up
// and the wait overlay. The player pages between the areas by swiping or with the page's
// arrows. Every opening builds a new map (loadMainMenu); the opener places the background on the
// player's area, fills the page and fades to it; once the fade has ended the map settles on the
// player's area, runs an area unlock when the player stands at an area's end, and opens the
// level start pop-up the last screen asked for.
#include <string>

#include "economy/FriendsPopUpHost.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/NodeLoader.h"
#include "engine/SequencePlayer.h"
#include "engine/Sprite.h"
#include "engine/Weak.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ingame/PreGameHost.h"
#include "ui/PopUpHost.h"
#include "ui/Screen.h"
#include "ui/SwipeRecogniser.h"

class FbLoading;
class LoadingScreen;
class MapWithCells;
class PreGameScreen;
class TicketCounterUI;
namespace engine {
class Scene;
}

class MainMenu : public engine::Layer,
                 public ui::Screen<MainMenu>,
                 public ClosePopUpBehaviour,
                 public PreGameHost,
                 public FriendsPopUpHost,
                 public ui::PopUpHost<MainMenu> {
public:
    static constexpr ui::LayoutInfo layout{"MainMenu", "LevelSelection", ui::Scale::None, nullptr};
    static const ui::Members<MainMenu> members;
    static const ui::Callbacks<MainMenu> callbacks;
    // The map's pop-ups, made with it: the level start pop-up (z 1000), the loading overlay
    // (2000), the tickets pop-up (4000) and the wait overlay.
    static const ui::PopUps<MainMenu> popUps;

    // The tag under which the page finds the level start pop-up.
    static constexpr int kPreGameTag = 1001;

    // The map built last; cleared when that map goes.
    static MainMenu* m_instance;
    // The next map opens the level start pop-up of "PreGameScreenToOpen" (true at start; the
    // level's back paths clear it, the map's entry sets it again).
    static bool& showPreGameScreen;

    static MainMenu* create() { return engine::create<MainMenu>(); }
    // Builds a new map: layout, panel 1's pictures, the volumes, the children, the menu theme.
    static MainMenu* loadMainMenu();
    static MainMenu* getInstance();
    static engine::Scene* scene();
    // The whole opening as the level's screens and the hub ask it: a new map on the player's
    // area (the jump, or the slide from the area before), its page filled. Not yet in a scene.
    static MainMenu* openOnPlayerArea(bool slide);

    MainMenu();
    ~MainMenu() override;
    // "MapScreen" once a launch, the touch handler (ahead of everyone, not swallowing), the back key.
    bool init() override;
    void onEntered() override;
    void onBackKey() override;
    void registerTouch() override;
    void unregisterTouch() override;
    bool touchBegan(engine::TouchPoint* touch) override;
    void touchEnded(engine::TouchPoint* touch) override;

    // Builds the children; the factor is not read.
    void setScaleBasedOnDesignResolution(float scale);
    void setSoundLevelFromCache();
    void createTicketsScreen();
    void setMenuItems(int area);
    void addMenuWithCell(MapWithCells* page);
    void processArea();
    void ticketsClicked(engine::Counted* sender);
    void receivedGiftsDataFilled();
    void closeActionHandling() override;
    void disableMenu();
    void reset();

    // Panels.
    virtual void xtSwipeGesture(int direction, float distance, float speed);
    void playAnimationAndUpdatePanelsOnRightSwipe();
    void playAnimationAndUpdatePanelsOnLeftSwipe();
    void playAnimationAndUpdatePanelsOnRightSwipeAuto();
    void animationPlayed();
    void animationPlayedAfterFour();
    void loadSpriteFrameBasedOnPanel();
    void loadSpriteFrameBasedOnPanelWhenMoreThenFour();
    void loadSpriteFrameBasedOnPanelValue();
    void setPanelBasedOnArea(int area);
    void setPanelBasedOnValue(int value);
    void setArrowVisibility();

    // The area unlock at the end of an area.
    void autoScrollWithAreaUnlock(int area);
    void setStarsNeeded(int stars);
    void makeAllInvisible();
    void setValueForAnimationState(int value);
    void playChainedAnimationForLevelUnlock();
    // The stars to unlock of an area (from 1); 0 outside the level start data.
    static int starsToUnlockOf(int area);

    // What the level start pop-up asks of the map.
    void playLoadingScreenAnimation() override;
    void removeAnimationManager() override;
    void removeDelegate() override;
    void loadLevelWithId(int level) override;
    void setPreGameOpen(bool open) override { preGameOpen = open; }
    void enableMenu() override;

    // What the tickets pop-up asks of the map.
    Kind popUpHostKind() const override { return Kind::LevelMap; }
    void playAnimationForFbLoading(const std::string& name) override;
    void resetLivesTimer() override { reset(); }
    void clearTicketPopUpOpen() override { ticketPopUpOpen = false; }

    // Layout members.
    engine::Ref<engine::Node> levelNode;
    engine::Ref<engine::Sprite> leftSprite;
    engine::Ref<engine::Sprite> middleSprite;
    engine::Ref<engine::Sprite> rightSprite;

    // The children (held by the tree).
    engine::Weak<MapWithCells> mapWithCells;
    // The pop-ups (children of the map, through the pop-up host).
    PreGameScreen* preGameScreen() const;
    LoadingScreen* loadingScreen() const;
    TicketCounterUI* ticketCounter() const;

    int currentPanel = 1;
    bool panelMoving = false;
    int panelValue = 1;
    int areaCount = 0;
    bool preGameOpen = false;
    bool ticketPopUpOpen = false;
    bool requestDataLoaded = false;
    bool observingRequestData = false;

    // The recogniser.
    ui::SwipeRecogniser recogniser;
    int tapCount = 0;
    int swipeDirection = ui::SwipeRight;

private:
    void showPanelImages(int panel);
    // The next panel; the automatic move (after an area unlock) with the page's automatic exit.
    void moveToNextPanel(bool automatic);
    // Runs a sequence of the map's layout with the map's end handler (replacing the one before).
    void runWithEnd(const std::string& sequence, void (MainMenu::*end)());
    void tapHandler();
    bool touchRegistered_ = false;
};

// Makes the level map for the layout reader (registered as "LevelSelection").
using MainMenuLoader = engine::LoaderOf<MainMenu>;
