/*
 * Drives the app through its challenge screens by stepping frames and feeding touches at the
 * places of shown buttons. run() brings the surface up, picks a first or a later visit from a
 * stored setting, and goes through steps that each return false to end the road. The steps rest on
 * waitFor(), which turns frames until a condition holds or its time on the engine clock runs out,
 * and on press() and tapInList(), which look a button up and tap it. Levels are handed to driver_,
 * whose frame hook leads back to afterFrame(). The steps share summary_, which takes their counts
 * and, through stuck(), the reason for a stop.
 */
#include "ChallengeRoad.h"

#include <algorithm>
#include <cstdio>

#include "SceneButtons.h"
#include "challenges/ChallengeDiffSelector.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengeScreen.h"
#include "challenges/ChallengesInvite.h"
#include "challenges/ChallengesInviteFriendsScroller.h"
#include "challenges/FriendElementsChallenge.h"
#include "challenges/PlayerProfile.h"
#include "challenges/StatsScreen.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/Touch.h"
#include "ingame/GamePlay.h"
#include "platform/Ostrel.h"
#include "platform/PushNames.h"
#include "shell/HomeScreen.h"
#include "shell/SurfaceInit.h"

namespace {

constexpr int kTapTouch = 1;
// How long a player looks at a screen or pop-up that came in before pressing on.
constexpr double kLookSeconds = 0.5;
// The longest wait for an opponent's answer.
constexpr double kAnswerWaitSeconds = 120;

double now() { return engine::Clock::shared().now(); }

std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", t);
    return text;
}

// Takes a point in scene coordinates, where y grows upwards, and flips it for the router, where y
// grows downwards: in a window 1000 high, scene y 200 is fed as 800.
void feed(engine::Phase phase, engine::Point scene) {
    const engine::Point view{scene.x, engine::Stage::shared().winSize().height - scene.y};
    engine::TouchRouter::shared().feed(phase, kTapTouch, view);
}

