/*
 * Shows the result of a level: objectives with ticks or crosses, stars, a reward or the level of
 * the next one, an unlocked card and, for some levels, a tutorial pop-up. loadPostGameScreen reads
 * the layout and hides the marks; the setters then fill in each part and skip nodes the layout did
 * not bind. Rewards are granted as well as shown: setRewardType adds to the saved inventory or to
 * the lives. The buttons share the busy flag, so the first accepted press decides the way out.
 * That way is the level map after a wait, the HUD's home road, or the same level started again.
 */
#include "ingame/PostGameScreen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Widgets.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelMapFlags.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/LevelExit.h"
#include "ingame/ScoreBoard.h"
#include "ingame/Star.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "platform/SpriteFrameHelper.h"
#include "ui/LoadingScreen.h"
#include "ui/Openers.h"

// The first half binds the panels, the objective lines' texts and marks, the star places, the
// loss texts, the button menus, the unlocked-card panel and the card reward; the second half the
// ticket and next-reward parts, the objective line nodes, the confetti anchor, the tutorial
// pop-ups' buttons and the win's runs (the pop-ups themselves go by name, bindOtherMember).
const ui::Members<PostGameScreen> PostGameScreen::members = {
    {"node1", &PostGameScreen::node1},
    {"node2", &PostGameScreen::node2},
    {"node3", &PostGameScreen::node3},
    {"baseElements", &PostGameScreen::baseElements},
    {"colorLayer", &PostGameScreen::colorLayer},
    {"gradientNode", &PostGameScreen::gradientNode},
    {"layerGradient", &PostGameScreen::layerGradient},
    {"objective1Text", &PostGameScreen::objective1Text},
    {"objective2Text", &PostGameScreen::objective2Text},
    {"objective3Text", &PostGameScreen::objective3Text},
    {"trueIcon1", &PostGameScreen::trueIcon1},
    {"trueIcon2", &PostGameScreen::trueIcon2},
    {"trueIcon3", &PostGameScreen::trueIcon3},
    {"falseIcon1", &PostGameScreen::falseIcon1},
    {"falseIcon2", &PostGameScreen::falseIcon2},
    {"falseIcon3", &PostGameScreen::falseIcon3},
    {"objective1Text_Copy", &PostGameScreen::objective1Text_Copy},
    {"objective2Text_Copy", &PostGameScreen::objective2Text_Copy},
    {"objective3Text_Copy", &PostGameScreen::objective3Text_Copy},
    {"trueIcon1_Copy", &PostGameScreen::trueIcon1_Copy},
    {"trueIcon2_Copy", &PostGameScreen::trueIcon2_Copy},
    {"trueIcon3_Copy", &PostGameScreen::trueIcon3_Copy},
    {"falseIcon1_Copy", &PostGameScreen::falseIcon1_Copy},
    {"falseIcon2_Copy", &PostGameScreen::falseIcon2_Copy},
    {"falseIcon3_Copy", &PostGameScreen::falseIcon3_Copy},
    {"star1", &PostGameScreen::star1},
    {"star2", &PostGameScreen::star2},
    {"star3", &PostGameScreen::star3},
    {"nodeForStars", &PostGameScreen::nodeForStars},
    {"m_ballsText", &PostGameScreen::m_ballsText},
    {"leftText", &PostGameScreen::leftText},
    {"rightText", &PostGameScreen::rightText},
    {"replayButtonMenu", &PostGameScreen::replayButtonMenu},
    {"nextButtonMenu", &PostGameScreen::nextButtonMenu},
    {"gift", &PostGameScreen::gift},
    {"card1", &PostGameScreen::card1},
    {"card2", &PostGameScreen::card2},
    {"card3", &PostGameScreen::card3},
    {"cardAmountText", &PostGameScreen::cardAmountText},
    {"rewardNode", &PostGameScreen::rewardNode},
    {"cardNode", &PostGameScreen::cardNode},
    {"card1Sprite", &PostGameScreen::card1Sprite},
    {"card2Sprite", &PostGameScreen::card2Sprite},
    // second half
    {"ticketNode", &PostGameScreen::ticketNode},
    {"rewardText", &PostGameScreen::rewardText},
    {"cAmountText", &PostGameScreen::cAmountText},
    {"nextRewardNode", &PostGameScreen::nextRewardNode},
    {"nextRewardText", &PostGameScreen::nextRewardText},
    {"rewardDoneNode", &PostGameScreen::rewardDoneNode},
    {"objective1", &PostGameScreen::objective1},
    {"objective2", &PostGameScreen::objective2},
    {"objective3", &PostGameScreen::objective3},
    {"objective1_Copy", &PostGameScreen::objective1_Copy},
    {"objective2_Copy", &PostGameScreen::objective2_Copy},
    {"objective3_Copy", &PostGameScreen::objective3_Copy},
    {"explosionNode", &PostGameScreen::explosionNode},
    {"mapBtn", &PostGameScreen::mapBtn},
    {"retryBtn", &PostGameScreen::retryBtn},
    {"runsText", &PostGameScreen::runsText},
};

