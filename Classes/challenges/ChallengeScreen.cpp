/*
 * Builds the list of challenge records and settles those that are due on the way. A rebuild drops
 * the old cells and scroll view, makes new cells from the records, stacks them in a new view and
 * hands that view their menus. The records live in the shared ChallengeEngine and the careers in
 * the shared PlayerProfile. Cells know their record by its index alone, so removing a record goes
 * together with a rebuild.
 */
#include "challenges/ChallengeScreen.h"

#include "challenges/ChallengeEngine.h"
#include "challenges/FriendElementsChallenge.h"
#include "challenges/PlayerProfile.h"
#include "engine/Files.h"
#include "engine/LayoutReader.h"
#include "engine/LoaderLibrary.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "platform/Ostrel.h"
#include "platform/PushNames.h"

const ui::Members<ChallengeScreen> ChallengeScreen::members = {
    {"askFriendsPopUp", &ChallengeScreen::askFriendsPopUp},
    {"askfriendsScrollView", &ChallengeScreen::askfriendsScrollView},
    {"postionalnode", &ChallengeScreen::postionalnode},
    {"scrollviewcontentsize", &ChallengeScreen::scrollviewcontentsize},
};
const ui::Callbacks<ChallengeScreen> ChallengeScreen::callbacks = {
    {"selectAllButton", &ChallengeScreen::selectAllButton},
    {"askClicked", &ChallengeScreen::askClicked},
    {"askfriendsCloseButtonClicked", &ChallengeScreen::askfriendsCloseButtonClicked},
};

