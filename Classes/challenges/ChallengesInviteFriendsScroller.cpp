/*
 * Lets the player pick opponents from a paged list of Facebook friends and bots, six to a page,
 * and carries the choice to the difficulty selector. The list is built once, when the friends
 * arrive or when the wait for them runs out, and isListReady lets only the first of the two
 * through. Picks and picture tags are places in opponentList, so its order must not change
 * afterwards. A page turn runs as exit animation, redraw by setRandomImageOfFriends, entry
 * animation, and isAnimating holds back new touches until it is over.
 */
#include "challenges/ChallengesInviteFriendsScroller.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "challenges/BotGenerator.h"
#include "challenges/ChallengeDiffSelector.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengePictures.h"
#include "challenges/PlayerProfile.h"
#include "economy/FriendPicture.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "ui/ClickSound.h"
#include "ui/LayoutFaults.h"

const ui::Members<ChallengesInviteFriendsScroller> ChallengesInviteFriendsScroller::members = {
    {"parentNode", &ChallengesInviteFriendsScroller::parentNode},
    {"m_leftArrow", &ChallengesInviteFriendsScroller::m_leftArrow},
    {"m_rightArrow", &ChallengesInviteFriendsScroller::m_rightArrow},
};
const ui::Callbacks<ChallengesInviteFriendsScroller> ChallengesInviteFriendsScroller::callbacks = {};

namespace {

// The numbered members: "element1" .. "element9", "menu1" .. "menu9", and per cell "pic1",
// "pic1Node", "label1", "tick1" .. "6".
struct Numbered {
    std::string prefix;
    std::string suffix;
    int count;
};
const Numbered kNumbered[] = {{"element", "", 9}, {"menu", "", 9},  {"pic", "", 6},
                              {"pic", "Node", 6}, {"label", "", 6}, {"tick", "", 6}};

// The number of `name` for a prefix and suffix (1 to count), 0 when it is not one of them.
int numberOf(const std::string& name, const Numbered& n) {
    // The length test comes first so that the subtractions below cannot go under zero: "pic1"
    // against "pic" and "Node" has 4 characters, needs more than 7, and ends here.
    if (name.size() <= n.prefix.size() + n.suffix.size() || name.compare(0, n.prefix.size(), n.prefix) != 0) return 0;
    if (name.compare(name.size() - n.suffix.size(), n.suffix.size(), n.suffix) != 0) return 0;
    const std::string digits = name.substr(n.prefix.size(), name.size() - n.prefix.size() - n.suffix.size());
    // Exactly one digit may remain, which also keeps the two "pic" rows apart: for "pic1Node" the
    // plain row is left with "1Node" and gives 0, the "Node" row is left with "1" and gives 1.
    if (digits.size() != 1 || digits[0] < '1' || digits[0] > '9') return 0;
    const int k = digits[0] - '0';
    // A digit past the row's count is no match: "menu7" gives 7, "label7" gives 0.
    return k <= n.count ? k : 0;
}

// Returns true even for a node of the wrong type: the name is known, so bindOtherMember must not
// answer as if it were not. The slot is left as it was and the fault is reported.
template <class K>
bool bindInto(engine::Ref<K>& slot, engine::Node* node, const std::string& name, const char* kind) {
    K* typed = dynamic_cast<K*>(node);
    if (!typed) {
        ui::reportLayoutFault(ChallengesInviteFriendsScroller::layout.screen, "bindMember", 0,
                              "member \"" + name + "\" is not a " + kind);
        return true;
    }
    slot = typed;
    return true;
}

}  // namespace

bool ChallengesInviteFriendsScroller::init() {
    if (!engine::Layer::init()) return false;
    currentPage = 0;
    isAnimating = false;
    isListReady = false;
    std::fill(std::begin(touchBegan_), std::end(touchBegan_), false);
    std::fill(std::begin(hasLocalPicture), std::end(hasLocalPicture), false);
    pageStart = pageEnd = 0;
    isObservingFriends = false;
    selectedIndices.clear();
    return true;
}