// The layout uses several names for the same act, so the map buttons of the tutorial and win
// panels share backButtonClicked, and both replay buttons share replayClicked.
const ui::Callbacks<PostGameScreen> PostGameScreen::callbacks = {
    {"nextClicked", &PostGameScreen::nextButtonClicked},
    {"backClicked", &PostGameScreen::backButtonClicked},
    {"mapClickedTut", &PostGameScreen::backButtonClicked},
    {"mapClickedGameWin", &PostGameScreen::backButtonClicked},
    {"closeButtonClicked", &PostGameScreen::closeButtonClicked},
    {"replayClicked", &PostGameScreen::replayClicked},
    {"replayClickedTut", &PostGameScreen::replayClicked},
};

// Each entry serves twice: as the pop-up's member name in the layout and as the level text that
// setVisibilityForTutorialPopUp compares. A new tutorial level therefore needs an entry here, a
// node of that name and a larger array size.
const char* const PostGameScreen::kTutorialPopUps[10] = {"2", "8", "9", "12", "18", "23", "25", "31", "34", "38"};

namespace {

constexpr const char* kClickSound = "Sound/ui_sounds/ui_generic_click_1.wav";
constexpr const char* kConfetti = "Animations/Effects/Confetti.plist";

void playClick() {
    // The click stays silent while Inventory::isS2 is set.
    if (!Inventory::isS2) engine::Audio::shared().playEffect(kClickSound);
}

void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setText(text);
}

void scaleBy(engine::Node* n, float s) {
    if (n) n->setScale(n->scale() * s);
}

// The face of a power-up item ("card1.png" .. "card6.png"): the six kinds of card.
std::string cardFace(int item) {
    // Indexed by item number, 0 to 12, without a check, so callers test Inventory::isItem first.
    // Several items share a face: items 1, 7 and 10 all give "card1.png".
    static const int kFace[13] = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 1, 4, 5};
    // The longest name made here, such as "card6.png", takes 10 bytes with its terminator, so 16
    // are enough.
    char name[16];
    std::snprintf(name, sizeof name, "card%d.png", kFace[item]);
    return name;
}

// What a rewarded card does, as its face says it.
std::string rewardCardText(int item) {
    // Indexed like the faces, 0 to 12. The text depends on the item alone: item 4 reads "-6"
    // whatever amount is rewarded, and items 6 and 0 have none.
    static const char* const kText[13] = {"", "+2", "+2", "+2", "-6", "-1", "", "+3", "+3", "+4", "+4", "All", "All"};
    return kText[item];
}

