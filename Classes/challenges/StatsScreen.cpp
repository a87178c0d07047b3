/*
 * Builds the scrolling list of the player's card and the opponents' rows, and routes touches to
 * the fixed buttons. getStatsScreen loads the layout and calls processList, which makes the rows,
 * lays them out in a scroll view and hands that view their menus. A touch claimed in touchBegan
 * sets a pressed flag that decides which menu gets its end. Leaving by back or by a row passes
 * through performCleanUp, and leaving_ then blocks another return to the hub.
 */
#include "challenges/StatsScreen.h"

#include "challenges/ChallengeHomeScreen.h"
#include "challenges/PlayerProfile.h"
#include "challenges/ProfileStatsNode.h"
#include "challenges/RivalNode.h"
#include "challenges/RivalNodeLoader.h"
#include "challenges/StatsScreenLoader.h"
#include "challenges/StatsScrollView.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "platform/Ostrel.h"
#include "ui/ClickSound.h"

namespace {

// Multiplies each axis on its own, so a node with different x and y scales keeps its proportions;
// scaleBy works on the single common scale.
void scaleXY(engine::Node* n, float scale) {
    if (!n) return;
    n->setScaleX(n->scaleX() * scale);
    n->setScaleY(n->scaleY() * scale);
}

void scaleBy(engine::Node* n, float scale) {
    if (n) n->setScale(n->scale() * scale);
}

bool inside(engine::Node* area, engine::TouchPoint* touch) {
    return area && area->worldBoundingBox().contains(touch->location());
}

}  // namespace

const ui::Members<StatsScreen> StatsScreen::members = {
    {"bgProfileHome", &StatsScreen::bgProfileHome},
    {"colorLayer", &StatsScreen::colorLayer},
    {"profileHomeScrollView", &StatsScreen::profileHomeScrollView},
    {"scrollViewPositionalNode", &StatsScreen::scrollViewPositionalNode},
    {"btnNode", &StatsScreen::btnNode},
    {"backNode", &StatsScreen::backNode},
    {"leaderboardNode", &StatsScreen::leaderboardNode},
    {"fbShareNode", &StatsScreen::fbShareNode},
    {"topBg", &StatsScreen::topBg},
    {"back", &StatsScreen::back},
    {"leaderBoard", &StatsScreen::leaderBoard},
    {"bragOnFbTouchBox", &StatsScreen::bragOnFbTouchBox},
    {"backMenu", &StatsScreen::backMenu},
    {"leaderBoardMenu", &StatsScreen::leaderBoardMenu},
    {"bragOnFaceBookMenu", &StatsScreen::bragOnFaceBookMenu},
};
const ui::Callbacks<StatsScreen> StatsScreen::callbacks = {
    {"backButtonClicked", &StatsScreen::backButtonClicked},
    {"leaderBoardsButton", &StatsScreen::leaderBoardsButton},
    {"bragOnFbClicked", &StatsScreen::bragOnFbClicked},
};

bool StatsScreen::init() {
    if (!engine::Layer::init()) return false;
    setBackKeyEnabled(true);
    return true;
}

// The body runs before the members are released, so the list is taken apart while the card, the
// rows and their content still exist.
StatsScreen::~StatsScreen() {
    if (scrollView_) {
        scrollView_->removeAllChildren();
        scrollView_->removeFromParent();
    }
}

StatsScreen* StatsScreen::getStatsScreen() {
    StatsScreen* screen = ui::loadLayout<StatsScreen>("GameUI/Challenges_Profile_Home.ccbi");
    if (!screen) return nullptr;
    screen->setTouchEnabled(true);  // taken once the screen runs (registerTouch)
    screen->processList();
    return screen;
}

// The two full-size layers grow by the shared maxScale, the buttons and the top bar by the scale
// passed in. Each call multiplies the current scale, so a second call would scale everything
// twice.
void StatsScreen::setScaleBasedOnDesignResolution(float scale) {
    const float max = GameSharedData::getSharedInstance()->maxScale;
    scaleBy(bgProfileHome.get(), max);
    scaleBy(colorLayer.get(), max);
    for (engine::Node* n : std::initializer_list<engine::Node*>{btnNode.get(), backNode.get(), leaderboardNode.get(),
                                                                fbShareNode.get(), back.get(), leaderBoard.get()})
        scaleBy(n, scale);
    scaleXY(topBg.get(), scale);
    scaleXY(bragOnFbTouchBox.get(), scale);
}