ChallengesInviteFriendsScroller::~ChallengesInviteFriendsScroller() { removeObserver(); }

bool ChallengesInviteFriendsScroller::bindOtherMember(const std::string& name, engine::Node* node) {
    for (const Numbered& n : kNumbered) {
        const int k = numberOf(name, n);
        if (!k) continue;
        // A known name without a node still counts as handled; the check after loading reports the
        // slot that stayed empty.
        if (!node) return true;
        if (n.prefix == "element") return bindInto(element[k - 1], node, name, "color");
        if (n.prefix == "menu") return bindInto(menu[k - 1], node, name, "buttons");
        if (n.prefix == "pic" && n.suffix.empty()) return bindInto(pic[k - 1], node, name, "picture");
        if (n.prefix == "pic") return bindInto(picNode[k - 1], node, name, "element");
        if (n.prefix == "label") return bindInto(label[k - 1], node, name, "text");
        // Only the "tick" row can reach this line, so a new row in kNumbered needs a test of its
        // own above.
        return bindInto(tick[k - 1], node, name, "color");
    }
    return false;
}

ChallengesInviteFriendsScroller* ChallengesInviteFriendsScroller::getChallengesInviteFriendsScrollerLoader() {
    // loadLayout keeps the sequence player, clears the root's user object and scales the picker.
    ChallengesInviteFriendsScroller* picker = ui::loadLayout<ChallengesInviteFriendsScroller>(kLayoutFile);
    if (!picker) return nullptr;
    // A gap is reported but the picker is still returned, so code that uses these slots has to
    // test them for null first.
    for (int k = 0; k < kAreas; ++k) {
        if (!picker->element[k])
            ui::reportLayoutFault(layout.screen, "bindMember", 0,
                                  "member \"element" + std::to_string(k + 1) + "\" is missing from the layout");
        if (!picker->menu[k])
            ui::reportLayoutFault(layout.screen, "bindMember", 0,
                                  "member \"menu" + std::to_string(k + 1) + "\" is missing from the layout");
    }
    for (int k = 0; k < kCells; ++k)
        if (!picker->pic[k] || !picker->picNode[k] || !picker->label[k] || !picker->tick[k])
            ui::reportLayoutFault(layout.screen, "bindMember", 0,
                                  "a member of cell " + std::to_string(k + 1) + " is missing from the layout");
    return picker;
}

// Does more than scale: it also empties the list, asks for the friends and starts the wait that
// goes on without them. As loadLayout calls it, a picker that has been read is already on its way
// to its list.
void ChallengesInviteFriendsScroller::setScaleBasedOnDesignResolution(float scale) {
    opponentList.clear();
    if (parentNode) parentNode->setScale(parentNode->scale() * scale);
    for (engine::Ref<engine::ColorLayer>& e : element)
        if (e) {
            // Each axis is scaled by itself, because an area may be stretched unevenly in the
            // layout and one common scale would lose that.
            e->setScaleX(e->scaleX() * scale);
            e->setScaleY(e->scaleY() * scale);
        }
    // Index 6 is "menu7", the next button. It has to be looked up before showNextButton, which
    // switches it off while nothing is picked.
    nextButton = menu[6] ? menu[6]->firstItem() : nullptr;
    showNextButton();

    // Emptied before the request, so that friends from an earlier one do not enter this list.
    Ostrel::inAppFbFriends.clear();
    Ostrel::getInAppFbFriends();
    isObservingFriends = true;
    // The observer and the timer hold the picker weakly: neither keeps it alive, and a call that
    // comes after it is gone does nothing.
    engine::Weak<ChallengesInviteFriendsScroller> weak(this);
    engine::Notifications::shared().observe(this, notification::FbInAppFriends, [weak](engine::Counted*) {
        if (ChallengesInviteFriendsScroller* p = weak.get()) p->onInAppFriendListReady();
    });
    // Whichever comes first, the friends' notification or the end of this wait, builds the list.
    // Without the wait, a request that is never answered would leave the picker empty.
    engine::Node* timer = engine::Node::make();
    add(timer);
    timer->run(engine::Action::chain({engine::Action::wait(kListWaitSeconds), engine::Action::call(this, [weak] {
                                          if (ChallengesInviteFriendsScroller* p = weak.get()) p->setUI();
                                      })}));
}

