#pragma once
// Every call of the game into the Java activity: the bridge operation, the Java method it must
// reach (exact name, JNI signature, static or on the activity object) and the arguments that must
// arrive. Walked once against the in-process Java side and once in the real Java VM.
#include <functional>
#include <string>
#include <vector>

#include "engine/Jni.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"

namespace bridge_test {

struct BridgeCall {
    const char* what;
    std::function<void()> invoke;
    const char* name;
    std::string sig;
    bool instance;
    std::vector<engine::JavaArg> args;
    // A login query that must answer true first, or null.
    const char* guard = nullptr;
};

inline std::string strings(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "Ljava/lang/String;";
    return s;
}

inline const std::vector<BridgeCall>& bridgeCalls() {
    using S = std::string;
    const S s1 = "(Ljava/lang/String;)V", s2 = "(Ljava/lang/String;Ljava/lang/String;)V";
    const char* G = "isLoggedInGoogle";
    static const std::vector<BridgeCall> table = {
        // lives, timers, events and purchases
        {"getLifes", [] { LeanPlumVariable::getLifes(); }, "getLifesCount", "()I", false, {}},
        {"numberOfMinsForNextLife",
         [] { LeanPlumVariable::numberOfMinsForNextLife(); },
         "getTimeInterval",
         "()I",
         false,
         {}},
        {"consumeLife", [] { LeanPlumVariable::consumeLife(); }, "consumeLife", "()V", false, {}},
        {"addLifes", [] { LeanPlumVariable::addLifes(4); }, "addLifes", "(I)V", true, {int32_t(4)}},
        {"setLifes", [] { LeanPlumVariable::setLifes(7); }, "setLifes", "(I)V", true, {int32_t(7)}},
        {"logOnLeanPlum", [] { LeanPlumVariable::logOnLeanPlum("level_won"); }, "logEvent", s1, true, {S("level_won")}},
        {"logOnLeanPlum(number)",
         [] { LeanPlumVariable::logOnLeanPlum("stars", 2.5); },
         "logEventWithSingleParameter",
         "(Ljava/lang/String;D)V",
         false,
         {S("stars"), 2.5}},
        {"logOnLeanPlumWithParams",
         [] { LeanPlumVariable::logOnLeanPlumWithParams("e", "p", 1.5); },
         "logEventWithParameters",
         "(Ljava/lang/String;Ljava/lang/String;D)V",
         true,
         {S("e"), S("p"), 1.5}},
        {"setNotificationSwitch",
         [] { LeanPlumVariable::setNotificationSwitch(1); },
         "setNotificationSwitch",
         "(I)V",
         false,
         {int32_t(1)}},
        {"getNotificationStatus",
         [] { LeanPlumVariable::getNotificationStatus(); },
         "getNotificationStatus",
         "()I",
         false,
         {}},
        {"isInstalledFromZelto",
         [] { LeanPlumVariable::isInstalledFromZelto(); },
         "isInstalledFromZelto",
         "()I",
         false,
         {}},
        {"isBonus", [] { LeanPlumVariable::isBonus(); }, "isBonusGifts", "()I", false, {}},
        {"getDayOfBonus", [] { LeanPlumVariable::getDayOfBonus(); }, "dayofBonus", "()I", false, {}},
        {"getHours", [] { LeanPlumVariable::getHours(); }, "getTimeIntervalForBonus", "()J", false, {}},
        {"resetDailyRewardTimer", [] { LeanPlumVariable::resetDailyRewardTimer(); }, "resetTimer", "()V", false, {}},
        {"getAdSourceJSON",
         [] { LeanPlumVariable::getAdSourceJSON(); },
         "getAdSourceJSON",
         "()Ljava/lang/String;",
         false,
         {}},
        {"showToastMsg", [] { showToastMsg("No Tickets..... "); }, "showToastMsg", s1, true, {S("No Tickets..... ")}},
        {"buyJni", [] { buyJni("SKU_MAN_004"); }, "buyJni", s1, true, {S("SKU_MAN_004")}},
        // queries and logins
        {"isLoggedInFB", [] { Ostrel::isLoggedInFB(); }, "isLoggedInFB", "()Z", false, {}},
        {"isLoggedInGoogle", [] { Ostrel::isLoggedInGoogle(); }, "isLoggedInGoogle", "()Z", false, {}},
        {"isNetworkConnected", [] { Ostrel::isNetworkConnected(); }, "isNetworkConnected", "()Z", false, {}},
        {"isChallangeModeOn", [] { Ostrel::isChallangeModeOn(); }, "isChallangeModeOn", "()Z", false, {}},
        {"doFacebookLogin", [] { Ostrel::doFacebookLogin(); }, "doFacebookLogin", "()V", false, {}},
        {"doGooglePlusLogin", [] { Ostrel::doGooglePlusLogin(); }, "doGooglePlusLogin", "()V", false, {}},
        {"doQorLogin", [] { Ostrel::doQorLogin(); }, "doQorLogin", "()V", false, {}},
        // friends and requests
        {"getAllFbFriends", [] { Ostrel::getAllFbFriends(); }, "getAllFbFriends", "()V", false, {}},
        {"getInAppFbFriends", [] { Ostrel::getInAppFbFriends(); }, "getInAppFbFriends", "()V", false, {}},
        {"invitableFacebookFriendPicker",
         [] { Ostrel::invitableFacebookFriendPicker(); },
         "invitableFacebookFriendPicker",
         "()V",
         false,
         {}},
        {"getFbRequestData", [] { Ostrel::getFbRequestData(); }, "checkForFbGifts", "()V", false, {}},
        {"sendFbRequest",
         [] {
             Ostrel::sendFbRequest({"100", "200"}, "{\"message\":\"Gift\"}");
         },
         "sendFbRequest",
         s2,
         false,
         {S("100,200"), S("{\"message\":\"Gift\"}")}},
        {"clearFbData",
         [] {
             Ostrel::clearFbData({"r1", "r2"});
         },
         "clearFbData",
         s1,
         false,
         {S("{\"ids\":[\"r1\",\"r2\"]}")}},
        // push messages and challenges
        {"getAllNotifications",
         [] { Ostrel::getAllNotifications(); },
         "getAllNotifications",
         "()Ljava/lang/String;",
         false,
         {}},
        {"sendGcmWithFbIds",
         [] { Ostrel::sendGcmWithFbIds("[\"100\"]", "{\"mapid\":\"3\"}"); },
         "sendGcmWithFbIds",
         s2,
         false,
         {S("[\"100\"]"), S("{\"mapid\":\"3\"}")}},
        {"processBotsChallange",
         [] {
             Ostrel::processBotsChallange("b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10", "b11",
                                          "b12", "b13", "b14", "b15", true, false);
         },
         "processBotsChallange",
         "(" + strings(16) + "ZZ)V",
         false,
         {S("b0"), S("b1"), S("b2"), S("b3"), S("b4"), S("b5"), S("b6"), S("b7"), S("b8"), S("b9"), S("b10"), S("b11"),
          S("b12"), S("b13"), S("b14"), S("b15"), true, false}},
        // platform game service
        {"displayAllLeaderboards",
         [] { Ostrel::displayAllLeaderboards(); },
         "displayAllLeaderboards",
         "()V",
         false,
         {},
         G},
        {"displayAchievements", [] { Ostrel::displayAchievements(); }, "displayAchievements", "()V", false, {}, G},
        {"updateLeaderboardScore",
         [] { Ostrel::updateLeaderboardScore("lb_1", "1"); },
         "updateLeaderboardScore",
         s2,
         false,
         {S("lb_1"), S("1")},
         G},
        {"unlockAchievement",
         [] { Ostrel::unlockAchievement("ach_fours"); },
         "unlockAchievement",
         s1,
         false,
         {S("ach_fours")},
         G},
        {"displayLeaderboard",
         [] { Ostrel::displayLeaderboard("lb_1"); },
         "displayLeaderboard",
         s1,
         false,
         {S("lb_1")},
         G},
        // sharing, analytics, log and screen
        {"sharePhotoOnFB",
         [] { Ostrel::sharePhotoOnFB("/shots/a.png"); },
         "sharePhotoOnFB",
         s1,
         false,
         {S("/shots/a.png")},
         "isLoggedInFB"},
        {"logCounter",
         [] { Ostrel::logCounter("game_level", "q1", "win", "3"); },
         "logCounter",
         "(" + strings(10) + ")V",
         false,
         {S("game_level"), S("q1"), S("win"), S("3"), S(), S(), S(), S(), S(), S()}},
        {"Log", [] { Ostrel::Log("tag", "message"); }, "Log", s2, false, {S("tag"), S("message")}},
        {"showToastWithMsg",
         [] { Ostrel::showToastWithMsg("No more matches possible"); },
         "showToastMsg",
         s1,
         true,
         {S("No more matches possible")}},
        {"showLoading", [] { Ostrel::showLoading("Loading...."); }, "showLoading", s1, false, {S("Loading....")}},
        {"removeLoading", [] { Ostrel::removeLoading(); }, "removeLoading", "()V", false, {}},
        {"openURL",
         [] { Ostrel::openURL("https://example.org/terms"); },
         "openURL",
         s1,
         false,
         {S("https://example.org/terms")}},
        {"openWifiSettings", [] { Ostrel::openWifiSettings(); }, "openWifiSettings", "()V", false, {}},
        {"setUserData",
         [] { Ostrel::setUserData("AppVersion", "1.6"); },
         "setUserData",
         s2,
         false,
         {S("AppVersion"), S("1.6")}},
        // wrappers without callers
        {"getCurrentNotification",
         [] { Ostrel::getCurrentNotification(); },
         "getCurrentNotification",
         "()Ljava/lang/String;",
         false,
         {}},
        {"initTTR", [] { Ostrel::initTTR("a", "b"); }, "initTTR", s2, false, {S("a"), S("b")}},
        {"setEngagement", [] { Ostrel::setEngagement("e"); }, "setEngagement", s1, false, {S("e")}},
        {"openTTRPage", [] { Ostrel::openTTRPage(); }, "openTTRPage", "()V", false, {}},
        {"doGooglePlusSignOut", [] { Ostrel::doGooglePlusSignOut(); }, "doGPSignOut", "()V", false, {}},
        {"cancelNotification", [] { Ostrel::cancelNotification(); }, "cancelNotification", "()Z", false, {}},
        {"getAllGoogleFriends", [] { Ostrel::getAllGoogleFriends(); }, "getAllGoogleFriends", "()V", false, {}},
        {"getInAppGoogleFriends", [] { Ostrel::getInAppGoogleFriends(); }, "getInAppGoogleFriends", "()V", false, {}},
        {"sendGCM", [] { Ostrel::sendGCM("a", "b"); }, "sendGCM", s2, false, {S("a"), S("b")}},
        {"getQorIdsForFbIds", [] { Ostrel::getQorIdsForFbIds("100"); }, "getQorIdsForFbIds", s1, false, {S("100")}},
        {"clearUserFromList",
         [] { Ostrel::clearUserFromList("a", "b"); },
         "clearUserFromList",
         s2,
         false,
         {S("a"), S("b")}},
        {"sendGiftRequestFb", [] { Ostrel::sendGiftRequestFb("g"); }, "sendGiftRequestFb", s1, false, {S("g")}},
        {"shareIntent", [] { Ostrel::shareIntent("t"); }, "shareIntent", s1, false, {S("t")}},
        {"sharePhotoIntent",
         [] { Ostrel::sharePhotoIntent("a", "b"); },
         "sharePhotoIntent",
         s2,
         false,
         {S("a"), S("b")}},
        {"openFacebookPage", [] { Ostrel::openFacebookPage("p"); }, "openFacebookPage", s1, false, {S("p")}},
        {"setUserDataBulk", [] { Ostrel::setUserDataBulk("{}"); }, "setUserDataBulk", s1, false, {S("{}")}},
        {"getUserDataLocal",
         [] { Ostrel::getUserDataLocal("k", "fallback"); },
         "getUserDataLocal",
         "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
         false,
         {S("k"), S("fallback")}},
        {"getUserDataAsync", [] { Ostrel::getUserDataAsync("k"); }, "getUserDataAsync", s1, false, {S("k")}},
        {"setNotifications", [] { Ostrel::setNotifications(true); }, "setNotifications", "(Z)V", false, {true}},
        {"getNotifications", [] { Ostrel::getNotifications(); }, "getNotifications", "()Z", false, {}},
    };
    return table;
}

// An answer of the kind the signature returns.
inline engine::JavaResult answerFor(const std::string& sig) {
    switch (sig[sig.find(')') + 1]) {
        case 'V': return engine::JavaResult::ofVoid();
        case 'I': return engine::JavaResult::ofInt(1);
        case 'Z': return engine::JavaResult::ofBool(true);
        case 'J': return engine::JavaResult::ofLong(1);
        default: return engine::JavaResult::ofText("answer");
    }
}

}  // namespace bridge_test