// The unlocked card's text from its card's amount: adding tiles "+n", taking them "-n" (or
// "All" for an amount of 0), and nothing for the power play.
std::string unlockedCardText(int item, int amount) {
    switch (item) {
        case Inventory::ITEM_POWERPLAY: return "";
        case Inventory::ITEM_SIX_BLOCKERS:
        case Inventory::ITEM_ONE_WICKETBOMB:
        case Inventory::ITEM_ALL_BLOCKERS:
        // An amount of 3 gives "-3" and 0 gives "All"; the adding cards below have no such case,
        // so 0 gives "+0" there.
        case Inventory::ITEM_ALL_WICKETBOMBS: return amount == 0 ? "All" : "-" + std::to_string(amount);
        default: return "+" + std::to_string(amount);
    }
}

void setFace(engine::Sprite* sprite, const std::string& face) {
    if (!sprite) return;
    // The frame is taken from the card sheet before it is set by name, so that the name can be
    // found.
    addFrameFromPlist(face.c_str(), PostGameScreen::kCardSheet);
    sprite->setFrameName(face);
}

void showLoadingOverlay() {
    InGameUI* hud = InGameUI::current();
    if (hud && hud->gamePlay) hud->gamePlay->playAnimationForLoadingScreen();
}

void resetScoreBoard() {
    InGameUI* hud = InGameUI::current();
    if (hud && hud->scoreBoard) hud->scoreBoard->reset();
}

void logLeavingLevel() {
    engine::log("++ Next button clicked ");
    engine::log("Current level id %d ", LevelManager::getInstance()->currentLevel);
}

// Leaves the level (the board's clean-up, the level's singletons dropped, its data cleared).
void leaveLevel() {
    // Has to come before GamePlay::leaveLevel, because the score board is reached through the
    // current HUD.
    resetScoreBoard();
    engine::log("++Remove puzzle layer");
    engine::log("--Remove puzzle layer");
    engine::log("++Remove game ui");
    GamePlay::leaveLevel();
    engine::log("--Remove game ui");
}

}  // namespace

PostGameScreen* PostGameScreen::create() { return engine::create<PostGameScreen>(); }

PostGameScreen::PostGameScreen() {
    // The names are entered before the layout is read, since bindOtherMember accepts only names
    // already in the map. The null value marks a pop-up as not bound yet, which is what
    // reportMissingPopUps looks for.
    for (const char* name : kTutorialPopUps) tutorialPopUps[name] = nullptr;
}

PostGameScreen* PostGameScreen::loadPostGameScreen() {
    engine::log("++Loading pauseScreen");
    PostGameScreen* s = ui::loadLayout<PostGameScreen>("GameUI/PostGame.ccbi");
    if (s) {
        // Runs after the layout has been read, when a pop-up that is still null can no longer be
        // bound.
        s->reportMissingPopUps();
        s->setPosition(0, 0);
        for (int i = 0; i < 3; ++i) {
            // Both marks start hidden, so neither a tick nor a cross shows until setObjective has
            // decided the line.
            show(s->trueIcon(i), false);
            show(s->falseIcon(i), false);
        }
    }
    engine::log("--Loading pauseScreen");
    return s;
}

// Takes the layout names that the members table does not hold. False means the name is not a
// tutorial pop-up; true means it was dealt with here, even when the node is null and a fault is
// reported instead of a binding.
bool PostGameScreen::bindOtherMember(const std::string& name, engine::Node* node) {
    auto it = tutorialPopUps.find(name);
    if (it == tutorialPopUps.end()) return false;
    if (!node) {
        ui::reportLayoutFault(layout.screen, "bindMember", 0, "member \"" + name + "\" is null");
        return true;
    }
    it->second = node;
    return true;
}

void PostGameScreen::reportMissingPopUps() {
    for (const auto& p : tutorialPopUps)
        if (!p.second)
            ui::reportLayoutFault(layout.screen, "bindMember", 0,
                                  "member \"" + p.first + "\" is missing from the layout");
}

