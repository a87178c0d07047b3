// The hub's entry on each visit and its lives timer.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "challenges/ChallengeEngine.h"
#include "challenges/PlayerProfile.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelFileStarter.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "platform/PushNames.h"
#include "shell/HomeScreen.h"

namespace {

constexpr const char* kAppVersion = "1.6";

// A pushed player level comes from another phone: its leading decimal number, kept within the
// levels a player can have (no number at all is the first level).
int pushedPlayerLevel(const std::string& text) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);  // saturates at the long range
    // strtol leaves `end` at the start when it reads no number, so "abc" gives kMinLevel while
    // "12abc" gives 12. The limits are applied before the cast, so a long too big for an int is
    // never cut down to a wrong level.
    if (end == text.c_str() || n < PlayerInfo::kMinLevel) return PlayerInfo::kMinLevel;
    if (n > PlayerInfo::kMaxLevel) return PlayerInfo::kMaxLevel;
    return int(n);
}

std::string number(int n) { return std::to_string(n); }

}  // namespace

bool HomeScreen::init() {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    challenges->parseNotifications();
    // The records must be loaded before updateOpponents, which walks them, and before the layout's
    // scaling, which tests them for the challenge icon.
    challenges->loadXMLintoDictionary(challenges->recordsPath);
    updateOpponents();
    // firstVisitOfLaunch sets this stored value to 1, so later hubs skip the work; it has to be 0
    // again at the next launch for the work to repeat.
    if (engine::Settings::shared().intOf("HomeScr_sess", 0) == 0) firstVisitOfLaunch();
    if (!engine::Layer::init()) return false;
    // Coming back to the hub ends challenge mode, whichever screen the player came from.
    ChallengeEngine::isChallengeMode = false;
    scheduleUpdate();
    setBackKeyEnabled(true);
    if (!Ostrel::fbid.empty() && !Ostrel::qorid.empty()) Ostrel::logCounter("user_info", Ostrel::qorid, Ostrel::fbid);
    return true;
}

void HomeScreen::updateOpponents() {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    PlayerProfile* profile = PlayerProfile::getInstance();
    const int n = int(challenges->records.size());
    for (int i = 0; i < n; ++i) {
        const std::string picture = challenges->getValueInGCM(i, push::FbImageUrl);
        const std::string name = challenges->getValueInGCM(i, push::SenderName);
        const int level = pushedPlayerLevel(challenges->getValueInGCM(i, "playerlevel"));
        profile->updateOpponentLevel(PlayerProfile::opponentIdOfRecord(i), level, picture, name);
    }
    // Saved once after the loop, not per record, then read back so that memory holds what was
    // stored. This happens with no records too.
    profile->saveTheOppMap();
    profile->loadTheOppMap();
}

void HomeScreen::firstVisitOfLaunch() {
    engine::Settings& settings = engine::Settings::shared();
    // Marked and flushed before the rest, so the work is not started twice even if the app stops
    // partway.
    settings.setInt("HomeScr_sess", 1);
    settings.flush();
    LeanPlumVariable::logOnLeanPlum("Home_Screen_Gen");
    if (!Ostrel::isLoggedInGoogle()) Ostrel::doGooglePlusLogin();

    // Counts launches from 0: a missing value reads as -1 and stores 0, a stored 4 becomes 5, and
    // INT_MAX stays as it is because adding 1 would overflow.
    const int previous = settings.intOf("sessID", -1);
    int launch = 0;
    if (previous == -1) {
        settings.setInt("sessID", 0);
        LeanPlumVariable::logOnLeanPlum("HomeScreen");
    } else {
        launch = previous < INT_MAX ? previous + 1 : previous;  // a stored count stops at the top
        settings.setInt("sessID", launch);
    }
    settings.flush();

    char label[256];
    // With the id "7" on launch 5 the label is "7 | 5 | 1". An id too long for the buffer is cut
    // at 255 characters, still terminated.
    std::snprintf(label, sizeof label, "%s | %d | %d", Ostrel::qorid.c_str(), launch, 1);
    if (!Ostrel::qorid.empty()) {
        Ostrel::setUserData("AppVersion", kAppVersion);
        // The item is counted as an int, because the enum has to be cast back for the lookups;
        // items 1 to 12 send one counter apiece.
        for (int item = Inventory::Items(1); item <= 12; ++item) {
            const auto it = Inventory::Items(item);
            Ostrel::logCounter("user_wallet", Ostrel::qorid, label, number(item), number(Inventory::getItemCount(it)),
                               Inventory::getItemState(it) == Inventory::STATE_LOCKED ? "LOCKED" : "UNLOCKED");
        }
    }
    const int matchId = GameSharedData::getSharedInstance()->matchId;
    const int area = LevelFileStarter::getInstance()->getAreaNumberBasedOnCurrentLevel();
    const int progress = LevelFileStarter::getInstance()->storedLevel("CurrentProgress", 1);
    const int stars = ConditionManager::getInstance()->getTotalStarsUnlockedTillLevel(progress);
    // This counter sends `previous`, the count before this launch, so a first launch reports -1
    // beside a label that says 0.
    if (!Ostrel::qorid.empty())
        Ostrel::logCounter("user_gameplay", Ostrel::qorid, label, number(previous), number(matchId), number(area),
                           number(progress), number(stars));
}

void HomeScreen::update(float) { allTheThingsRelatedToLifeTimer(); }

void HomeScreen::allTheThingsRelatedToLifeTimer() {
    struct tm local {};
    engine::Clock& clock = engine::Clock::shared();
    // If the local time cannot be read the frame is skipped: both labels keep their text and the
    // timer's fields stay as they were.
    if (!clock.localTime(clock.wallTime(), &local)) return;
    const LifeTimerShown shown = lifeTimerPass(lifeTimer, local.tm_min, local.tm_sec, maxLifes, LivesSide::fromJava());
    // The lives label changes only on passes that read the lives; the timer text is written on
    // every pass.
    if (shown.livesRead && lifeCount) lifeCount->setText(shown.livesText);
    if (timerText) timerText->setText(shown.timerText);
}