template <class T>
T* runningLayer() {
    engine::Scene* s = engine::Stage::shared().running();
    // During a transition no layer counts as running, so waits built on this go on until the new
    // scene has fully taken over and no tap lands in the middle of the change.
    if (!s || engine::Stage::shared().inTransition()) return nullptr;
    // Looks at the scene's direct children alone; a layer nested deeper is not found.
    for (engine::Node* c : s->children())
        if (T* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

// The first button of a shown menu of `menu`.
const engine::MenuItem* buttonOf(const engine::Menu* menu) {
    if (!menu || !menu->visibleInTree() || !menu->enabled()) return nullptr;
    for (engine::Node* c : menu->children())
        if (auto* item = dynamic_cast<engine::MenuItem*>(c)) return item;
    return nullptr;
}

// The cell of the pending list whose record is of `type` (and from a bot or not), if shown.
const engine::MenuItem* cellButton(ChallengeHomeScreen* hub, int type, int fromBot) {
    // `fromBot` has three meanings: 1 takes bots' records, 0 takes those of people, and a negative
    // value takes both.
    if (!hub || !hub->notificationScreen) return nullptr;
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    for (const engine::Ref<FriendElementsChallenge>& cell : hub->notificationScreen->cells) {
        // The wanted type is wrapped in an optional, so a record without a type compares unequal
        // and is passed over instead of being read as type 0.
        if (!cell || challenges->getNumberInGCM(cell->index, push::ChallengeType) != std::optional<int64_t>(type))
            continue;
        const bool bot = PlayerProfile::checkIfBot(challenges->getValueInGCM(cell->index, push::FbImageUrl));
        if (fromBot >= 0 && bot != bool(fromBot)) continue;
        for (const engine::Menu* m : {cell->greenMenu.get(), cell->redMenu.get(), cell->blueMenu.get()})
            if (const engine::MenuItem* b = buttonOf(m)) return b;
    }
    return nullptr;
}

size_t sentEntries() { return ChallengeEngine::getInstance()->sentChallenges.entries().size(); }

}  // namespace

// The hook captures `this`, which holds because driver_ is a member and the class can't be copied:
// the road stays at one address for as long as the driver lives.
ChallengeRoad::ChallengeRoad(Options options) : opts_(std::move(options)) {
    driver_.setFrameHook([this] { afterFrame(); });
    driver_.setPlayer(opts_.player);
}

ChallengeRoad::~ChallengeRoad() = default;

std::string ChallengeRoad::describe(const Summary& s) {
    // Room enough: the fixed text is under 70 characters and seven 32-bit ints take at most 11
    // each, so the line stays below 150.
    char line[200];
    std::snprintf(line, sizeof line, "challenges: sent %d, answered %d, settled %d, won %d, lost %d, xp %d, level %d",
                  s.sent, s.answered, s.settled, s.won, s.lost, s.xp, s.level);
    return line;
}

void ChallengeRoad::say(const std::string& line) {
    if (opts_.print)
        opts_.print(line);
    else
        std::printf("%s\n", line.c_str());
}

void ChallengeRoad::frame() {
    engine::Stage::shared().step();
    afterFrame();
}

// Runs once per frame, from frame() and from the driver's hook alike, so frames turned inside a
// level count too. A scene is announced when it differs from the last one seen; with no running
// scene, lastScene_ is left as it was.
void ChallengeRoad::afterFrame() {
    ++summary_.frames;
    if (opts_.everyFrame) opts_.everyFrame();
    engine::Scene* s = engine::Stage::shared().running();
    if (!s || s == lastScene_.get()) return;
    lastScene_ = s;
    say("scene: " + SceneButtons::sceneName(s) + " at " + seconds(now()) + " s");
}

// Tests `pred` before the clock, so a condition that already holds costs no frame, and one that
// comes true on the last frame still counts. A predicate that is always false makes this a plain
// pause, which is how the look times are spent.
template <class P>
bool ChallengeRoad::waitFor(P pred, double secs) {
    const double until = now() + secs;
    while (!pred()) {
        if (now() >= until) return false;
        frame();
    }
    return true;
}

// Keeps the first reason given. A step may fail in press() and then call this again with a broader
// text, and the more exact one survives. It returns false so that callers can write `return
// stuck(...)`.
bool ChallengeRoad::stuck(const std::string& what) {
    if (summary_.stopped.empty())
        summary_.stopped = "stuck on " + SceneButtons::sceneName(engine::Stage::shared().running()) + " at " +
                           seconds(now()) + " s waiting for " + what +
                           "; buttons shown: " + SceneButtons::shownCallbacks();
    return false;
}

// Began and Ended get a frame each, so the app runs one step with the finger down before it lifts.
void ChallengeRoad::tapAt(engine::Point p) {
    feed(engine::Phase::Began, p);
    frame();
    feed(engine::Phase::Ended, p);
    frame();
}

void ChallengeRoad::drag(engine::Point from, engine::Point to) {
    constexpr int kSteps = 8;
    feed(engine::Phase::Began, from);
    frame();
    // Eight equal moves with a frame after each, so the list sees a gliding finger; at i = 8 the
    // factor is exactly 1 and the finger ends on `to`.
    for (int i = 1; i <= kSteps; ++i) {
        const float f = float(i) / kSteps;
        feed(engine::Phase::Moved, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        frame();
    }
    feed(engine::Phase::Ended, to);
    frame();
    // The list comes to rest.
    waitFor([] { return false; }, kLookSeconds);
}

// Returns false when the button or list is gone, or after 40 tries. Button and list are looked up
// again on each try, because the frames turned by a drag may have moved or replaced them.
bool ChallengeRoad::tapInList(const std::function<const engine::MenuItem*()>& find) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        const engine::MenuItem* button = find();
        ChallengeHomeScreen* hub = runningLayer<ChallengeHomeScreen>();
        engine::Node* list = hub && hub->notificationScreen ? hub->notificationScreen->scrollView.get() : nullptr;
        if (!button || !list) return false;
        const engine::Rect view = list->worldBoundingBox();
        const engine::Point at = SceneButtons::centre(button);
        if (view.contains(at)) {
            tapAt(at);
            return true;
        }
        // Drag the list towards the button, at most half the view at a time.
        const float mid = view.midY();
        // With a view 400 high centred at y 300 and the button at y -100, the gap of 400 is cut to
        // 200: the finger goes from 200 up to 400 and pulls the lower cells up. A button above the
        // middle gives a negative `by` and a downward drag.
        const float by = std::max(-view.size.height / 2, std::min(view.size.height / 2, mid - at.y));
        drag({view.midX(), mid - by / 2}, {view.midX(), mid + by / 2});
    }
    return false;
}