// Multiplies the scales the nodes already have, so a second call would compound. Three factors are
// in use: the panels, layers and gift take the given scale, the base elements the shared maxScale,
// and the confetti anchor the shared designScale.
void PostGameScreen::setScaleBasedOnDesignResolution(float scale) {
    const GameSharedData* shared = GameSharedData::getSharedInstance();
    scaleBy(node1.get(), scale);
    scaleBy(node2.get(), scale);
    scaleBy(node3.get(), scale);
    scaleBy(baseElements.get(), shared->maxScale);
    if (colorLayer) {
        // x and y are scaled apart, so a colour layer stretched more one way keeps its
        // proportions.
        colorLayer->setScaleX(colorLayer->scaleX() * scale);
        colorLayer->setScaleY(colorLayer->scaleY() * scale);
    }
    scaleBy(layerGradient.get(), scale);
    scaleBy(gift.get(), scale);
    scaleBy(explosionNode.get(), shared->designScale);
}

// ---- objectives and stars

void PostGameScreen::setObjective() {
    ConditionManager* cm = ConditionManager::getInstance();
    engine::Label* texts[3] = {objective1Text.get(), objective2Text.get(), objective3Text.get()};
    engine::Label* copies[3] = {objective1Text_Copy.get(), objective2Text_Copy.get(), objective3Text_Copy.get()};
    engine::Sprite* trueCopies[3] = {trueIcon1_Copy.get(), trueIcon2_Copy.get(), trueIcon3_Copy.get()};
    engine::Sprite* falseCopies[3] = {falseIcon1_Copy.get(), falseIcon2_Copy.get(), falseIcon3_Copy.get()};
    for (int i = 0; i < 3; ++i) {
        // A level with fewer objectives: the line counts as not met and keeps its text.
        ConditionInfo* info = size_t(i) < cm->conditions.size() ? cm->conditions[size_t(i)] : nullptr;
        // conditions and taskStatus are separate lists with their own lengths, so each is checked
        // before it is read.
        const bool kept = size_t(i) < cm->taskStatus.size() && cm->taskStatus[size_t(i)].isKept != 0;
        // An objective kept from before still shows its tick when this game did not meet it.
        const bool met = (info && info->isDone) || kept;
        show(trueIcon(i), met);
        show(trueCopies[i], met);
        show(falseIcon(i), !met);
        show(falseCopies[i], !met);
        if (info) {
            setText(texts[i], info->text);
            setText(copies[i], info->text);
        }
    }
}

// Adds one star at place 0 to 2, up to three in all. The count covers both public ways of adding,
// but a place is not checked for a star already there, so callers choose distinct places.
void PostGameScreen::addStarAt(int place) {
    if (place < 0 || place > 2 || m_starCount >= 3 || !nodeForStars) return;
    Star* star = Star::loadStar();
    if (!star) return;
    // Without a node for the place the star is still added and counted, at its default position.
    if (engine::Node* p = starPlace(place)) star->setPosition(p->position());
    nodeForStars->add(star, 0);
    star->runSequence("In");
    // The list lets playStarsIdle reach the stars later; the count goes up only once a star has
    // really been added, so a failed load uses up no place.
    stars.push_back(star);
    ++m_starCount;
}

// The count of stars so far is also the next free place: 0, 1, then 2. A fourth call passes 3,
// which addStarAt refuses.
void PostGameScreen::incrementStarCounterForPostGameScreen() { addStarAt(m_starCount); }

void PostGameScreen::addStarInPostGameScreen(int place) { addStarAt(place); }

void PostGameScreen::playStarsIdle() {
    for (const engine::Ref<Star>& star : stars) star->runSequence("Idle");
}

void PostGameScreen::showObjectiveLine(int n) {
    engine::Node* lines[3] = {objective1.get(), objective2.get(), objective3.get()};
    if (n >= 1 && n <= 3) show(lines[n - 1], true);
}

