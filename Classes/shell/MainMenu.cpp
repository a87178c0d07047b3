/*
 * Runs the level map: it builds the layer with its page and pop-ups, shows the player's area,
 * moves between area panels and plays the unlock of a new one. loadMainMenu builds,
 * openOnPlayerArea then picks the panel, and processArea runs on entry to read the saved progress
 * and open a level or start the unlock. currentPanel, counted from 1, is the shared state: the
 * move methods take a step from the panel rules, play its sequence and store the new panel, while
 * panelMoving holds back swipes until the end step. SavePanelData keeps one state character per
 * area, so area n is at index n - 1.
 */
#include "shell/MainMenu.h"

#include <climits>

#include "economy/TicketCounterUI.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/LevelMapFlags.h"
#include "ingame/GamePlay.h"
#include "ingame/PreGameScreen.h"
#include "platform/LeanPlumVariable.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "shell/AreaUnlockRules.h"
#include "shell/FbLoading.h"
#include "shell/MapPanelRules.h"
#include "shell/MapWithCells.h"
#include "ui/ClickSound.h"
#include "ui/LoadingScreen.h"

namespace {

constexpr float kLevelFade = 0.5f;
constexpr float kTapInterval = 0.25f;
constexpr const char* kMenuTheme = "Sound/ost_mainmenu_theme_loop.ogg";

}  // namespace

MainMenu* MainMenu::m_instance = nullptr;
// A reference, not a copy: a write through LevelMapFlags and one through MainMenu reach the same
// flag.
bool& MainMenu::showPreGameScreen = LevelMapFlags::showPreGameScreen;

const ui::Members<MainMenu> MainMenu::members = {{"levelNode", &MainMenu::levelNode},
                                                 {"leftSprite", &MainMenu::leftSprite},
                                                 {"middleSprite", &MainMenu::middleSprite},
                                                 {"rightSprite", &MainMenu::rightSprite}};
const ui::Callbacks<MainMenu> MainMenu::callbacks = {{"ticketsClicked", &MainMenu::ticketsClicked}};

namespace {

// The map's steps once a pop-up is on it.
void placePreGame(MainMenu&, PreGameScreen& popUp) {
    const engine::Size window = engine::Stage::shared().winSize();
    popUp.setTag(MainMenu::kPreGameTag);
    popUp.setPosition(window.width * 0.5f, window.height * 0.5f);
    popUp.playAnimation("Normal");
}

void hideLoading(MainMenu&, LoadingScreen& loading) { loading.setVisible(false); }

void placeFbLoading(MainMenu& map, FbLoading&) { map.playAnimationForFbLoading("Normal"); }

}  // namespace

// makePopUp and openPopUp name a pop-up by its type, and its row here gives the maker, what
// happens to the menus and the step run once it is on the map. The loading overlay's step hides
// it, so it exists from the build but stays unseen until playLoadingScreenAnimation.
const ui::PopUps<MainMenu> MainMenu::popUps = {
    {&PreGameScreen::loadPreGameScreen, ui::Menus::Off, ui::Made::AtBuild, placePreGame, 1000},
    {&LoadingScreen::getLoadingScreen, ui::Menus::Stay, ui::Made::AtBuild, hideLoading, 2000},
    {&TicketCounterUI::createGiftPopUp, ui::Menus::Stay, ui::Made::AtBuild, nullptr, 4000},
    {&FbLoading::getFbLoadingScreen, ui::Menus::Stay, ui::Made::AtBuild, placeFbLoading},
};

PreGameScreen* MainMenu::preGameScreen() const { return popUp<PreGameScreen>(); }
LoadingScreen* MainMenu::loadingScreen() const { return popUp<LoadingScreen>(); }
TicketCounterUI* MainMenu::ticketCounter() const { return popUp<TicketCounterUI>(); }

MainMenu::MainMenu() {
    isOpen = false;
    areaCount = LevelFileStarter::getInstance()->m_AreaCount;
}

MainMenu::~MainMenu() {
    // The gift data observer captures this map, so it has to go before the object does; a later
    // post would call into freed memory.
    engine::Notifications::shared().forgetAll(this);
    if (PreGameScreen* p = preGameScreen()) p->removeAnimationManager();
    // A newer map may already have taken the pointer through loadMainMenu. Clearing it without the
    // test would lose that map, and the next getInstance would build another.
    if (m_instance == this) m_instance = nullptr;
}