bool ChallengeRoad::press(const std::string& callback) {
    const engine::MenuItem* button = nullptr;
    if (!waitFor([&] { return (button = SceneButtons::find(callback)) != nullptr; }, opts_.stuckSeconds))
        return stuck("the button " + callback);
    waitFor([] { return false; }, kLookSeconds);
    // Frames ran during the look, so the button is found afresh; the earlier pointer may be stale,
    // and the button may have moved or gone.
    if (!(button = SceneButtons::find(callback))) return stuck("the button " + callback);
    tapAt(SceneButtons::centre(button));
    return true;
}

template <class T>
bool ChallengeRoad::reach(double secs) {
    return waitFor([] { return runningLayer<T>() != nullptr; }, secs);
}

ChallengeRoad::Summary ChallengeRoad::run() {
    summary_ = Summary{};
    const engine::Size win = engine::Stage::shared().winSize();
    surfaceCreated(int(win.width), int(win.height));
    // Called without a step so that the starting scene is announced too; it adds one to the frame
    // count.
    afterFrame();
    if (!reach<HomeScreen>(opts_.stuckSeconds)) {
        stuck("the home hub");
    } else {
        // Taken before any challenge is sent, as the base from which fillSummary() works out how
        // many were settled.
        sentAtStart_ = sentEntries();
        // A missing setting reads as true, so a fresh install takes the first visit.
        const bool first = engine::Settings::shared().boolOf("challengeFtue", true);
        summary_.finished = first ? firstVisit() : laterVisit();
    }
    fillSummary();
    return summary_;
}

// Each step starts on the screen the one before it left, so the order matters: awaitAnswers() ends
// on a newly entered challenge hub, which openSettledAnswer(), challenge() and acceptWaiting()
// need.
bool ChallengeRoad::firstVisit() {
    if (!enterChallenges()) return false;
    if (!runningLayer<ChallengesInvite>()) return stuck("the first-time screen");
    if (!press("playOpenChallengeClicked") || !playChallenge("easyClicked")) return false;
    if (!awaitAnswers() || !openSettledAnswer()) return false;
    if (!challenge({"Asha"}, "easyClicked") || !awaitAnswers()) return false;
    return acceptWaiting() && lookAtStats() && goHome();
}

bool ChallengeRoad::laterVisit() {
    if (!enterChallenges()) return false;
    if (!runningLayer<ChallengeHomeScreen>()) return stuck("the challenge hub");
    if (!acceptWaiting()) return false;
    // A bot of the picker's list (the first one after the friends) and a friend.
    if (!challenge({"", "Ben"}, "easyClicked") || !awaitAnswers()) return false;
    return goHome();
}

bool ChallengeRoad::enterChallenges() {
    // logIn() presses the challenges button itself to bring up the login pop-up, so after a login
    // the button is pressed a second time below to get to the challenge screens.
    if (!Ostrel::isLoggedInFB() && !logIn()) return false;
    if (!press("challengeClicked")) return false;
    if (!waitFor([] { return runningLayer<ChallengesInvite>() || runningLayer<ChallengeHomeScreen>(); },
                 opts_.stuckSeconds))
        return stuck("the challenge screens");
    return true;
}

bool ChallengeRoad::logIn() {
    if (!press("challengeClicked") || !press("fbLoginClicked")) return false;
    if (!waitFor([] { return Ostrel::isLoggedInFB(); }, opts_.stuckSeconds)) return stuck("the Facebook login");
    say("login: " + Ostrel::fbid + " at " + seconds(now()) + " s");
    // The login pop-up has gone back out.
    return waitFor([] { return SceneButtons::find("fbLoginClicked") == nullptr; }, opts_.stuckSeconds) ||
           stuck("the login pop-up to close");
}