void PostGameScreen::addAndPlayExlplosion() {
    if (!explosionNode) return;
    engine::ParticleSystem* confetti = engine::ParticleSystem::fromFile(engine::Files::shared().resolve(kConfetti));
    if (confetti) {
        // The confetti removes itself when it has finished, so no pointer to it is kept.
        confetti->setAutoRemove(true);
        explosionNode->add(confetti);
    }
    // Keeps the anchor's x and lifts it to the top edge of the window. The high order puts it in
    // front of siblings with a lower one.
    explosionNode->setPosition(explosionNode->position().x, engine::Stage::shared().winSize().height);
    reorder(explosionNode.get(), 10000);
}

// ---- rewards and unlocked cards

void PostGameScreen::setRewardType(RewardType type, Inventory::Items item, int amount) {
    show(rewardNode.get(), true);
    show(nextRewardNode.get(), false);
    show(rewardDoneNode.get(), false);
    if (type == REWARD_CARD) {
        // Guards the tables behind cardFace and rewardCardText, which are read without a check.
        // Nothing is granted for an item that fails it.
        if (!Inventory::isItem(item)) return;
        show(cardNode.get(), true);
        show(ticketNode.get(), false);
        show(rewardText.get(), true);
        setFace(card1Sprite.get(), cardFace(item));
        setFace(card2Sprite.get(), cardFace(item));
        setText(cAmountText.get(), rewardCardText(item));
        // Counts never wrap: a count read from the file may be near the top of its range.
        const uint64_t sum = uint64_t(uint32_t(Inventory::getItemCount(item))) + uint64_t(std::max(0, amount));
        Inventory::setItemCount(item, sum > UINT32_MAX ? UINT32_MAX : uint32_t(sum));
        Inventory::save();
    } else {
        show(cardNode.get(), false);
        show(rewardText.get(), false);
        show(ticketNode.get(), true);
        LeanPlumVariable::addLifes(std::max(0, amount));
    }
    // Both kinds of reward come here, so the amount is written and shown last, for cards and lives
    // alike.
    setText(rewardText.get(), std::to_string(amount));
    show(rewardText.get(), true);
}

// Three panels share the space and one is left visible: the "done" panel if the reward state for
// the level is set, otherwise the next reward with that level's number.
void PostGameScreen::setNoReward(int level) {
    show(rewardNode.get(), false);
    if (LevelFileStarter::getInstance()->getStateForReward(level)) {
        show(nextRewardNode.get(), false);
        show(rewardDoneNode.get(), true);
        return;
    }
    show(nextRewardNode.get(), true);
    show(rewardDoneNode.get(), false);
    setText(nextRewardText.get(), std::to_string(level));
}

void PostGameScreen::setCardType(Inventory::Items item) {
    // An unknown item leaves the card faces and text untouched and keeps the table lookups below
    // within range.
    if (!Inventory::isItem(item)) {
        engine::log("Check for all the log times");
        return;
    }
    const std::string face = cardFace(item);
    setFace(card1.get(), face);
    setFace(card2.get(), face);
    setFace(card3.get(), face);
    const std::vector<CardData>& cards = PowerUpManager::getInstance()->cards;
    // Items count from 1 and the cards from 0, so item 1 reads cards[0]. With 5 cards, item 5
    // reads the last one, and item 6 falls back to an amount of 0.
    const int amount = size_t(item) <= cards.size() ? cards[size_t(item) - 1].Amount : 0;
    setText(cardAmountText.get(), unlockedCardText(item, amount));
}