bool MainMenu::init() {
    engine::Settings& settings = engine::Settings::shared();
    // MapScr goes from 0 to 1 on the first map, so the MapScreen event is logged once for as long
    // as the settings are kept.
    if (settings.intOf("MapScr", 0) == 0) {
        LeanPlumVariable::logOnLeanPlum("MapScreen");
        settings.setInt("MapScr", 1);
        settings.flush();
    }
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    return true;
}

// Builds a new map on each call and makes it the instance, even if an older one still lives. It
// also restarts the menu theme. The answer is null when the layout does not load, and then the old
// instance and the music are left alone.
MainMenu* MainMenu::loadMainMenu() {
    MainMenu* map = ui::loadLayout<MainMenu>("GameUI/LevelSelection.ccbi");
    if (!map) return nullptr;
    // Set before the page and pop-ups are built, so that a getInstance call made during the build
    // finds this map and does not start a second one.
    m_instance = map;
    map->setPosition(0, 0);
    map->loadSpriteFrameBasedOnPanel();
    map->setSoundLevelFromCache();
    map->setScaleBasedOnDesignResolution(0);
    engine::Audio& audio = engine::Audio::shared();
    audio.stopMusic(false);
    audio.stopAllEffects();
    audio.playMusic(kMenuTheme, true);
    return map;
}

// Reuses the living map, or builds one on the first call. The result can still be null, as
// loadMainMenu can fail.
MainMenu* MainMenu::getInstance() { return m_instance ? m_instance : loadMainMenu(); }

engine::Scene* MainMenu::scene() {
    engine::Scene* s = engine::Scene::make();
    if (MainMenu* map = getInstance()) s->add(map);
    return s;
}

// Does not reuse the instance, so the panel placement starts from a newly built map. Area 1 needs
// no move, just its pictures.
MainMenu* MainMenu::openOnPlayerArea(bool slide) {
    MainMenu* map = loadMainMenu();
    if (!map) return nullptr;
    const int area = LevelFileStarter::getInstance()->getAreaNumberBasedOnCurrentLevel();
    if (area > 1) {
        // For area 3, the slide road passes 2 to setPanelBasedOnValue, and the jump road passes 3
        // to setPanelBasedOnArea.
        if (slide)
            map->setPanelBasedOnValue(area - 1);
        else
            map->setPanelBasedOnArea(area);
    } else if (!engine::Settings::shared().boolOf("CurrenProgressAtEdge", false)) {
        // Skipped when the progress stands at an area's edge, because processArea will then run
        // the unlock and move the panel itself.
        map->loadSpriteFrameBasedOnPanel();
    }
    map->setMenuItems(area);
    return map;
}

void MainMenu::setSoundLevelFromCache() {
    engine::Settings& settings = engine::Settings::shared();
    engine::Audio& audio = engine::Audio::shared();
    // With nothing saved, music and effects both start at 0.75.
    audio.setMusicVolume(settings.floatOf("musicLevel", 0.75f));
    audio.setEffectsVolume(settings.floatOf("soundLevel", 0.75f));
}

// With a null page mapWithCells stays empty, which is why the other methods test it before use.
void MainMenu::addMenuWithCell(MapWithCells* page) {
    if (!page) return;
    mapWithCells = page;
    add(page);
    page->runSequence("Normal");
}

// The argument is not read. This is the build step: the page comes first, since the arrows set at
// the end belong to it, and the pop-ups are made in between.
void MainMenu::setScaleBasedOnDesignResolution(float) {
    GameSharedData* shared = GameSharedData::getSharedInstance();
    addMenuWithCell(MapWithCells::loadMapWithCells());
    makePopUp<PreGameScreen>();
    // Multiplies the scale the layout gave: 0.5 with a maxScale of 1.2 becomes 0.6. A second call
    // would multiply again, so this runs once per map.
    if (levelNode) levelNode->setScale(levelNode->scale() * shared->maxScale);
    runSequence("Appear1");
    makePopUp<LoadingScreen>();
    createTicketsScreen();
    makePopUp<FbLoading>();
    setArrowVisibility();
}

void MainMenu::createTicketsScreen() { makePopUp<TicketCounterUI>(); }

void MainMenu::setMenuItems(int area) {
    if (MapWithCells* page = mapWithCells.get()) page->processCells(area);
}

void MainMenu::playAnimationForFbLoading(const std::string& name) {
    if (engine::SequencePlayer* overlay = popUpPlayer<FbLoading>()) overlay->run(name);
}

void MainMenu::onEntered() {
    engine::Layer::onEntered();
    processArea();
}