namespace {

// A record with no usable number under the key reads as 0, so callers cannot tell a missing value
// from a real zero.
int numberOr0(const ChallengeEngine* challenges, int index, const char* key) {
    return int(challenges->getNumberInGCM(index, key).value_or(0));
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// FriendElementsChallenge, while destroying `cells` needs the complete type.
ChallengeScreen::ChallengeScreen() = default;
ChallengeScreen::~ChallengeScreen() = default;

bool ChallengeScreen::init() {
    if (!engine::Layer::init()) return false;
    recordCount = int(ChallengeEngine::getInstance()->records.size());
    return true;
}

ChallengeScreen* ChallengeScreen::createGiftPopUp() {
    ChallengeScreen* list = ui::loadLayout<ChallengeScreen>(kLayoutFile);
    if (!list) return nullptr;
    list->playAnimation("Normal");
    list->setScaleBasedOnDesignResolution(GameSharedData::getSharedInstance()->designScale);
    // Its anchor point at the middle of the window (a layer is placed by its lower-left corner).
    const engine::Size window = engine::Stage::shared().winSize();
    // Read before rebuild(), which sets the layer's size to the height of the list. With a window
    // 960 wide, a layer 400 wide and an anchor of 0.5, x is 480 - 200 = 280.
    const engine::Size size = list->size();
    list->setPosition(window.width / 2 - list->anchor().x * size.width,
                      window.height / 2 - list->anchor().y * size.height);
    // Comes after the scaling, because the scroll view takes its frame from the scaled
    // placeholder.
    list->rebuild();
    return list;
}

void ChallengeScreen::setScaleBasedOnDesignResolution(float scale) {
    // The factor is multiplied onto the present scale, so a second call would scale the nodes
    // twice. The cast gives both list entries the same pointer type.
    for (engine::Node* n : {askFriendsPopUp.get(), static_cast<engine::Node*>(scrollviewcontentsize.get())})
        if (n) n->setScale(n->scale() * scale);
}

void ChallengeScreen::playAnimation(const std::string& name) { runSequence(name); }

void ChallengeScreen::refreshList(int index) {
    // The cells go first because their indices may name other records once this one is removed.
    cells.clear();
    ChallengeEngine::getInstance()->removeGCM(index);
    rebuild();
}

// The order matters: the layout needs the new cells and recordCount, and the menus can be
// registered only on a scroll view that exists.
void ChallengeScreen::rebuild() {
    cells.clear();
    dropScrollView();
    buildCells();
    layOutScrollView();
    registerMenus();
}

void ChallengeScreen::dropScrollView() {
    if (scrollView) {
        scrollView->removeAllChildren();
        scrollView->removeFromParent();
    }
    scrollView = nullptr;
    container = nullptr;
    // Layout starts at this count, so a leftover 4 would keep the first four new cells out of the
    // new container.
    placedCount = 0;
}

// Works in two passes over the records. The first turns expired new challenges into losses, so
// that the second already builds their cells as answered ones; the second makes the cells and
// applies answers not yet looked at.
void ChallengeScreen::buildCells() {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    PlayerProfile* profile = PlayerProfile::getInstance();

    // One read of the cell layout for the whole build; every cell is made from these bytes.
    std::vector<uint8_t> bytes;
    // If the read fails, expired challenges are still settled below, but no cell is made and
    // unread answers wait for a later build.
    const bool haveLayout = engine::Files::shared().readAll(FriendElementsChallenge::kLayoutFile, bytes);
    if (!haveLayout) {
        engine::warn("ChallengeScreen: could not read %s", FriendElementsChallenge::kLayoutFile);
        engine::recordMiss("file", FriendElementsChallenge::kLayoutFile);
    }
    ChallengeEngine::isChallengeMode = true;
    recordCount = int(challenges->records.size());

    // New challenges whose time has run out are lost against their senders.
    int pending = 0;
    bool expired = false;
    for (int i = 0; i < int(challenges->records.size()); ++i) {
        if (challenges->getValueInGCM(i, push::ChallengeType) != std::to_string(NEW)) continue;
        // Counts the challenges that expire in this pass too, so the logged figure is the number
        // before expiry.
        ++pending;
        challenges->currentIndex = i;
        const long long stamp = challenges->getNumberInGCM(i, push::Timestamp).value_or(0);
        if (profile->getTimeLeftForChallange(stamp) > 0) continue;
        const int difficulty = challenges->getDifficultyBasedOnLevel(numberOr0(challenges, i, push::MapId));
        profile->updateProfileAfterLosing(PlayerProfile::opponentIdOfRecord(i), numberOr0(challenges, i, push::RunDiff),
                                          numberOr0(challenges, i, push::Ball), difficulty, false);
        challenges->setValueInGCM(std::to_string(RESPOND_LOSE), i, push::ChallengeType);
        // Marks the loss as settled, so the second pass, which looks for "false", does not count
        // it again.
        challenges->setValueInGCM(true, i);
        expired = true;
    }

    if (const PlayerInfo* me = profile->userInfo.get())
        Ostrel::logCounter("user_progression", Ostrel::qorid, std::to_string(me->level), std::to_string(me->XP),
                           std::to_string(me->totmat), std::to_string(me->matwon), std::to_string(pending), "", "", "");

    // One save covers all the expired records. Both stores are written because the mark is in the
    // records and the loss in the profile; with only the profile saved, a restart could count the
    // loss again.
    if (expired) {
        challenges->saveAsXMLfromDictionary(challenges->recordsPath);
        profile->saveTheOppMap();
    }

    recordCount = int(challenges->records.size());
    engine::Ref<engine::LoaderLibrary> library(engine::LoaderLibrary::makeDefault());
    // Added to the default loaders so that the reader can make the cell's own class, which the
    // cast below expects.
    library->add(FriendElementsChallenge::layout.loader, FriendElementsChallengeLoader::loader());
    engine::Ref<engine::LayoutReader> reader(engine::LayoutReader::make(library.get()));
    const float scale = GameSharedData::getSharedInstance()->designScale;
    // `applied` means a career changed, `settled` that an answer was looked at, even one matching
    // no sent challenge. The profile is saved for the first, the records for either.
    bool applied = false;
    bool settled = false;
    for (int i = 0; haveLayout && i < int(challenges->records.size()); ++i) {
        auto* cell =
            dynamic_cast<FriendElementsChallenge*>(reader->readBytes(bytes, {}, FriendElementsChallenge::kLayoutFile));
        if (!cell) {
            engine::warn("ChallengeScreen: %s did not give a cell", FriendElementsChallenge::kLayoutFile);
            // Every cell comes from the same bytes, so the loop stops here; the remaining records
            // get no cell and stay as they are.
            break;
        }
        cell->reportMissingMembers();
        cell->setUserObject(nullptr);  // the cell runs no sequence
        cell->owner = this;
        cell->index = i;
        // This selection is shared, and ChallengeSentPopUp reads it as well. A build moves it, so
        // code that needs a certain record selected must set it afterwards.
        challenges->currentIndex = i;
        cell->initCellData(i);

        // An answer is looked at once. It counts only when it answers a challenge this install
        // sent (which is then taken off the sent list), so a message delivered twice, or one
        // nobody asked for, changes no career.
        if (challenges->getValueInGCM(i, push::IsDirty) == "false") {
            const int type = numberOr0(challenges, i, push::ChallengeType);
            if (type == RESPOND_WIN || type == RESPOND_LOSE) {
                if (challenges->takeSentChallengeFor(i)) {
                    const std::string id = PlayerProfile::opponentIdOfRecord(i);
                    const int runDiff = numberOr0(challenges, i, push::RunDiff);
                    const int ballDiff = numberOr0(challenges, i, push::BallDiff);
                    const int difficulty = challenges->getDifficultyBasedOnLevel(numberOr0(challenges, i, push::MapId));
                    if (type == RESPOND_WIN)
                        profile->updateProfileAfterWinning(id, runDiff, ballDiff, difficulty, false);
                    else
                        profile->updateProfileAfterLosing(id, runDiff, ballDiff, difficulty, false);
                    applied = true;
                }
                settled = true;
            }
            // New challenges are marked too, though that alone causes no save. They can still
            // expire later, because the first pass goes by type and not by this mark.
            challenges->setValueInGCM(true, i);
        }
        cell->setMenuType(challenges->getValueInGCM(i, push::ChallengeType));
        cell->setScale(cell->scale() * scale);
        cells.emplace_back(cell);
    }
    if (applied) profile->saveTheOppMap();
    // An answer looked at is kept settled, whether it counted or not.
    if (applied || settled) challenges->saveAsXMLfromDictionary(challenges->recordsPath);
}

// The placeholder from the layout is hidden and lends its frame to the view; without it the frame
// is empty. The view gets its owner only when there are cells.
NotificationScrollView* ChallengeScreen::makeScrollView(bool withOwner) {
    if (scrollviewcontentsize) scrollviewcontentsize->setVisible(false);
    const engine::Rect frame = scrollviewcontentsize ? scrollviewcontentsize->boundingBox() : engine::Rect();
    NotificationScrollView* view = NotificationScrollView::create();
    if (!view) return nullptr;
    if (withOwner) view->owner = this;
    view->setClip(true);
    view->setBounce(false);
    view->setViewSize(frame.size);
    view->setDirection(engine::ScrollView::Vertical);
    view->setPosition(frame.origin);
    return view;
}

void ChallengeScreen::layOutScrollView() {
    if (!scrollView) scrollView = makeScrollView(!cells.empty());
    if (!scrollView) return;
    if (!container) {
        container = engine::Layer::make();
        container->setPosition(0, 0);
        container->setAnchor({0, 0});
        scrollView->setContainer(container.get());
    }
    const int z = scrollviewcontentsize ? scrollviewcontentsize->z() : 0;
    if (cells.empty()) {
        // An empty list still attaches its view, but sets no content size or offset.
        if (!scrollView->parent() && askfriendsScrollView) askfriendsScrollView->add(scrollView.get(), z);
        return;
    }
    const float d = GameSharedData::getSharedInstance()->designScale;
    const engine::Size cell = cells.front()->boundingBox().size;
    // With 10 records, cells 100 high and d = 1, the height is 1015, the first cell sits at y =
    // 890 and the next at 790.
    const float height = float(recordCount) * cell.height + 15 * d;
    scrollView->setContentSize({cell.width, height});
    float y = height - cell.height - 25 * d;
    for (size_t k = size_t(placedCount); k < cells.size(); ++k) {
        FriendElementsChallenge* c = cells[k].get();
        c->setPosition(0, y);
        container->add(c);
        y -= c->boundingBox().size.height;
        // Renumbers the cell by its place in the list, which equals its record index because cells
        // are made in record order.
        c->index = placedCount;
        ++placedCount;
    }
    if (!scrollView->parent() && askfriendsScrollView) askfriendsScrollView->add(scrollView.get(), z);
    // Puts the top of the list 5.3 cell heights above the view's lower edge: in the same example
    // the offset is 530 - 1015 = -485.
    scrollView->setContentOffset({0, cell.height * 5.3f - height}, false);
    setSize({0, height});
}

void ChallengeScreen::registerMenus() {
    if (!scrollView) return;
    // Both lists still name the menus of the earlier cells unless cleared. The first skips cells
    // with no visible action menu while the second gets an entry per cell, so a position in one
    // need not match the other.
    scrollView->menuList1.clear();
    scrollView->menuList2.clear();
    for (const engine::Ref<FriendElementsChallenge>& cell : cells) {
        if (engine::Menu* action = cell->visibleActionMenu()) scrollView->menuList1.emplace_back(action);
        scrollView->menuList2.emplace_back(cell->closeMenu.get());
    }
}

// Reaches the present cells only; those made by a later rebuild are new objects that this call has
// not touched.
void ChallengeScreen::disableAllTheMenus() {
    for (const engine::Ref<FriendElementsChallenge>& cell : cells) cell->disableMenu();
}

void ChallengeScreen::enableAllTheMenus() {
    for (const engine::Ref<FriendElementsChallenge>& cell : cells) cell->enableMenu();
}

void ChallengeScreen::selectAllButton(engine::Counted*) {}

void ChallengeScreen::askClicked(engine::Counted*) {}

void ChallengeScreen::askfriendsCloseButtonClicked(engine::Counted*) { runSequence("AskFriends_Quit"); }