// The order matters: setUpScrollView measures the rows, so they must exist first, and the menus
// can be handed over only once it has made the scroll view. shown_ points into the profile's
// opponents, so its pointers hold only while those entries stay in place.
void StatsScreen::processList() {
    shown_.clear();
    // The map's order: the opponents' ids in ascending byte order, friends and bots alike.
    for (const auto& entry : PlayerProfile::getInstance()->opponents) shown_.push_back(&entry.second);
    createRivalFriendsLists();
    setUpScrollView();
    // Still null when the layout lacks the colour layer or the scroll view's parent node.
    if (!scrollView_) return;
    scrollView_->menuList1.clear();
    scrollView_->menuList2.clear();
    if (card_ && card_->bragOnFbMenu) scrollView_->menuList1.emplace_back(card_->bragOnFbMenu.get());
    for (const engine::Ref<RivalNode>& row : rows_)
        if (row->challengeMenu) scrollView_->menuList2.emplace_back(row->challengeMenu.get());
}

// A row whose layout fails to load is skipped, so rows_ can be shorter than shown_ and the two
// must not be matched by index.
void StatsScreen::createRivalFriendsLists() {
    rows_.clear();
    const float scale = GameSharedData::getSharedInstance()->designScale;
    for (const PlayerInfo* record : shown_) {
        RivalNode* row = ui::loadLayout<RivalNode>(kRowFile);
        if (!row) continue;
        row->animationManager = nullptr;
        // Through this the row's challenge button reaches performCleanUp before it changes the
        // scene.
        row->addObserver(this);
        row->initDataForCell(*record);
        // Scaled before setUpScrollView reads the bounding boxes, so the heights there include the
        // scale.
        row->setScale(row->scale() * scale);
        rows_.emplace_back(row);
    }
}

void StatsScreen::setUpScrollView() {
    card_ = ProfileStatsNode::getRivalScreen();
    if (card_) card_->setScale(card_->scale() * GameSharedData::getSharedInstance()->designScale);
    if (!colorLayer || !profileHomeScrollView) return;
    // The colour layer only marks the list's place: its box gives the view's size and position,
    // and it is hidden at the end.
    const engine::Rect area = colorLayer->boundingBox();
    scrollView_ = StatsScrollView::create();
    if (!scrollView_) return;
    scrollView_->setBounce(true);
    scrollView_->setClip(true);
    scrollView_->setViewSize(area.size);
    scrollView_->setDirection(engine::ScrollView::Vertical);
    scrollView_->setPosition(area.origin);
    content_ = engine::Layer::make();
    content_->setPosition({0, 0});
    content_->setAnchor({0, 0});
    scrollView_->setContainer(content_.get());

    // The content is the card plus one row height more than there are rows. With 3 rows of 100 and
    // a card of 250 the height is 4 * 100 + 250 = 650, which leaves 100 free below the last row.
    const float n = float(rows_.size());
    const float h = rows_.empty() ? 0 : rows_.front()->boundingBox().size.height;
    const float d = card_ ? card_->boundingBox().size.height : 0;
    const float height = (n + 1) * h + d;
    const float width = rows_.empty() ? area.size.width : rows_.front()->boundingBox().size.width;
    content_->setSize({width, height});
    scrollView_->setContentSize({width, height});
    if (card_) {
        card_->setAnchor({0, 0});
        // Positions count upwards from the bottom, so the card's top edge meets the content's top:
        // at 650 high and a 250 card, y is 400.
        card_->setPosition({0, height - d});
        content_->add(card_.get());
    }
    // Starts at the card's lower edge and steps down by each row's height: 400 gives rows at 300,
    // 200 and 100.
    float y = height - d;
    for (const engine::Ref<RivalNode>& row : rows_) {
        y -= row->boundingBox().size.height;
        row->setAnchor({0, 0});
        row->setPosition({0, y});
        content_->add(row.get());
    }
    if (!scrollView_->parent()) profileHomeScrollView->add(scrollView_.get(), colorLayer->z());
    // Opens near the top of the list: with 3 rows of 100 the offset is -325, so the view's lower
    // edge lies at 325 in the content, a quarter of the way up the first row. An empty list needs
    // no shift.
    scrollView_->setContentOffset(rows_.empty() ? engine::Point{0, 0} : engine::Point{0, -(n + 0.25f) * h}, false);
    colorLayer->setVisible(false);
}