// ---- area processing --------------------------------------------------------------------

void MainMenu::processArea() {
    engine::Settings& settings = engine::Settings::shared();
    LevelFileStarter* levels = LevelFileStarter::getInstance();
    const int areas = int(levels->m_LevelsInArea.size());
    // Older or shorter saved data is padded to the number of areas and written back, so that a
    // lookup by area finds a character.
    const std::string panels = padPanelData(settings.textOf("SavePanelData", kDefaultPanelData), areas);
    settings.setText("SavePanelData", panels);
    const int area = levels->getAreaNumberBasedOnCurrentLevel();
    MapWithCells* page = mapWithCells.get();
    if (page) page->setPageNumberText(area);
    const int progress = levels->storedLevel("CurrentProgress", 1);
    const int stars = ConditionManager::getInstance()->getTotalStarsUnlockedTillLevel(progress);
    if (page && page->starCount) page->starCount->setText(std::to_string(stars));
    // At the edge the unlock decides what is shown and no level pop-up opens. Otherwise the page
    // is filled for the area, and one may open.
    if (settings.boolOf("CurrenProgressAtEdge", false)) {
        autoScrollWithAreaUnlock(area);
        setArrowVisibility();
    } else {
        setStarsNeeded(starsToUnlockOf(area));
        currentPanel = area;
        if (area <= 1) loadSpriteFrameBasedOnPanel();
        if (page) page->processCellsBasedOnPanel(area);
        const int asked = levels->storedLevel("PreGameScreenToOpen", 1);
        GameSharedData* shared = GameSharedData::getSharedInstance();
        // Wins over showPreGameScreen and works once: it opens the level in CurrentProgress, not
        // the one in PreGameScreenToOpen, and is then cleared.
        if (shared->openCurrentLevelOnMap) {
            if (page) page->playClicked(levels->storedLevel("CurrentProgress", 1));
            shared->openCurrentLevelOnMap = false;
        } else if (showPreGameScreen) {
            if (page) page->playClicked(asked);
        }
    }
    // Back to true after each entry, so setting it to false holds back the pop-up for one entry
    // only.
    showPreGameScreen = true;
    // Cleared after the unlock has been handled; otherwise coming back to the map would run it
    // again.
    settings.setBool("CurrenProgressAtEdge", false);
    setArrowVisibility();
}

// Areas count from 1 and the list from 0, so area 3 reads index 2. An area outside the list gives
// 0.
int MainMenu::starsToUnlockOf(int area) {
    const std::vector<int>& stars = LevelFileStarter::getInstance()->m_StarsToUnlock;
    if (area < 1 || size_t(area) > stars.size()) return 0;
    return stars[size_t(area) - 1];
}

// ---- the area unlock --------------------------------------------------------------------

void MainMenu::setStarsNeeded(int stars) {
    MapWithCells* page = mapWithCells.get();
    if (!page) return;
    // An area opens when the stars earned are more than this number, not equal to it. For 20 the
    // label shows 21, the first count that passes.
    const std::string text = std::to_string(stars + 1);
    for (engine::Label* l :
         {page->lockStars.get(), page->lockStars2.get(), page->lockStars3.get(), page->lockStars4.get()})
        if (l) l->setText(text);
}

void MainMenu::makeAllInvisible() {
    MapWithCells* page = mapWithCells.get();
    if (!page) return;
    for (engine::Node* n :
         {page->revealIconAnim.get(), page->lockIcon.get(), page->revealcon.get(), page->lockIconAnim.get()})
        if (n) n->setVisible(false);
}

void MainMenu::setValueForAnimationState(int value) {
    if (MapWithCells* page = mapWithCells.get()) page->m_entryAnimationState = value;
}

void MainMenu::playChainedAnimationForLevelUnlock() {
    if (MapWithCells* page = mapWithCells.get()) page->playChainedAnimationForLevelUnlock();
}

