#pragma once
// The game's bridge to the Java activity for social logins, friend lists and Facebook requests,
// push messages, the platform game service, sharing, analytics counters, toasts, the loading
// overlay and links. Most calls only start something: the answer comes back through a JNI export,
// which hands its text to one of the on...() receivers below; the receiver keeps the text (or what
// it parses from it) in a static member and posts a notification named after the topic.
//
// Every call looks its Java method up by name and signature; when the lookup fails no call is made
// and the operation answers its fallback (false, empty text). Login answers and friend lists are
// never written whole to a log, and tokens never reach one.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "platform/friendInAppPerson.h"
#include "platform/friendInvitePerson.h"
#include "platform/giftReceivedUser.h"

class Ostrel {
public:
    // ---- what the exports keep (all empty at start) ----
    static std::string qorUserJson;
    static std::string qorid;
    static std::string fbUserJson;
    static std::string fbid;
    static std::string gpUserJson;
    static std::string newMessgae;
    static std::string externalPath;
    static std::string pickerAllFbFriendsJson;
    static std::string inAppFbFriendsJson;
    static std::string allFbFriendsJson;
    static std::string inAppGpFriendsJson;
    static std::string allGpFriendsJson;
    static std::string errorResponseJson;
    static std::string userDataResponse;
    static std::string canonicalIds;
    static std::vector<friendInAppPerson> inAppFbFriends;
    static std::vector<friendInvitePerson> inviteFbFriends;
    static std::vector<friendInAppPerson> inAppGpFriends;
    static std::vector<friendInAppPerson> allGpFriends;
    static std::vector<giftReceivedUser> m_fbGiftUser;
    static std::vector<giftReceivedUser> m_fbTicketUser;
    static std::vector<friendInvitePerson> m_selectedFromFriendPicker;

    // ---- queries (false when the Java method is missing) ----
    static bool isLoggedInFB();
    static bool isLoggedInGoogle();
    static bool isNetworkConnected();
    static bool isChallangeModeOn();

    // ---- logins; answered through the exports ----
    static void doFacebookLogin();
    static void doGooglePlusLogin();
    static void doQorLogin();

    // ---- friends and Facebook requests ----
    static void getAllFbFriends();
    static void getInAppFbFriends();
    // False when the Java side has no picker to open (no answer will come).
    static bool invitableFacebookFriendPicker();
    static void getFbRequestData();
    // The ids joined with ","; an id that itself holds "," is dropped with a log line.
    static void sendFbRequest(const std::vector<std::string>& fbIds, const std::string& requestJson);
    static void clearFbData(const std::vector<std::string>& requestIds);

    // ---- push messages and challenges ----
    static std::string getAllNotifications();
    static void sendGcmWithFbIds(const std::string& fbIdsJson, const std::string& messageJson);
    static void processBotsChallange(const std::string& t0, const std::string& t1, const std::string& t2,
                                     const std::string& t3, const std::string& t4, const std::string& t5,
                                     const std::string& t6, const std::string& t7, const std::string& t8,
                                     const std::string& t9, const std::string& t10, const std::string& t11,
                                     const std::string& t12, const std::string& t13, const std::string& t14,
                                     const std::string& t15, bool isBot, bool botWins);

    // ---- platform game service (nothing happens unless logged in to it) ----
    static void displayAllLeaderboards();
    static void displayAchievements();
    static void updateLeaderboardScore(const std::string& leaderboardId, const std::string& score);
    static void unlockAchievement(const std::string& googleId);
    static void displayLeaderboard(const std::string& leaderboardId);

    // ---- sharing, analytics, log and screen ----
    static void sharePhotoOnFB(const std::string& path);
    // One analytics counter: kind, the player's Qor id, then up to eight details.
    static void logCounter(const std::string& kind, const std::string& qorId, const std::string& d1 = {},
                           const std::string& d2 = {}, const std::string& d3 = {}, const std::string& d4 = {},
                           const std::string& d5 = {}, const std::string& d6 = {}, const std::string& d7 = {},
                           const std::string& d8 = {});
    static void Log(const std::string& tag, const std::string& message);
    static void showToastWithMsg(const std::string& message);
    static void showLoading(const std::string& text);
    static void removeLoading();
    static void openURL(const std::string& url);
    static void openWifiSettings();
    static void setUserData(const std::string& key, const std::string& value);

    // ---- wrappers that nothing in the game calls yet ----
    static std::string getCurrentNotification();
    static void initTTR(const std::string& a, const std::string& b);
    static void setEngagement(const std::string& text);
    static void openTTRPage();
    static void doGooglePlusSignOut();
    static void cancelNotification();
    static void getAllGoogleFriends();
    static void getInAppGoogleFriends();
    static void sendGCM(const std::string& a, const std::string& b);
    static void getQorIdsForFbIds(const std::string& fbIds);
    static void clearUserFromList(const std::string& a, const std::string& b);
    static void sendGiftRequestFb(const std::string& text);
    static void shareIntent(const std::string& text);
    static void sharePhotoIntent(const std::string& a, const std::string& b);
    static void openFacebookPage(const std::string& page);
    static void setUserDataBulk(const std::string& json);
    static std::string getUserDataLocal(const std::string& key, const std::string& fallback);
    static void getUserDataAsync(const std::string& key);
    static void setNotifications(bool on);
    static bool getNotifications();

    // ---- text helpers ----
    // The texts joined by "," (no blanks).
    static std::string VectorToString(const std::vector<std::string>& texts);
    // {"key":["a","b"]} written by a JSON writer, so quotes and controls in the ids are escaped.
    static std::string vectorToJson(const std::string& key, const std::vector<std::string>& texts);
    // Replaces the first occurrence of `search` in `text` (in place) and returns the result.
    static std::string findAndReplace(std::string& text, const std::string& search, const std::string& replacement);
    // The string member `name` of a JSON object; " " when missing, null or not a string.
    static std::string checkAndGetString(const rapidjson::Value& object, const char* name);
    // Parses through parseJavaJson (size cap, no recursion); logs "Error Parsing: ..." and
    // answers false on an error.
    static bool fillGameData(rapidjson::Document& doc, const std::string& text);

    // ---- what the exports hand over (the exports only convert their Java string) ----
    static void onLifesUpdated();
    static void onErrorResponse(const std::string& text);
    static void onNewGcm(const std::string& text);
    static void onExternalPath(const std::string& text);
    static void onFBPickerInvitableFriendData(const std::string& text);
    static void onGameUserData(const std::string& text);
    static void onGPlusUserData(const std::string& text);
    static void onCanonicalIds(const std::string& text);
    static void onFbUserData(const std::string& text);
    static void onQorUserData(const std::string& text);
    static void onFbRequestData(const std::string& text);
    static void onFBInAppFriendData(const std::string& text);
    static void onFBAllFriendData(const std::string& text);
    static void onGPlusInAppFriendData(const std::string& text);
    static void onGPlusAllFriendData(const std::string& text);

    Ostrel() = delete;
};
