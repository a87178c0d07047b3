/*
 * Fills up to fifteen level cells for one area, slides the page out and in between areas, and
 * hands taps to the map that holds it. A fill sets looks and stars from the stored progress and
 * the kept tasks, and the area's icons from the saved panel data. A page move chains through
 * playThen: exit sequence, refill from m_area, short delay, entry sequence. The fill also leaves
 * m_cellStates for enableMenu and m_isComingSoon, which overrides the area's icons.
 */
#include "shell/MapWithCells.h"

#include <cstdio>
#include <ctime>

#include "engine/Action.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/LevelManager.h"
#include "ingame/PreGameScreen.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "shell/AreaUnlockRules.h"
#include "shell/HomeScreen.h"
#include "shell/MainMenu.h"
#include "ui/ClickSound.h"

namespace {

constexpr float kLeftEntryDelay = 0.2f;
constexpr float kRightEntryDelay = 0.02f;
constexpr float kChainDelay = 0.1f;
constexpr float kUnlockRevealSeconds = 1.0f;
constexpr float kAreaUnlockedDelay = 0.75f;
constexpr float kBackFade = 0.2f;
constexpr const char* kNoTickets = "No Tickets..... ";

std::string number(int n) { return std::to_string(n); }

void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}

engine::Node* lookFor(const MapWithCells& page, engine::Ref<engine::Node> MapWithCells::*field) {
    return (page.*field).get();
}

// Each macro makes one table entry per cell through MAP_CELLS, so the tables share one cell order
// and an index means the same cell in all of them.
#define MAP_CELL_MENU(n) &MapWithCells::m_menu##n,
#define MAP_CELL_NODE(n) &MapWithCells::item##n##Node,
#define MAP_CELL_LABEL(n) &MapWithCells::item##n##Label,
#define MAP_CELL_BUTTON(n) &MapWithCells::item##n##MenuItem,
#define MAP_CELL_LOCKED(n) &MapWithCells::locked##n,
#define MAP_CELL_UNLOCKED(n) &MapWithCells::unlocked##n,
#define MAP_CELL_INPROGRESS(n) &MapWithCells::inprogress##n,
#define MAP_CELL_COMPLETED(n) &MapWithCells::completed##n,
#define MAP_CELL_STAR(n) &MapWithCells::star##n,
engine::Ref<engine::Menu> MapWithCells::*const kMenus[] = {MAP_CELLS(MAP_CELL_MENU)};
engine::Ref<engine::Node> MapWithCells::*const kNodes[] = {MAP_CELLS(MAP_CELL_NODE)};
engine::Ref<engine::Label> MapWithCells::*const kLabels[] = {MAP_CELLS(MAP_CELL_LABEL)};
engine::Ref<engine::MenuItem> MapWithCells::*const kButtons[] = {MAP_CELLS(MAP_CELL_BUTTON)};
// The row is the look's family: 0 locked, 1 unlocked, 2 inprogress, 3 completed. setMenuItemState
// asks for them by these numbers, so the rows can't change places on their own.
engine::Ref<engine::Node> MapWithCells::*const kLooks[4][15] = {{MAP_CELLS(MAP_CELL_LOCKED)},
                                                                {MAP_CELLS(MAP_CELL_UNLOCKED)},
                                                                {MAP_CELLS(MAP_CELL_INPROGRESS)},
                                                                {MAP_CELLS(MAP_CELL_COMPLETED)}};
engine::Ref<engine::Node> MapWithCells::*const kStars[] = {MAP_CELLS(MAP_CELL_STAR)};

bool inCells(int i) { return i >= 0 && i < MapWithCells::kCells; }

}  // namespace