// Decides whether the area after this one opens. The saved character and the star count go into
// areaUnlockStep, and the fields of its answer drive the rest, from the labels to the automatic
// move.
void MainMenu::autoScrollWithAreaUnlock(int area) {
    currentPanel = area;
    LevelFileStarter* levels = LevelFileStarter::getInstance();
    const int till = levels->getLevelsTillArea(area);
    const int needed = starsToUnlockOf(area);
    // The stars as the level's end counted them when it sent the player here (done in the last
    // play or kept from an earlier one), so that the map opens the area the progress moved into.
    const int earned = ConditionManager::getInstance()->getTotalStarsUnlockedTillLevel(till);
    engine::Settings& settings = engine::Settings::shared();
    // Index area is the next area's character, as the current one sits at area - 1. For area 2 the
    // code reads index 2, so the text must hold 3 characters. Padding to area + 1 keeps the index
    // valid on the last area too.
    std::string panels = padPanelData(settings.textOf("SavePanelData", kDefaultPanelData), area + 1);
    const AreaUnlockStep step = areaUnlockStep(earned > needed, panels[size_t(area)]);
    MapWithCells* page = mapWithCells.get();
    if (step.checkValue) engine::log("Check the value");
    // Has to be set before processCellsBasedOnPanel below, so that it already holds during the
    // fill.
    if (step.fillCellsOnly && page) page->m_skipPanelState = true;
    if (step.labels) setStarsNeeded(needed);
    if (step.fillPage && page) page->processCellsBasedOnPanel(area);
    // The new state is saved and flushed before the animation is queued, so closing the app
    // halfway does not lose it.
    panels[size_t(area)] = step.next;
    settings.setText("SavePanelData", panels);
    settings.flush();
    if (!step.queued) return;
    std::vector<engine::Action*> steps{engine::Action::wait(0.2f)};
    // A negative entry state means no move: the chain is then just the short wait.
    if (step.entryState >= 0) {
        const int state = step.entryState;
        steps.push_back(engine::Action::call(nullptr, [this, state] {
            // The old lock icons are hidden and the entry state is stored before the move starts
            // the page's exit animation. currentPanel stays on the old area until the move changes
            // it.
            makeAllInvisible();
            setValueForAnimationState(state);
            playAnimationAndUpdatePanelsOnRightSwipeAuto();
        }));
    }
    run(engine::Action::chain(steps));
}

// ---- panels -----------------------------------------------------------------------------

void MainMenu::runWithEnd(const std::string& sequence, void (MainMenu::*end)()) {
    // The end step runs when the sequence is over. The moves depend on it to clear panelMoving;
    // without it swipes would stay blocked.
    runSequence(sequence, [this, end] { (this->*end)(); });
}

// The three sprites' pictures for a panel, by the whole picture table (so a panel past 4 never
// asks for a sixth picture).
void MainMenu::showPanelImages(int panel) {
    const PanelImages images = panelImages(panel);
    engine::Sprite* const sprites[3] = {leftSprite.get(), middleSprite.get(), rightSprite.get()};
    const int numbers[3] = {images.left, images.middle, images.right};
    // A picture number of 0 or less leaves that sprite as it is, and a sprite missing from the
    // layout is skipped.
    for (int i = 0; i < 3; ++i)
        if (sprites[i] && numbers[i] > 0) sprites[i]->resetFromFile(panelPicture(numbers[i]));
}

void MainMenu::loadSpriteFrameBasedOnPanel() { showPanelImages(currentPanel); }

void MainMenu::loadSpriteFrameBasedOnPanelWhenMoreThenFour() { showPanelImages(currentPanel); }

// End step of the two placements, not of a swipe. It draws panelValue, the number the placement
// gave, which need not equal currentPanel.
void MainMenu::loadSpriteFrameBasedOnPanelValue() {
    panelMoving = false;
    showPanelImages(panelValue);
}

// End step of a move. currentPanel already holds the new panel, so the pictures and arrows are set
// for where the map now stands.
void MainMenu::animationPlayed() {
    panelMoving = false;
    loadSpriteFrameBasedOnPanel();
    setArrowVisibility();
}

void MainMenu::animationPlayedAfterFour() {
    panelMoving = false;
    loadSpriteFrameBasedOnPanelWhenMoreThenFour();
}

void MainMenu::setArrowVisibility() {
    MapWithCells* page = mapWithCells.get();
    if (!page) return;
    // Hidden on panel 1 alone, where there is no earlier panel; the right arrow stays visible on
    // every panel.
    if (page->leftArrow) page->leftArrow->setVisible(currentPanel != 1);
    if (page->rightArrow) page->rightArrow->setVisible(true);
}