bool ChallengeRoad::playChallenge(const char* difficulty) {
    if (!reach<ChallengeDiffSelector>(opts_.stuckSeconds)) return stuck("the difficulty selector");
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    if (!press(difficulty)) return false;
    if (!playLevel()) return false;
    // One challenge per recipient: one friend and one bot in the engine's lists add 2. This is
    // reached only when the level was played to its end, so a broken-off level adds nothing.
    summary_.sent += int(challenges->fbIds.size() + challenges->botIds.size());
    if (!press("backToChallengesClicked")) return false;
    return reach<ChallengeHomeScreen>(opts_.stuckSeconds) || stuck("the challenge hub");
}

bool ChallengeRoad::playLevel() {
    GamePlay* level = nullptr;
    if (!waitFor([&] { return (level = runningLayer<GamePlay>()) != nullptr; }, opts_.stuckSeconds))
        return stuck("the challenge level");
    // The driver has to be attached to the level now running before play(), as the road enters a
    // new one for each challenge.
    if (!driver_.attachRunning()) return stuck("the level's board");
    const HeadlessLevelDriver::Result r =
        driver_.play([this](const HeadlessLevelDriver::Ball& b) { say(HeadlessLevelDriver::describe(b)); });
    if (!r.finished) return stuck("the end of the innings");
    say(HeadlessLevelDriver::describe(r));
    return true;
}

bool ChallengeRoad::awaitAnswers() {
    // The answers come to the app wherever it is; the challenge hub settles them when it is built.
    if (!press("homeClicked") || !reach<HomeScreen>(opts_.stuckSeconds)) return stuck("the home hub");
    say("wait: answers on their way at " + seconds(now()) + " s");
    // Without an answersOnTheirWay callback there is nothing to wait for and this passes at once.
    // Otherwise frames keep turning until the host reports 0, which lets its per-frame work
    // deliver the answers.
    if (!waitFor([this] { return !opts_.answersOnTheirWay || opts_.answersOnTheirWay() == 0; }, kAnswerWaitSeconds))
        return stuck("the opponents' answers");
    say("wait: the answers came at " + seconds(now()) + " s");
    if (!press("challengeClicked")) return false;
    return reach<ChallengeHomeScreen>(opts_.stuckSeconds) || stuck("the challenge hub");
}

bool ChallengeRoad::openSettledAnswer() {
    ChallengeHomeScreen* hub = runningLayer<ChallengeHomeScreen>();
    if (!hub) return stuck("the challenge hub");
    if (hub->tabState != ChallengeHomeScreen::NOTIFICATION_TAB && !press("notificationClicked")) return false;
    const engine::MenuItem* button = nullptr;
    // Refreshes `button` on every call, a won answer before a lost one, so the lambda given to
    // tapInList() hands on a current pointer after each drag.
    auto find = [&] {
        ChallengeHomeScreen* h = runningLayer<ChallengeHomeScreen>();
        button = cellButton(h, RESPOND_WIN, 1);
        if (!button) button = cellButton(h, RESPOND_LOSE, 1);
        return button != nullptr;
    };
    if (!waitFor(find, opts_.stuckSeconds)) return stuck("the bot's answer in the list");
    waitFor([] { return false; }, kLookSeconds);
    if (!tapInList([&] { return find() ? button : nullptr; })) return stuck("the bot's answer in the list");
    if (!press("dismissClicked")) return false;
    return waitFor([] { return SceneButtons::find("dismissClicked") == nullptr; }, opts_.stuckSeconds) ||
           stuck("the answer's pop-up to close");
}