void ChallengesInviteFriendsScroller::playAnimation(const std::string& name) { runSequence(name); }

void ChallengesInviteFriendsScroller::performCleanup() {
    removeObserver();
    animationManager = nullptr;
}

// Reached from performCleanup, nextButtonClicked and the destructor; the flag makes every call
// after the first do nothing.
void ChallengesInviteFriendsScroller::removeObserver() {
    if (!isObservingFriends) return;
    isObservingFriends = false;
    engine::Notifications::shared().forget(this, notification::FbInAppFriends);
}

// ---- the list ----

void ChallengesInviteFriendsScroller::onInAppFriendListReady() {
    // Friends who arrive after the wait has ended are left out, and the list on show stays as it
    // is.
    if (isListReady) return;
    isListReady = true;
    // Friends go in before the bots: 4 friends and 8 bots take places 0 to 3 and 4 to 11.
    appendInAppFriendsWithBots();
    getBotSetUp();
    listReady();
}

void ChallengesInviteFriendsScroller::setUI() {
    // When the wait ends first, the list is made of bots alone.
    if (isListReady) return;
    isListReady = true;
    getBotSetUp();
    listReady();
}

void ChallengesInviteFriendsScroller::listReady() {
    setRandomImageOfFriends();
    if (m_leftArrow) m_leftArrow->setVisible(false);
    // Up to six opponents fit on the first page, so the right arrow shows from the seventh on.
    if (m_rightArrow) m_rightArrow->setVisible(opponentList.size() > size_t(kCells));
}

void ChallengesInviteFriendsScroller::appendInAppFriendsWithBots() {
    for (friendInAppPerson& f : Ostrel::inAppFbFriends) {
        // The mark decides where the picture comes from and, in nextButtonClicked, whether the
        // pick goes to fbIds or botIds.
        f.isBot = 0;
        opponentList.push_back(f);
    }
}

void ChallengesInviteFriendsScroller::getBotSetUp() {
    PlayerProfile* profile = PlayerProfile::getInstance();
    BotGenerator* bots = BotGenerator::getInstance();
    // Without user info the bots are made for level 1.
    bots->fillBotList(profile->userInfo ? int(profile->userInfo->level) : 1);
    for (const friendInAppPerson& b : bots->botList) {
        // nid is not filled in: nextButtonClicked uses a bot's fname as its id.
        friendInAppPerson bot;
        bot.fname = b.fname;
        bot.imageUrl = b.imageUrl;
        bot.level = b.level;
        bot.isBot = 1;
        opponentList.push_back(bot);
    }
}

void ChallengesInviteFriendsScroller::setRandomImageOfFriends() {
    ++pageFill_;
    const int n = int(opponentList.size());
    // With 14 opponents and currentPage 2, pageStart is 12 and pageEnd 14: cells 0 and 1 are
    // filled and the other four hidden.
    pageStart = kCells * currentPage;
    pageEnd = std::min(pageStart + kCells, n);
    int filled = 0;
    for (int i = pageStart; i < pageEnd; ++i, ++filled) {
        const int j = i - pageStart;
        const friendInAppPerson& o = opponentList[size_t(i)];
        // The pages share the same six cells, so the ticks are set anew from selectedIndices: a
        // pick at place 8 ticks cell 2 on page 1 and no cell on page 0.
        const bool chosen = std::find(selectedIndices.begin(), selectedIndices.end(), i) != selectedIndices.end();
        if (tick[j]) tick[j]->setVisible(chosen);
        if (label[j]) label[j]->setText(o.fname);
        if (o.isBot) {
            // Tells onImageDataRequestComplete to leave this cell's picture alone.
            hasLocalPicture[j] = true;
            // A bot's picture is one of the app's own; anything else keeps the placeholder.
            if (pic[j]) pic[j]->resetFromFile(PlayerProfile::checkIfBot(o.imageUrl) ? o.imageUrl : kPlaceholder);
        } else {
            hasLocalPicture[j] = false;
            // The placeholder goes in first, because the cell may still show someone from the page
            // before and the download may come late or fail.
            if (pic[j]) pic[j]->resetFromFile(kPlaceholder);
            downLoadImgFromUrl(o.imageUrl, std::to_string(i));
        }
    }
    // Hiding a cell also stops it from being picked, since touchEnded asks picNode whether it is
    // visible.
    for (int j = 0; j < kCells; ++j)
        if (picNode[j]) picNode[j]->setVisible(j < filled);
    showNextButton();
}