// Ignored while a panel is moving or the pre-game pop-up is open. Before the move the page is put
// into the state of the area being left, either coming soon or the one its saved character stands
// for.
void MainMenu::xtSwipeGesture(int direction, float, float) {
    if (panelMoving || preGameOpen) return;
    MapWithCells* page = mapWithCells.get();
    if (page) {
        if (page->m_isComingSoon) {
            page->setArearScreenBasedOnState(MapWithCells::AreaComingSoon);
        } else {
            const std::string panels = engine::Settings::shared().textOf("SavePanelData", kDefaultPanelData);
            // Panel 1 reads index 0. The range test matters because the saved text may be shorter
            // than the panel number, and a negative state leaves the page unchanged.
            if (currentPanel >= 1 && size_t(currentPanel) <= panels.size()) {
                const int state = areaStateOfPanelChar(panels[size_t(currentPanel) - 1]);
                if (state >= 0) page->setArearScreenBasedOnState(state);
            }
        }
    }
    // The helper names run opposite to the finger: a swipe to the right calls the OnLeftSwipe one
    // and goes to the previous panel, a swipe to the left goes to the next.
    if (direction == ui::SwipeRight)
        playAnimationAndUpdatePanelsOnLeftSwipe();
    else if (direction == ui::SwipeLeft)
        playAnimationAndUpdatePanelsOnRightSwipe();
}

// Shared by swipes and the unlock, which differ in the page's exit animation. An empty sequence
// means the rules allow no move, and nothing changes.
void MainMenu::moveToNextPanel(bool automatic) {
    const PanelMove move = nextPanelMove(currentPanel, areaCount);
    if (move.sequence.empty()) return;
    runWithEnd(move.sequence, move.afterFour ? &MainMenu::animationPlayedAfterFour : &MainMenu::animationPlayed);
    if (MapWithCells* page = mapWithCells.get()) {
        page->m_area = move.to;
        if (automatic)
            page->leftAutoExitAnimation();
        else
            page->leftExitAnimation();
    }
    panelMoving = true;
    // Changed at once, not when the sequence ends, so that the end step loads the pictures of the
    // new panel.
    currentPanel = move.to;
}

void MainMenu::playAnimationAndUpdatePanelsOnRightSwipe() { moveToNextPanel(false); }

void MainMenu::playAnimationAndUpdatePanelsOnRightSwipeAuto() { moveToNextPanel(true); }

void MainMenu::playAnimationAndUpdatePanelsOnLeftSwipe() {
    const PanelMove move = previousPanelMove(currentPanel);
    if (move.sequence.empty()) {
        engine::log("Cannot go beyond this");
        return;
    }
    if (MapWithCells* page = mapWithCells.get()) {
        page->m_area = move.to;
        page->rightExitAnimation();
    }
    runWithEnd(move.sequence, move.afterFour ? &MainMenu::animationPlayedAfterFour : &MainMenu::animationPlayed);
    panelMoving = true;
    currentPanel = move.to;
}

// Puts the map on an area directly. An area the rules have no sequence for is logged and leaves
// currentPanel as it was.
void MainMenu::setPanelBasedOnArea(int area) {
    const PanelPlacement place = jumpPlacement(area, areaCount);
    if (place.sequence.empty()) {
        engine::log("MainMenu: no panel for area %d", area);
        return;
    }
    panelValue = place.panelValue;
    runWithEnd(place.sequence, &MainMenu::loadSpriteFrameBasedOnPanelValue);
    currentPanel = area;
}

// Unlike setPanelBasedOnArea this does not touch currentPanel; processArea sets it when the layer
// enters. When the placement counts as moving, swipes wait until loadSpriteFrameBasedOnPanelValue
// clears panelMoving.
void MainMenu::setPanelBasedOnValue(int value) {
    const PanelPlacement place = slidePlacement(value, areaCount);
    if (place.sequence.empty()) return;
    if (place.moving) panelMoving = true;
    panelValue = place.panelValue;
    runWithEnd(place.sequence, &MainMenu::loadSpriteFrameBasedOnPanelValue);
}

// ---- touches, keys, buttons -------------------------------------------------------------

void MainMenu::registerTouch() {
    // The flag keeps the map from being added to the router twice, and lets unregisterTouch remove
    // it just when it is there.
    if (touchRegistered_) return;
    touchRegistered_ = true;
    // Ahead of every other handler, without swallowing: the buttons still get every touch.
    engine::TouchRouter::shared().addTargeted(this, this, INT_MIN, false);
}

void MainMenu::unregisterTouch() {
    if (!touchRegistered_) return;
    touchRegistered_ = false;
    engine::TouchRouter::shared().remove(this);
}

bool MainMenu::touchBegan(engine::TouchPoint* touch) {
    // With the pop-up open the touch is still accepted but not given to the recogniser, and
    // touchEnded leaves it out in the same way, so no swipe comes of it.
    if (preGameOpen) return true;
    recogniser.began(touch->location());
    return true;
}