bool ChallengeRoad::challenge(const std::vector<std::string>& names, const char* difficulty) {
    ChallengeHomeScreen* hub = runningLayer<ChallengeHomeScreen>();
    if (!hub) return stuck("the challenge hub");
    if (hub->tabState != ChallengeHomeScreen::CHALLENGE_TAB && !press("challengeClicked")) return false;
    ChallengesInviteFriendsScroller* picker = nullptr;
    auto ready = [&] {
        ChallengeHomeScreen* h = runningLayer<ChallengeHomeScreen>();
        picker = h ? h->friendsScroller.get() : nullptr;
        return picker && picker->isListReady;
    };
    if (!waitFor(ready, opts_.stuckSeconds)) return stuck("the picker's list");
    waitFor([] { return false; }, kLookSeconds);
    // Run again to renew `picker` as well as to check it, since the pause turned frames and the
    // loop below reads through that pointer.
    if (!ready()) return stuck("the picker's list");
    for (const std::string& name : names) {
        // A named friend, or (an empty name) the first bot of the page.
        int slot = -1;
        // Searches the page now shown and doesn't turn pages, so an opponent elsewhere in the list
        // ends in stuck(). Cell k stands for entry pageStart + k: with pageStart 6, cell 2 is
        // entry 8. The loop ends at the first match.
        for (int k = 0; k < ChallengesInviteFriendsScroller::kCells && slot < 0; ++k) {
            if (!picker->picNode[k] || !picker->picNode[k]->visible() || !picker->element[k]) continue;
            const size_t i = size_t(picker->pageStart + k);
            if (i >= picker->opponentList.size()) continue;
            const friendInAppPerson& o = picker->opponentList[i];
            // A named search skips bots, so a bot with the same first name is not taken for the
            // friend.
            if (name.empty() ? o.isBot != 0 : (!o.isBot && o.fname == name)) slot = k;
        }
        if (slot < 0) return stuck("the picker's " + (name.empty() ? std::string("bot") : name));
        tapAt(SceneButtons::centre(picker->element[slot].get()));
    }
    // The next button's area.
    if (!picker->element[6]) return stuck("the picker's next button");
    tapAt(SceneButtons::centre(picker->element[6].get()));
    return playChallenge(difficulty);
}

bool ChallengeRoad::acceptWaiting() {
    ChallengeHomeScreen* hub = runningLayer<ChallengeHomeScreen>();
    if (!hub) return stuck("the challenge hub");
    if (hub->tabState != ChallengeHomeScreen::NOTIFICATION_TAB && !press("notificationClicked")) return false;
    const engine::MenuItem* button = nullptr;
    // The 0 leaves out bots' challenges, so a person's new challenge is what gets accepted.
    auto find = [&] { return (button = cellButton(runningLayer<ChallengeHomeScreen>(), NEW, 0)) != nullptr; };
    if (!waitFor(find, opts_.stuckSeconds)) return stuck("a friend's new challenge in the list");
    waitFor([] { return false; }, kLookSeconds);
    if (!tapInList([&] { return find() ? button : nullptr; })) return stuck("a friend's new challenge in the list");
    if (!press("acceptClicked") || !playLevel()) return false;
    // Counted once the level has ended, and apart from `sent`, because this answers someone else's
    // challenge.
    ++summary_.answered;
    if (!press("dismissClicked")) return false;
    return reach<ChallengeHomeScreen>(opts_.stuckSeconds) || stuck("the challenge hub");
}

bool ChallengeRoad::lookAtStats() {
    if (!press("profileButtonClicked") || !reach<StatsScreen>(opts_.stuckSeconds)) return stuck("the stats screen");
    // The XP bar fills first.
    waitFor([] { return false; }, 2.5);
    if (!press("backButtonClicked")) return false;
    return reach<ChallengeHomeScreen>(opts_.stuckSeconds) || stuck("the challenge hub");
}

bool ChallengeRoad::goHome() {
    // The home button is pressed only when the home hub isn't already running.
    if (!runningLayer<HomeScreen>() && !press("homeClicked")) return false;
    return reach<HomeScreen>(opts_.stuckSeconds) || stuck("the home hub");
}

// Runs after a stopped road too, so the counts cover what was done up to then.
void ChallengeRoad::fillSummary() {
    const size_t left = sentEntries();
    // Settled answers are the sent entries that have gone: 3 at the start plus 2 sent with 1 left
    // gives 4. The min() keeps the unsigned subtraction from wrapping; with 6 left the result is
    // 0.
    summary_.settled = int(sentAtStart_ + size_t(summary_.sent) - std::min(left, sentAtStart_ + size_t(summary_.sent)));
    PlayerProfile* profile = PlayerProfile::getInstance();
    std::unique_ptr<PlayerInfo> me = profile->loadUserProfile();
    // With no stored profile the won, lost, xp and level figures stay at 0.
    if (me) {
        summary_.won = me->matwon;
        summary_.lost = me->matlost;
        summary_.xp = me->XP;
        summary_.level = me->level;
    }
}