void ChallengesInviteFriendsScroller::showNextButton() {
    const bool on = !selectedIndices.empty();
    // touchEnded asks the menu whether it is enabled, so with nothing picked a touch on the next
    // area does nothing.
    if (menu[6]) menu[6]->setEnabled(on);
    if (nextButton) nextButton->setEnabled(on);
}

void ChallengesInviteFriendsScroller::downLoadImgFromUrl(const std::string& url, const std::string& tag) {
    challengepicture::fetchInto(this, url, tag);
}

void ChallengesInviteFriendsScroller::onImageDataRequestComplete(engine::HttpReply* response) {
    if (!response) return;
    engine::Texture* texture = friendpicture::textureOf(response);
    if (!texture || !response->request()) return;
    // The tag is the friend's place in the list: the picture goes to that friend's cell while it
    // is on the page shown.
    const std::string tag = response->request()->tag();
    char* end = nullptr;
    const long i = std::strtol(tag.c_str(), &end, 10);
    if (tag.empty() || *end || i < pageStart || i >= pageEnd) return;
    // On page 1, which holds places 6 to 11, tag "8" goes to cell 2, while tag "3" has already
    // been dropped.
    const int slot = int(i) - pageStart;
    if (hasLocalPicture[slot]) return;
    showPicture(slot, texture);
}

// Fits the picture into the box the sprite filled before. The old box is measured before setFrame
// changes the size, then the scale is multiplied by the smaller of the two ratios, which keeps the
// proportions. An old box of 100 by 100 and a new one of 200 by 50 give min(0.5, 2) = 0.5, so the
// picture shows at 100 by 25.
void ChallengesInviteFriendsScroller::showPicture(int slot, engine::Texture* texture) {
    engine::Sprite* sprite = pic[slot].get();
    if (!sprite) return;
    const engine::Size pixels = texture->pixelSize();
    if (pixels.width <= 0 || pixels.height <= 0) return;
    const engine::Size was = sprite->boundingBox().size;
    sprite->setFrame(
        engine::SpriteFrame::make(texture, engine::Rect(0, 0, pixels.width, pixels.height), false, {0, 0}, pixels));
    const float scale = sprite->scale();
    const engine::Size now = sprite->boundingBox().size;
    // A box without width or height gives no usable ratio; the scale is then left alone.
    if (was.width > 0 && was.height > 0 && now.width > 0 && now.height > 0)
        sprite->setScale(scale * std::min(was.width / now.width, was.height / now.height));
}

// ---- touches ----

bool ChallengesInviteFriendsScroller::touchBegan(engine::TouchPoint* touch) {
    // A touch that begins during a page turn marks no area, so it can neither pick from cells that
    // are changing nor start a second turn.
    if (isAnimating) return true;
    for (int k = 0; k < kAreas; ++k)
        if (element[k] && element[k]->worldBoundingBox().contains(touch->location())) touchBegan_[k] = true;
    return true;
}

void ChallengesInviteFriendsScroller::touchMoved(engine::TouchPoint*) {}