// Swaps the usual result for the tutorial panel when the level text is a known pop-up name: "8"
// shows pop-up "8" alone, while "10" matches nothing and brings node1 back. With showIt false
// nothing is changed at all.
void PostGameScreen::setVisibilityForTutorialPopUp(bool showIt, const std::string& levelText) {
    if (!showIt) return;
    show(node1.get(), false);
    show(node2.get(), false);
    show(node3.get(), true);
    bool matched = false;
    // Goes through the whole map without stopping at the match, because the other pop-ups have to
    // be hidden as well.
    for (const auto& p : tutorialPopUps) {
        const bool mine = p.first == levelText;
        matched = matched || mine;
        show(p.second.get(), mine);
    }
    if (matched) {
        // The tutorial panel has map and retry buttons of its own, so the base elements give way
        // to them.
        show(baseElements.get(), false);
        show(mapBtn.get(), true);
        show(retryBtn.get(), true);
        return;
    }
    // No pop-up has this name, so the panels switched above are put back to the plain result.
    show(node1.get(), true);
    show(node2.get(), false);
    show(node3.get(), false);
}

void PostGameScreen::showRateUsPop() { rateUs = ui::Openers::open(ui::opener::RateUs, this); }

// ---- buttons

void PostGameScreen::leaveAfter(float seconds, void (PostGameScreen::*then)()) {
    busy = true;
    showLoadingOverlay();
    run(engine::Action::chain(
        {engine::Action::wait(seconds), engine::Action::call(this, [this, then] { (this->*then)(); })}));
}

void PostGameScreen::nextButtonClicked(engine::Counted*) {
    if (busy) return;
    leaveAfter(0.5f, &PostGameScreen::processNextButton);
}

void PostGameScreen::backButtonClicked(engine::Counted* sender) {
    if (busy) return;
    auto* item = dynamic_cast<engine::Node*>(sender);
    // The tag is read only if the sender is a node; a null sender goes straight to the wait.
    // Buttons with a map-only tag also stop the pre-game screen from showing on the map.
    if (item && isMapOnlyTag(item->tag())) {
        engine::log("Check this");
        LevelMapFlags::showPreGameScreen = false;
    }
    leaveAfter(1.0f, &PostGameScreen::processNextButton);
}

void PostGameScreen::closeButtonClicked(engine::Counted*) {
    if (busy) return;
    // Raised before the HUD is called, so a press arriving while the home road is under way is
    // ignored.
    busy = true;
    engine::Audio::shared().stopMusic();
    if (InGameUI* hud = InGameUI::current()) hud->homeButtonClicked(nullptr);
    playClick();
}

void PostGameScreen::replayClicked(engine::Counted* sender) {
    if (busy) return;
    if (LeanPlumVariable::getLifes() == 0) {
        LevelMapFlags::showPreGameScreen = false;
        if (!Ostrel::qorid.empty()) Ostrel::logCounter("event_log", Ostrel::qorid, "tickets_over");
        LeanPlumVariable::logOnLeanPlum("Tickets_Over");
        // busy has to be still false at this point, because backButtonAfterTicketIsZero tests it
        // itself and would return without leaving the level.
        backButtonAfterTicketIsZero(sender);
        return;
    }
    busy = true;
    engine::Audio::shared().stopMusic();
    // Copied before leaveLevel drops the level's data, since startLevel needs the number
    // afterwards.
    const int level = LevelManager::getInstance()->currentLevel;
    if (PuzzleLayer* board = PuzzleLayer::current()) board->setVisible(false);
    // Shown while the HUD still exists, because the overlay belongs to the game layer that the HUD
    // points to.
    showLoadingOverlay();
    leaveLevel();
    GamePlay::startLevel(level, GamePlay::Road::afterLoading());
}

void PostGameScreen::backButtonAfterTicketIsZero(engine::Counted*) {
    if (busy) return;
    LevelMapFlags::showPreGameScreen = false;
    leaveAfter(0.2f, &PostGameScreen::processNextButton);
}

void PostGameScreen::processNextButton() {
    playClick();
    engine::Audio::shared().stopMusic();
    // The log line reads the current level's number, so it comes before the level is left.
    logLeavingLevel();
    // The level is already left by this call, so the map is opened with openLevelMap and not with
    // toLevelMap, which would leave the level a second time.
    leaveLevel();
    // The map's opener puts it on the player's area (its setPanelBasedOnArea).
    LevelExit::openLevelMap(1.0f);
}