// The two colour layers serve as hit areas only. Hiding them does not stop the buttons, because
// inside tests their boxes and not their visibility.
void StatsScreen::registerTouch() {
    if (back) back->setVisible(false);
    if (leaderBoard) leaderBoard->setVisible(false);
    if (backMenu) backMenu->setEnabled(true);
    engine::TouchRouter::shared().addTargeted(this, this, kTouchPriority, true);
}

void StatsScreen::unregisterTouch() { engine::TouchRouter::shared().remove(this); }

// A touch inside a hit area is claimed even if the menu turns it down, so it never reaches the
// list below. The flag holds the menu's answer, and only an accepted touch is passed on when it
// ends.
bool StatsScreen::touchBegan(engine::TouchPoint* touch) {
    if (inside(back.get(), touch)) {
        backPressed_ = backMenu && backMenu->touchBegan(touch);
        return true;
    }
    if (inside(leaderBoard.get(), touch)) {
        leaderboardPressed_ = leaderBoardMenu && leaderBoardMenu->touchBegan(touch);
        return true;
    }
    if (inside(bragOnFbTouchBox.get(), touch)) {
        sharePressed_ = bragOnFaceBookMenu && bragOnFaceBookMenu->touchBegan(touch);
        return true;
    }
    return false;
}

void StatsScreen::touchEnded(engine::TouchPoint* touch) {
    engine::Ref<StatsScreen> hold(this);  // back may take the screen down
    if (backPressed_) {
        // Cleared before the menu is called, since its callback may leave the screen. The menu
        // needs no null check: the flag is set only when the menu exists and accepted the touch.
        backPressed_ = false;
        backMenu->touchEnded(touch);
    } else if (leaderboardPressed_) {
        leaderboardPressed_ = false;
        leaderBoardMenu->touchEnded(touch);
    } else if (sharePressed_) {
        sharePressed_ = false;
        bragOnFaceBookMenu->touchEnded(touch);
    }
}

// The pairs hold pointers to the flags, so each flag is really reset, and a menu hears of the
// cancel only if it was pressed.
void StatsScreen::touchCancelled(engine::TouchPoint* touch) {
    for (auto [pressed, menu] :
         {std::pair{&backPressed_, backMenu.get()}, std::pair{&leaderboardPressed_, leaderBoardMenu.get()},
          std::pair{&sharePressed_, bragOnFaceBookMenu.get()}}) {
        if (*pressed && menu) menu->touchCancelled(touch);
        *pressed = false;
    }
}

// Runs from leaveToHub or, through the observer call, from a row's challenge button. Setting
// leaving_ here makes a later back press do nothing in either case; it is never reset.
void StatsScreen::performCleanUp() {
    leaving_ = true;
    animationManager = nullptr;
    unregisterTouch();
    backPressed_ = leaderboardPressed_ = sharePressed_ = false;
    // Nothing in the list fires once the screen is leaving.
    if (scrollView_) {
        scrollView_->menuList1.clear();
        scrollView_->menuList2.clear();
    }
}

// The check comes before the clean-up, so a second call cannot start another scene change.
void StatsScreen::leaveToHub() {
    if (leaving_) return;
    performCleanUp();
    engine::Scene* scene = engine::Scene::make();
    if (ChallengeHomeScreen* hub = ChallengeHomeScreen::getChallengeHomeScreen()) scene->add(hub);
    engine::Stage::shared().replaceWithFade(scene, kFade);
}

void StatsScreen::backButtonClicked(engine::Counted*) {
    // Checked here as well as in leaveToHub so that a late press makes no click sound.
    if (leaving_) return;
    ui::playClickSound();
    leaveToHub();
}

// The key leaves the same way as the button, but without the click.
void StatsScreen::onBackKey() { leaveToHub(); }

void StatsScreen::leaderBoardsButton(engine::Counted*) {
    ui::playClickSound();
    Ostrel::displayAllLeaderboards();
}

// For the snapshot the card's background is shown and the share button hidden; both are put back
// right after the call.
void StatsScreen::bragOnFbClicked(engine::Counted*) {
    ui::playClickSound();
    if (card_ && card_->bgLayer) card_->bgLayer->setVisible(true);
    if (fbShareNode) fbShareNode->setVisible(false);
    PlayerProfile::getInstance()->postImageOnFb("/profilebg.png");
    if (card_ && card_->bgLayer) card_->bgLayer->setVisible(false);
    if (fbShareNode) fbShareNode->setVisible(true);
}