// Acts on the areas where the touch began; where the finger lifts is not looked at. Areas 0 to 5
// are the cells, 6 is the next button, 7 the right arrow and 8 the left arrow.
void ChallengesInviteFriendsScroller::touchEnded(engine::TouchPoint*) {
    engine::Ref<ChallengesInviteFriendsScroller> hold(this);  // next leaves the hub
    for (int k = 0; k < kAreas; ++k) {
        if (!touchBegan_[k]) continue;
        // Cleared whether or not the area reacts, or the mark would fire at the end of a later
        // touch elsewhere.
        touchBegan_[k] = false;
        if (k < kCells) {
            // Before the list is ready a cell stands for nobody, so a pick would point at a place
            // not yet filled.
            if (isListReady && picNode[k] && picNode[k]->visible()) friendClicked(k);
        } else if (k == 6) {
            if (menu[6] && menu[6]->enabled()) nextButtonClicked();
        } else if (k == 7) {
            if (m_rightArrow && m_rightArrow->visible()) rightButtonClicked();
        } else {
            if (m_leftArrow && m_leftArrow->visible()) leftButtonClicked();
        }
    }
}

// ---- choosing ----

void ChallengesInviteFriendsScroller::eraseValueFromArray(std::vector<int>& values, int value) {
    values.erase(std::remove(values.begin(), values.end(), value), values.end());
}

// Turns cell `j` into a place in the whole list (cell 2 on page 1 is place 8) and switches its
// pick on or off. Once kMaxPicks are chosen only a picked cell still reacts, by being dropped;
// another brings the toast and changes nothing.
void ChallengesInviteFriendsScroller::friendClicked(int j) {
    if (j < 0 || j >= kCells) return;
    const int i = pageStart + j;
    engine::ColorLayer* mark = tick[j].get();
    const bool chosen = std::find(selectedIndices.begin(), selectedIndices.end(), i) != selectedIndices.end();
    if (selectedIndices.empty()) {
        if (mark) mark->setVisible(true);
        selectedIndices.push_back(i);
    } else if (int(selectedIndices.size()) < kMaxPicks || chosen) {
        // The tick stands for the pick here, so the two must agree; setRandomImageOfFriends sets
        // it from selectedIndices whenever it fills a cell.
        if (mark && mark->visible()) {
            mark->setVisible(false);
            eraseValueFromArray(selectedIndices, i);
        } else {
            if (mark) mark->setVisible(true);
            selectedIndices.push_back(i);
        }
    } else {
        Ostrel::showToastWithMsg(kTooManyToast);
    }
    showNextButton();
}

// Turns the picks into ids for ChallengeEngine and profiles for PlayerProfile, saves those, and
// only then fades to the selector.
void ChallengesInviteFriendsScroller::nextButtonClicked() {
    ui::playClickSound();
    stopAllActions();
    if (auto* hub = dynamic_cast<ChallengeHomeScreen*>(parent())) hub->removeDelegate();
    removeObserver();
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    PlayerProfile* profile = PlayerProfile::getInstance();
    // Both id lists are filled anew from this choice, so opponents of an earlier challenge do not
    // stay in them.
    challenges->fbIds.clear();
    challenges->botIds.clear();
    for (int i : selectedIndices) {
        if (i < 0 || size_t(i) >= opponentList.size()) continue;
        const friendInAppPerson& o = opponentList[size_t(i)];
        challenges->pickedIndices.push_back(i);
        if (o.isBot) {
            challenges->botIds.push_back(o.fname);
            profile->addOpponentProfile(o.fname, o.imageUrl, o.fname);
        } else {
            // The prefix sets a friend's id apart from a bot's, which is its bare name: nid 123
            // becomes "FB|123". The same id is used for the opponent's profile.
            const std::string id = "FB|" + o.nid;
            challenges->fbIds.push_back(id);
            profile->addOpponentProfile(id, o.imageUrl, o.fname);
        }
    }
    profile->saveTheOppMap();
    BotGenerator::getInstance()->performCleanUp();
    // Held between 1 and kMaxPicks, so even an empty choice would ask the selector for one
    // opponent.
    const int opponents = std::max(1, std::min(kMaxPicks, int(selectedIndices.size())));
    engine::Scene* scene = engine::Scene::make();
    if (ChallengeDiffSelector* selector = ChallengeDiffSelector::getChallengeDiffSelector(opponents))
        scene->add(selector);
    engine::Stage::shared().replaceWithFade(scene, kFadeSeconds);
}