#define MAP_MEMBER(name) \
    { #name, &MapWithCells::name }
#define MAP_MEMBER_MENU(n) {"m_menu" #n, &MapWithCells::m_menu##n},
#define MAP_MEMBER_NODE(n) {"item" #n "Node", &MapWithCells::item##n##Node},
#define MAP_MEMBER_LABEL(n) {"item" #n "Label", &MapWithCells::item##n##Label},
#define MAP_MEMBER_BUTTON(n) {"item" #n "MenuItem", &MapWithCells::item##n##MenuItem},
#define MAP_MEMBER_LOCKED(n) {"locked" #n, &MapWithCells::locked##n},
#define MAP_MEMBER_UNLOCKED(n) {"unlocked" #n, &MapWithCells::unlocked##n},
#define MAP_MEMBER_INPROGRESS(n) {"inprogress" #n, &MapWithCells::inprogress##n},
#define MAP_MEMBER_COMPLETED(n) {"completed" #n, &MapWithCells::completed##n},
#define MAP_MEMBER_STAR(n) {"star" #n, &MapWithCells::star##n},

const ui::Members<MapWithCells> MapWithCells::members = {
    MAP_MEMBER(levelNode),
    MAP_MEMBER(levelStar),
    MAP_MEMBER(levelTickets),
    MAP_MEMBER(backButton),
    MAP_MEMBER(pageNumber),
    MAP_MEMBER(tournamentName),
    MAP_MEMBER(starCount),
    MAP_MEMBER(ticketCount),
    MAP_MEMBER(ticketTime),
    MAP_MEMBER(tournamentText),
    MAP_MEMBER(pageNumberText),
    MAP_MEMBER(lockStars),
    MAP_MEMBER(lockStars2),
    MAP_MEMBER(lockStars3),
    MAP_MEMBER(lockStars4),
    MAP_MEMBER(revealIconAnim),
    MAP_MEMBER(lockIcon),
    MAP_MEMBER(revealcon),
    MAP_MEMBER(lockIconAnim),
    MAP_CELLS(MAP_MEMBER_MENU) MAP_CELLS(MAP_MEMBER_NODE) MAP_CELLS(MAP_MEMBER_LABEL) MAP_CELLS(MAP_MEMBER_BUTTON)
        MAP_CELLS(MAP_MEMBER_LOCKED) MAP_CELLS(MAP_MEMBER_UNLOCKED) MAP_CELLS(MAP_MEMBER_INPROGRESS)
            MAP_CELLS(MAP_MEMBER_COMPLETED) MAP_CELLS(MAP_MEMBER_STAR) MAP_MEMBER(comingSoon),
    MAP_MEMBER(leftArrow),
    MAP_MEMBER(rightArrow)};

const ui::Callbacks<MapWithCells> MapWithCells::callbacks = {
    {"playClicked", static_cast<void (MapWithCells::*)(engine::Counted*)>(&MapWithCells::playClicked)},
    {"ticketsClicked", &MapWithCells::ticketsClicked},
    {"backButtonClicked", &MapWithCells::backButtonClicked},
    {"rightArrowClicked", &MapWithCells::rightArrowClicked},
    {"leftArrowClicked", &MapWithCells::leftArrowClicked}};

// These accessors give null for an index outside the cells as well as for an unbound member, so
// callers test the pointer and not the index.
engine::Menu* MapWithCells::cellMenu(int i) const { return inCells(i) ? (this->*kMenus[i]).get() : nullptr; }
engine::Node* MapWithCells::cellNode(int i) const { return inCells(i) ? (this->*kNodes[i]).get() : nullptr; }
engine::Label* MapWithCells::cellLabel(int i) const { return inCells(i) ? (this->*kLabels[i]).get() : nullptr; }
engine::MenuItem* MapWithCells::cellButton(int i) const { return inCells(i) ? (this->*kButtons[i]).get() : nullptr; }
engine::Node* MapWithCells::cellLook(int family, int i) const {
    if (family < 0 || family > 3 || !inCells(i)) return nullptr;
    return lookFor(*this, kLooks[family][i]);
}
engine::Node* MapWithCells::cellStars(int i) const { return inCells(i) ? lookFor(*this, kStars[i]) : nullptr; }

bool MapWithCells::init() {
    if (!engine::Layer::init()) return false;
    scheduleUpdate();
    return true;
}

void MapWithCells::update(float) { allTheThingsRelatedToLifeTimer(); }

MapWithCells* MapWithCells::loadMapWithCells() { return ui::loadLayout<MapWithCells>("GameUI/LevelSelectionUI.ccbi"); }

// The argument is not read; the factor comes from the shared design scale. It multiplies the scale
// a node already has, so a second call would apply it twice. The four icons stay hidden until an
// area state or an entry shows one.
void MapWithCells::setScaleBasedOnDesignResolution(float) {
    const float design = GameSharedData::getSharedInstance()->designScale;
    for (engine::Node* n : {levelNode.get(), levelStar.get(), levelTickets.get(), backButton.get(), pageNumber.get(),
                            tournamentName.get()})
        if (n) n->setScale(n->scale() * design);
    for (engine::Node* n : {revealIconAnim.get(), lockIcon.get(), revealcon.get(), lockIconAnim.get()}) show(n, false);
}

MainMenu* MapWithCells::map() const { return dynamic_cast<MainMenu*>(parent()); }

// ---- filling ------------------------------------------------------------------------------

void MapWithCells::setPageNumberText(int area) {
    // Areas count from 1: area 3 of 20 shows "3/20" and takes the third heading. An area outside
    // the list gets an empty heading, which also clears m_isComingSoon, since the flag is set anew
    // on every call.
    LevelFileStarter* levels = LevelFileStarter::getInstance();
    if (pageNumberText) pageNumberText->setText(number(area) + "/" + number(int(levels->m_LevelsInArea.size())));
    std::string heading;
    if (area >= 1 && size_t(area) <= levels->m_AreaHeadings.size()) heading = levels->m_AreaHeadings[size_t(area) - 1];
    if (tournamentText) tournamentText->setText(heading);
    m_isComingSoon = heading == "ComingSoon";
    if (m_isComingSoon) setArearScreenBasedOnState(AreaComingSoon);
}

void MapWithCells::enableCells(int count) {
    for (int i = 0; i < kCells; ++i) show(cellNode(i), i < count);
}

// Children are turned on and not off, so the caller hides them first when the cell may still carry
// stars of another level. A count above the number of children shows them all.
void MapWithCells::setStarForIndex(int count, int cell) {
    engine::Node* stars = cellStars(cell);
    if (!stars) return;
    stars->setVisible(true);
    const auto& children = stars->children();
    const int n = int(children.size());
    // The last `count` children: one star is the third, two the second and third.
    for (int k = 0; k < n; ++k)
        if (k >= n - count) children[size_t(k)]->setVisible(true);
}

void MapWithCells::setMenuItemState(int state, int cell, int level) {
    engine::Node* locked = cellLook(0, cell);
    engine::Node* unlocked = cellLook(1, cell);
    engine::Node* inprogress = cellLook(2, cell);
    engine::Node* completed = cellLook(3, cell);
    engine::Label* label = cellLabel(cell);
    engine::Menu* menu = cellMenu(cell);
    switch (state) {
        case Locked:
            show(locked, true);
            show(unlocked, false);
            show(inprogress, false);
            show(completed, false);
            show(label, false);
            show(cellStars(cell), false);
            if (menu) menu->setEnabled(false);
            break;
        case Current:
            show(locked, false);
            show(unlocked, true);
            show(inprogress, false);
            show(completed, false);
            show(label, true);
            if (menu) menu->setEnabled(true);
            break;
        // A played tutorial level gets the completed look, another played level the inprogress
        // look; both can be opened again.
        case Played:
        case PlayedAgain: {
            const bool tutorial = LevelManager::getInstance()->checkIfTutorialLevel(level);
            show(locked, false);
            show(unlocked, false);
            show(inprogress, !tutorial);
            show(completed, tutorial);
            show(label, true);
            if (menu) menu->setEnabled(true);
            break;
        }
        case Completed:
            show(locked, false);
            show(unlocked, false);
            show(inprogress, false);
            show(completed, true);
            show(label, true);
            break;
        default: engine::log("MapWithCells: no cell look %d", state); break;
    }
}

void MapWithCells::setArearScreenBasedOnState(int state) {
    switch (state) {
        case AreaOpen:
            for (engine::Node* n : {revealIconAnim.get(), lockIcon.get(), revealcon.get(), lockIconAnim.get()})
                show(n, false);
            show(tournamentName.get(), true);
            show(comingSoon.get(), false);
            break;
        case AreaLocked:
        case AreaLockedToo:
            show(revealIconAnim.get(), false);
            show(lockIcon.get(), false);
            show(revealcon.get(), true);
            show(lockIconAnim.get(), false);
            show(tournamentName.get(), true);
            show(comingSoon.get(), false);
            break;
        case AreaStarsShort:
            show(revealIconAnim.get(), false);
            show(lockIcon.get(), true);
            show(revealcon.get(), false);
            show(tournamentName.get(), true);
            show(comingSoon.get(), false);
            break;
        case AreaComingSoon:
            for (engine::Node* n : {revealIconAnim.get(), lockIcon.get(), revealcon.get(), lockIconAnim.get()})
                show(n, false);
            show(tournamentName.get(), false);
            show(comingSoon.get(), true);
            break;
        default: engine::log("Set the area state"); break;
    }
}

// Shows the saved state of an area without writing it back. A character with no matching state
// comes out negative and leaves the icons alone.
void MapWithCells::setAreaStateBasedOnPanel(int area) {
    const std::string panels = engine::Settings::shared().textOf("SavePanelData", kDefaultPanelData);
    const int state = areaStateOfPanelChar(panelCharOf(panels, area));
    if (state >= 0) setArearScreenBasedOnState(state);
}

// Sets labels, tags, looks and stars for an area counted from 1. Level ids run on across areas:
// with 30 levels in the areas before, the cells get 31, 32 and so on.
void MapWithCells::fillCells(int area) {
    setPageNumberText(area);
    LevelFileStarter* levels = LevelFileStarter::getInstance();
    m_levelIds.clear();
    const int before = area > 1 ? levels->getLevelsTillArea(area - 1) : 0;
    int count = levels->getLevelsInAArea(area - 1);
    // The page has fifteen cells; an area of more shows its first fifteen.
    if (count > kCells) count = kCells;
    if (count < 0) count = 0;
    for (int i = 0; i < count; ++i) m_levelIds.push_back(before + 1 + i);
    enableCells(count);
    // A player with no stored progress is on level 1. With a progress of 17, level 16 is played,
    // 17 current and 18 locked.
    const int progress = LevelFileStarter::getInstance()->storedLevel("CurrentProgress", 1);
    ConditionManager* objectives = ConditionManager::getInstance();
    for (int i = 0; i < kCells; ++i) {
        // Cells past the count are already hidden; state 0 keeps enableMenu from leaving their
        // menus on.
        if (i >= count) {
            m_cellStates[i] = 0;
            continue;
        }
        const int level = m_levelIds[size_t(i)];
        if (engine::Label* label = cellLabel(i)) label->setText(number(level));
        if (engine::Menu* menu = cellMenu(i)) menu->setEnabled(true);
        // The tag carries the level to playClicked, which reads it from the sender.
        if (engine::MenuItem* button = cellButton(i)) button->setTag(level);
        // Has to run before the count, which reads taskStatus from the same shared manager; each
        // kept task is one star.
        objectives->loadTasks(level);
        int stars = 0;
        for (const TaskStatus& t : objectives->taskStatus) stars += t.isKept != 0 ? 1 : 0;
        // The page is refilled for one area after another, so stars from the last fill would
        // remain: setStarForIndex does not turn any off.
        auto hideStarChildren = [&] {
            if (engine::Node* s = cellStars(i))
                for (engine::Node* c : s->children()) c->setVisible(false);
        };
        if (level == progress) {
            setMenuItemState(Current, i, level);
            m_cellStates[i] = 1;
            hideStarChildren();
            if (stars == 0)
                show(cellStars(i), false);
            else
                setStarForIndex(stars, i);
        } else if (level > progress) {
            m_cellStates[i] = 0;
            setMenuItemState(Locked, i, level);
        } else {
            hideStarChildren();
            m_cellStates[i] = 1;
            setMenuItemState(Played, i, level);
            if (stars == 0)
                show(cellStars(i), false);
            else
                setStarForIndex(stars, i);
        }
    }
}

void MapWithCells::processCells(int area) { fillCells(area); }

// Fills the cells, then picks the area's icons from its character in SavePanelData: '0' locked,
// '1' waiting for stars, '2' open. For '1' it may also record the unlock, so this call can write
// the settings.
void MapWithCells::processCellsBasedOnPanel(int area) {
    fillCells(area);
    engine::Settings& settings = engine::Settings::shared();
    std::string panels = settings.textOf("SavePanelData", kDefaultPanelData);
    const char c = panelCharOf(panels, area);
    if (c == '0') {
        setArearScreenBasedOnState(AreaLocked);
    } else if (c == '1') {
        setArearScreenBasedOnState(AreaStarsShort);
        const int progress = LevelFileStarter::getInstance()->storedLevel("CurrentProgress", 1);
        // Counts fifteen levels to an area: progress 20 gives 20 / 15 = 1 and remainder 5, so area
        // 2 shows as open. At 30 the remainder is 0 and this test does not open area 3.
        if (progress / 15 == area - 1 && progress % 15 != 0) setArearScreenBasedOnState(AreaOpen);
        LevelFileStarter* levels = LevelFileStarter::getInstance();
        const int till = levels->getLevelsTillArea(area);
        // Full marks are needed: three stars for each level up to and including this area, so 30
        // levels ask for 90. The till > 0 test keeps a count of no levels from passing as 0 == 0.
        if (till > 0 && 3 * till == ConditionManager::getInstance()->getTotalStarsUnlockedTillArea(till)) {
            areaUnLocked();
            // The saved text may be shorter than the area number, and the write at area - 1 needs
            // that place to exist. Once '2' is stored, the next fill shows the area open and does
            // not play the unlock again.
            panels = padPanelData(panels, area);
            panels[size_t(area) - 1] = '2';
            settings.setText("SavePanelData", panels);
            settings.flush();
        }
    } else if (c == '2') {
        setArearScreenBasedOnState(AreaOpen);
    }
    // Comes last, because the cases above may have shown the name or an icon that a coming soon
    // area must not have.
    if (m_isComingSoon) setArearScreenBasedOnState(AreaComingSoon);
}

// Turns all menus on, then off again where the last fill stored 0, so locked and empty cells don't
// react to taps.
void MapWithCells::enableMenu() {
    for (int i = 0; i < kCells; ++i)
        if (engine::Menu* m = cellMenu(i)) m->setEnabled(true);
    for (int i = 0; i < kCells; ++i)
        if (m_cellStates[i] == 0)
            if (engine::Menu* m = cellMenu(i)) m->setEnabled(false);
}

// m_cellStates is kept, so enableMenu can bring back the same cells afterwards.
void MapWithCells::disableMenu() {
    for (int i = 0; i < kCells; ++i)
        if (engine::Menu* m = cellMenu(i)) m->setEnabled(false);
}

void MapWithCells::areaUnLocked() {
    scheduleOnce([this] { playUnlockAnimation(); }, kAreaUnlockedDelay);
}

void MapWithCells::playUnlockAnimation() { runSequence("Normal"); }

// ---- page moves -------------------------------------------------------------------------

void MapWithCells::playThen(const char* sequence, void (MapWithCells::*then)()) {
    // Ties a sequence to the step that follows it. The handlers begin by clearing the completion
    // callback, so that it does not fire for the sequence run next.
    runSequence(sequence, [this, then] { (this->*then)(); });
}

// The page leaves to the left, is refilled and comes back with "Right_In". m_area is read when the
// exit ends, so it must name the new area by then. The string argument is not read.
void MapWithCells::leftExitAnimation(const std::string&) { playThen("Left_Out", &MapWithCells::leftAnimationOver); }

void MapWithCells::rightExitAnimation(const std::string&) { playThen("Right_Out", &MapWithCells::rightAnimationOver); }

void MapWithCells::leftAutoExitAnimation(const std::string&) {
    playThen("Left_Out", &MapWithCells::leftAutoAnimationOver);
}

void MapWithCells::leftAnimationOver() {
    if (animationManager) animationManager->clearOnComplete();
    processCellsBasedOnPanel(m_area);
    scheduleOnce([this] { leftEntryAnimation(); }, kLeftEntryDelay);
}

void MapWithCells::rightAnimationOver() {
    if (animationManager) animationManager->clearOnComplete();
    processCellsBasedOnPanel(m_area);
    scheduleOnce([this] { rightEntryAnimation(); }, kRightEntryDelay);
}

void MapWithCells::leftAutoAnimationOver() {
    if (animationManager) animationManager->clearOnComplete();
    // With the flag set, the icons are left to m_entryAnimationState; the saved panel state could
    // show one at odds with the unlock being played.
    if (m_skipPanelState)
        processCells(m_area);
    else
        processCellsBasedOnPanel(m_area);
    scheduleOnce([this] { lefAutotEntryAnimation(); }, kLeftEntryDelay);
}

void MapWithCells::leftEntryAnimation(engine::Counted*) { playThen("Right_In", &MapWithCells::entryAnimationOver); }

void MapWithCells::rightEntryAnimation(engine::Counted*) { playThen("Left_In", &MapWithCells::entryAnimationOver); }

// Slides the page in with one icon picked by m_entryAnimationState: 0 revealIconAnim, 1
// lockIconAnim, 2 revealIconAnim followed by the unlock chain, 3 lockIcon. Another value plays no
// entry sequence.
void MapWithCells::lefAutotEntryAnimation() {
    engine::Node* shown = nullptr;
    void (MapWithCells::*then)() = &MapWithCells::entryAnimationOver;
    switch (m_entryAnimationState) {
        case 0: shown = revealIconAnim.get(); break;
        case 1: shown = lockIconAnim.get(); break;
        case 2:
            shown = revealIconAnim.get();
            then = &MapWithCells::playChainedAnimation;
            break;
        case 3: shown = lockIcon.get(); break;
        default: break;
    }
    if (shown) {
        for (engine::Node* n : {revealIconAnim.get(), revealcon.get(), lockIcon.get(), lockIconAnim.get()})
            show(n, n == shown);
        playThen("Right_In", then);
    }
    if (m_isComingSoon) setArearScreenBasedOnState(AreaComingSoon);
}

void MapWithCells::entryAnimationOver() {
    if (animationManager) animationManager->clearOnComplete();
    m_skipPanelState = false;
}

// Reached from entry state 2. m_skipPanelState stays set through the chain and is cleared by
// entryAutoAnimationOver at its end.
void MapWithCells::playChainedAnimation() {
    if (animationManager) animationManager->clearOnComplete();
    scheduleOnce([this] { playChainedAnimationForLevelUnlock(); }, kChainDelay);
}

void MapWithCells::playChainedAnimationForLevelUnlock() {
    show(revealIconAnim.get(), true);
    show(revealcon.get(), false);
    show(lockIcon.get(), false);
    show(lockIconAnim.get(), false);
    // A coming soon area shows its own node instead of the unlock sequence, yet the second step
    // still follows.
    if (m_isComingSoon)
        setArearScreenBasedOnState(AreaComingSoon);
    else
        runSequence("Normal_Unlock");
    // Timed by a fixed second and not by the end of "Normal_Unlock", so the two have to be kept in
    // step when the sequence's length changes.
    scheduleOnce([this] { playChainedAnimationForLevelUnlock2(); }, kUnlockRevealSeconds);
}

void MapWithCells::playChainedAnimationForLevelUnlock2() {
    for (engine::Node* n : {revealIconAnim.get(), revealcon.get(), lockIcon.get(), lockIconAnim.get()}) show(n, false);
    playThen("Normal", &MapWithCells::entryAutoAnimationOver);
}

void MapWithCells::entryAutoAnimationOver() {
    if (animationManager) animationManager->clearOnComplete();
    m_skipPanelState = false;
}

// ---- buttons ----------------------------------------------------------------------------

void MapWithCells::noTickets() {
    Ostrel::showToastWithMsg(kNoTickets);
    if (!Ostrel::qorid.empty()) Ostrel::logCounter("event_log", Ostrel::qorid, "tickets_over");
    LeanPlumVariable::logOnLeanPlum("Tickets_Over");
}

// Shared by both playClicked methods. preGameOpen goes up first, since both refuse to open a level
// while it is set. The level is loaded before the pop-up is filled, and the pop-up is filled
// before it opens.
void MapWithCells::openLevel(int level) {
    MainMenu* m = map();
    if (!m) return;
    m->preGameOpen = true;
    LevelManager* levels = LevelManager::getInstance();
    levels->clearLevelData();
    levels->currentLevel = level;
    levels->loadLevelWithID(level);
    PreGameScreen* popUp = m->preGameScreen();
    if (!popUp) {
        disableMenu();
        return;
    }
    popUp->initPreGameScreen();
    popUp->setOptionObjectiveBasedOnLevel(level);
    popUp->setLevelCount(level);
    m->openPopUp<PreGameScreen>();  // "In", the map's menu off
    popUp->levelToPlay = level;
}

// Lives are tested first: with none left the tap leads to the tickets pop-up, and while
// ticketPopUpOpen is set a further tap repeats neither the toast nor the logging. The click sound
// plays even when an open pop-up then stops the tap.
void MapWithCells::playClicked(engine::Counted* sender) {
    MainMenu* m = map();
    if (!m) return;
    if (LeanPlumVariable::getLifes() < 1) {
        if (m->ticketPopUpOpen) return;
        noTickets();
        m->ticketsClicked(nullptr);
        return;
    }
    ui::playClickSound();
    if (m->preGameOpen || m->ticketPopUpOpen) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    openLevel(button->tag());
}

// Opens a level by number, without a button. Unlike the button's version it plays no sound, does
// not open the tickets pop-up and does not look at ticketPopUpOpen. The lives test precedes the
// map lookup, so the toast shows even without a map.
void MapWithCells::playClicked(int level) {
    engine::Settings& settings = engine::Settings::shared();
    // The stored flag bars later calls from logging again. An empty qorid leaves the flag unset,
    // so a later call can still log.
    if (LeanPlumVariable::isInstalledFromZelto() && !Ostrel::qorid.empty() &&
        !settings.boolOf("isZeltoLogged", false)) {
        Ostrel::logCounter("event_log", Ostrel::qorid, "zelto");
        settings.setBool("isZeltoLogged", true);
    }
    if (LeanPlumVariable::getLifes() < 1) {
        noTickets();
        return;
    }
    MainMenu* m = map();
    if (!m || m->preGameOpen) return;
    openLevel(level);
}

void MapWithCells::backButtonClicked(engine::Counted*) {
    engine::Stage::shared().replaceWithFade(HomeScreen::homeScreenScene(), kBackFade);
}

// A tap during a panel move is dropped here; playClicked calls the map's method directly and has
// no such test.
void MapWithCells::ticketsClicked(engine::Counted*) {
    MainMenu* m = map();
    if (!m || m->panelMoving) return;
    m->ticketsClicked(nullptr);
}

// The direction is that of a finger, opposite to the arrow: the right arrow counts as a swipe to
// the left and goes through the map's swipe handling.
void MapWithCells::rightArrowClicked(engine::Counted*) {
    if (MainMenu* m = map()) m->xtSwipeGesture(ui::SwipeLeft, 0, 0);
}

void MapWithCells::leftArrowClicked(engine::Counted*) {
    if (MainMenu* m = map()) m->xtSwipeGesture(ui::SwipeRight, 0, 0);
}

// ---- lives timer ------------------------------------------------------------------------

void MapWithCells::allTheThingsRelatedToLifeTimer() {
    // Runs from update. When the local time can't be had, both texts keep what they last showed.
    struct tm local {};
    engine::Clock& clock = engine::Clock::shared();
    if (!clock.localTime(clock.wallTime(), &local)) return;
    const LifeTimerShown shown =
        lifeTimerPass(lifeTimer, local.tm_min, local.tm_sec, HomeScreen::maxLifes, LivesSide::fromJava());
    // The lives text is rewritten when the pass has read the lives, the timer text on every pass
    // that gets this far.
    if (shown.livesRead && ticketCount) ticketCount->setText(shown.livesText);
    if (ticketTime) ticketTime->setText(shown.timerText);
}