void MainMenu::touchEnded(engine::TouchPoint* touch) {
    if (preGameOpen) return;
    const ui::TouchGesture g = recogniser.ended(touch->location(), engine::Stage::shared().winSize());
    if (g.kind == ui::TouchGesture::Swipe) {
        swipeDirection = g.direction;
        xtSwipeGesture(g.direction, g.distance, g.speed);
    } else if (g.kind == ui::TouchGesture::Tap) {
        // Taps are counted and timed, and mean nothing on the map.
        if (++tapCount == 1) schedule([this](float) { tapHandler(); }, kTapInterval, 1, 0, "tapTimer");
    }
}

void MainMenu::tapHandler() { tapCount = 0; }

// One press handles one thing, in this order: a showing loading screen swallows the key, then an
// open pre-game pop-up closes, then the ticket pop-up. With none of them open the page's back
// button is run.
void MainMenu::onBackKey() {
    LoadingScreen* loading = loadingScreen();
    if (loading && loading->isShowing) return;
    PreGameScreen* popUp = preGameScreen();
    if (popUp && popUp->isOpen) {
        popUp->closeActionHandling();
        return;
    }
    TicketCounterUI* tickets = ticketCounter();
    if (tickets && tickets->isOpen) {
        tickets->closeActionHandling();
        return;
    }
    closeActionHandling();
}

void MainMenu::closeActionHandling() {
    if (MapWithCells* page = mapWithCells.get()) page->backButtonClicked(nullptr);
}

// The pop-up opens at once, without waiting for the gift data. If the data is not loaded yet,
// receivedGiftsDataFilled adds the friends list when it comes.
void MainMenu::ticketsClicked(engine::Counted*) {
    ui::playClickSound();
    TicketCounterUI* tickets = ticketCounter();
    if (tickets) tickets->enableButtonBasedOnFbLogin();
    if (Ostrel::isLoggedInFB() && !requestDataLoaded) {
        Ostrel::getFbRequestData();
        observingRequestData = true;
        engine::Notifications::shared().observe(this, notification::FbRequestData,
                                                [this](engine::Counted*) { receivedGiftsDataFilled(); });
    }
    openPopUp<TicketCounterUI>("TicketCounter_In");
    ticketPopUpOpen = true;
}

void MainMenu::receivedGiftsDataFilled() {
    TicketCounterUI* tickets = ticketCounter();
    if (tickets) tickets->enableButtonBasedOnFbLogin();
    ui::playClickSound();
    if (tickets) {
        openPopUp<TicketCounterUI>("TicketCounter_In");
        tickets->createFriendsForReceivedGiftsPopUp();
        tickets->setUpScrollViewForRecievedGifts();
    }
    // Forgets the observer after one answer, and requestDataLoaded then keeps later clicks from
    // asking again.
    if (observingRequestData) {
        engine::Notifications::shared().forget(this, notification::FbRequestData);
        observingRequestData = false;
    }
    requestDataLoaded = true;
}

void MainMenu::enableMenu() {
    if (MapWithCells* page = mapWithCells.get()) page->enableMenu();
}

void MainMenu::disableMenu() {
    if (MapWithCells* page = mapWithCells.get()) page->disableMenu();
}

// In lifeTimerPass the same pair of values, 0 minutes and a first pass already done, makes the
// next pass refill and grant a life below the cap. Here the pair is set on the page's own timer.
void MainMenu::reset() {
    if (MapWithCells* page = mapWithCells.get()) {
        page->m_minsToNextLife = 0;
        page->m_lifeTimerFirstPass = false;
    }
}

// ---- the level start --------------------------------------------------------------------

void MainMenu::playLoadingScreenAnimation() {
    // The overlay was made hidden during the build, so it has to be made visible before its
    // animations can be seen.
    LoadingScreen* loading = loadingScreen();
    if (!loading) return;
    loading->setVisible(true);
    loading->playAnimationForBatsManAnim("Idle", true);
    loading->playTextAnim("Idle", false);
}

void MainMenu::removeAnimationManager() { animationManager = nullptr; }

// Despite the name, all this does is turn the map's touches off.
void MainMenu::removeDelegate() { setTouchEnabled(false); }

// Goes straight into the level with a fade; the number of lives is not checked here.
void MainMenu::loadLevelWithId(int level) { GamePlay::startLevel(level, GamePlay::Road::fadeIn(kLevelFade)); }