// ---- paging ----

void ChallengesInviteFriendsScroller::rightButtonClicked() {
    const int n = int(opponentList.size());
    // currentPage is still the page being left, so the test asks whether a page follows the one
    // coming up. With 14 opponents, leaving page 0 gives 12 < 14 and the arrow stays; leaving page
    // 1 gives 18 and it goes.
    if (m_rightArrow) m_rightArrow->setVisible(kCells * currentPage + 2 * kCells < n);
    if (m_leftArrow) m_leftArrow->setVisible(true);
    leftExitAnimation();
}

void ChallengesInviteFriendsScroller::leftButtonClicked() {
    // Leaving page 1 leads to page 0, which has nothing to its left.
    if (m_leftArrow) m_leftArrow->setVisible(currentPage != 1);
    if (m_rightArrow) m_rightArrow->setVisible(true);
    rightExitAnimation();
}

void ChallengesInviteFriendsScroller::leftExitAnimation() {
    // On the last page nothing moves: with 12 opponents, page 1 gives 12 >= 12.
    if (kCells * (currentPage + 1) >= int(opponentList.size())) return;
    // The page number moves on now, but the cells are redrawn only in leftAnimationOver, so the
    // old page leaves with its own pictures and names.
    ++currentPage;
    // Stays set until entryAnimationOver, through both animations and the short wait between them.
    isAnimating = true;
    engine::Weak<ChallengesInviteFriendsScroller> weak(this);
    runSequence("Left_Out", [weak] {
        if (ChallengesInviteFriendsScroller* p = weak.get()) p->leftAnimationOver();
    });
}

void ChallengesInviteFriendsScroller::leftAnimationOver() {
    // Redrawn between the two animations, so that "Right_In" already brings the new page's
    // opponents.
    setRandomImageOfFriends();
    engine::Weak<ChallengesInviteFriendsScroller> weak(this);
    run(engine::Action::chain({engine::Action::wait(0.02f), engine::Action::call(this, [weak] {
                                   if (ChallengesInviteFriendsScroller* p = weak.get()) p->leftEntryAnimation();
                               })}));
}

void ChallengesInviteFriendsScroller::leftEntryAnimation() {
    engine::Weak<ChallengesInviteFriendsScroller> weak(this);
    runSequence("Right_In", [weak] {
        if (ChallengesInviteFriendsScroller* p = weak.get()) p->entryAnimationOver();
    });
}

void ChallengesInviteFriendsScroller::rightExitAnimation() {
    // The first page has none before it; without this test currentPage would become -1 and
    // pageStart -6.
    if (currentPage <= 0) return;
    --currentPage;
    isAnimating = true;
    engine::Weak<ChallengesInviteFriendsScroller> weak(this);
    runSequence("Right_Out", [weak] {
        if (ChallengesInviteFriendsScroller* p = weak.get()) p->rightAnimationOver();
    });
}

// The mirror of leftAnimationOver: the page before is drawn, then "Left_In" brings it on.
void ChallengesInviteFriendsScroller::rightAnimationOver() {
    setRandomImageOfFriends();
    engine::Weak<ChallengesInviteFriendsScroller> weak(this);
    run(engine::Action::chain({engine::Action::wait(0.02f), engine::Action::call(this, [weak] {
                                   if (ChallengesInviteFriendsScroller* p = weak.get()) p->rightEntryAnimation();
                               })}));
}

void ChallengesInviteFriendsScroller::rightEntryAnimation() {
    engine::Weak<ChallengesInviteFriendsScroller> weak(this);
    runSequence("Left_In", [weak] {
        if (ChallengesInviteFriendsScroller* p = weak.get()) p->entryAnimationOver();
    });
}

// Both directions end here. Until isAnimating is cleared, touchBegan marks no area and the picker
// does not react.
void ChallengesInviteFriendsScroller::entryAnimationOver() {
    runSequence("Idle");
    isAnimating = false;
}
