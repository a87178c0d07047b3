/*
 * Bridges the game and the Java activity in both directions. Outgoing wrappers pass a method name,
 * a signature and arguments to call(). Answers come back later through the on... handlers, which
 * keep the raw text in static members, parse some of it into ids or friend lists, and post a
 * notification where screens wait for one. Observers take their data from the statics, so a
 * handler must store what they read before it posts. Parsing goes through fillGameData(), and the
 * friendjson helpers judge the document that results.
 */
#include "platform/Ostrel.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "platform/FriendJson.h"
#include "platform/JavaJson.h"
#include "platform/LeanPlumVariable.h"
#include "platform/NotificationNames.h"

using engine::JavaArg;
using engine::JavaResult;
using engine::Jni;

// The Json members and the other answer texts are kept as received, while qorid and fbid are taken
// from the "nid" member of a parsed answer. All are empty until the matching handler runs.
std::string Ostrel::qorUserJson;
std::string Ostrel::qorid;
std::string Ostrel::fbUserJson;
std::string Ostrel::fbid;
std::string Ostrel::gpUserJson;
std::string Ostrel::newMessgae;
std::string Ostrel::externalPath;
std::string Ostrel::pickerAllFbFriendsJson;
std::string Ostrel::inAppFbFriendsJson;
std::string Ostrel::allFbFriendsJson;
std::string Ostrel::inAppGpFriendsJson;
std::string Ostrel::allGpFriendsJson;
std::string Ostrel::errorResponseJson;
std::string Ostrel::userDataResponse;
std::string Ostrel::canonicalIds;
// Parsed records, filled by the friend and request handlers below. Refilling a list can move its
// elements, so references into one should not be held across an answer.
std::vector<friendInAppPerson> Ostrel::inAppFbFriends;
std::vector<friendInvitePerson> Ostrel::inviteFbFriends;
std::vector<friendInAppPerson> Ostrel::inAppGpFriends;
std::vector<friendInAppPerson> Ostrel::allGpFriends;
std::vector<giftReceivedUser> Ostrel::m_fbGiftUser;
std::vector<giftReceivedUser> Ostrel::m_fbTicketUser;
std::vector<friendInvitePerson> Ostrel::m_selectedFromFriendPicker;

namespace {

constexpr const char* kCls = LeanPlumVariable::kActivityClass;
// Signatures for one and for two string arguments with no result. A method that returns something
// needs its own signature even if the result is ignored, since JNI matches the return type too.
constexpr const char* kS = "(Ljava/lang/String;)V";
constexpr const char* kSS = "(Ljava/lang/String;Ljava/lang/String;)V";

JavaResult call(const char* name, const char* sig, std::vector<JavaArg> args = {}) {
    return Jni::callStatic(kCls, name, sig, std::move(args));
}

// For Java methods without arguments that return a boolean; the "Z" in the signature stands for
// that type.
bool query(const char* name) { return call(name, "()Z").asBool(); }

void post(const char* name) { engine::Notifications::shared().post(name); }

// What a log may say about an answer: its status and how many records it carried, never the
// text itself (it holds tokens and the player's friends).
std::string summary(const std::string& status, size_t records) {
    // An answer without a status and without records reads "status (none), 0 records".
    return "status " + (status.empty() ? std::string("(none)") : status) + ", " + std::to_string(records) + " records";
}

std::string sizeOnly(const std::string& text) { return std::to_string(text.size()) + " bytes"; }

// Appends the records of a list answer to `list`; the status goes to `status`.
template <class Record, class Reader>
void appendFriends(const std::string& text, const char* what, bool logFor, bool logCompare, std::vector<Record>& list,
                   std::string& status, Reader read) {
    rapidjson::Document doc;
    // The result is not tested here: a new document whose text failed to parse stays null, and the
    // checks below decide on that.
    Ostrel::fillGameData(doc, text);
    // Taken before the success check, so the caller can log the status of a failed answer as well.
    status = friendjson::statusOf(doc);
    if (!friendjson::isSuccess(doc)) return;
    if (logCompare) Ostrel::Log("the response code compare:", status);
    const rapidjson::Value* data = friendjson::dataArray(doc, what);
    if (!data) return;
    // The list is not cleared here; whether it starts empty is up to the caller.
    for (const rapidjson::Value& element : data->GetArray()) {
        // Each Log() is a call into Java, so this flag costs one such call per element, including
        // elements the reader then rejects.
        if (logFor) Ostrel::Log("the for code :", status);
        // A new record for each element, so no field carries over from the one before.
        Record r;
        if (read(element, r)) list.push_back(std::move(r));
    }
}

void appendInAppFriends(const std::string& text, const char* what, friendjson::Source source, bool logFor,
                        bool logCompare, std::vector<friendInAppPerson>& list, std::string& status) {
    // The lambda adapts the three-argument reader to the two-argument form appendFriends()
    // expects, with the source fixed by value.
    appendFriends(text, what, logFor, logCompare, list, status,
                  [source](const rapidjson::Value& e, friendInAppPerson& r) {
                      return friendjson::readInAppFriend(e, source, r);
                  });
}

}  // namespace

// ---- queries ----

bool Ostrel::isLoggedInFB() { return query("isLoggedInFB"); }
// Java is asked on every call and nothing is cached; the leaderboard and achievement wrappers
// below rely on this as their gate.
bool Ostrel::isLoggedInGoogle() { return query("isLoggedInGoogle"); }
bool Ostrel::isNetworkConnected() { return query("isNetworkConnected"); }
bool Ostrel::isChallangeModeOn() { return query("isChallangeModeOn"); }

// ---- logins ----

void Ostrel::doFacebookLogin() { call("doFacebookLogin", "()V"); }
void Ostrel::doGooglePlusLogin() { call("doGooglePlusLogin", "()V"); }

void Ostrel::doQorLogin() {
    // The log line says that the Java method was called, not that the login succeeded.
    if (call("doQorLogin", "()V").called) engine::log("CALLING DO QOR LOGIN");
}

// ---- friends and Facebook requests ----

void Ostrel::getAllFbFriends() { call("getAllFbFriends", "()V"); }
void Ostrel::getInAppFbFriends() { call("getInAppFbFriends", "()V"); }
// The result tells whether the Java method could be called. It says nothing about the picker's
// outcome, as the method itself returns nothing.
bool Ostrel::invitableFacebookFriendPicker() { return call("invitableFacebookFriendPicker", "()V").called; }
// The Java method has a different name from this wrapper, so a rename or search must cover both.
void Ostrel::getFbRequestData() { call("checkForFbGifts", "()V"); }

void Ostrel::sendFbRequest(const std::vector<std::string>& fbIds, const std::string& requestJson) {
    // The Java side splits the ids at ",": an id holding one would reach other people.
    std::vector<std::string> ids;
    for (const std::string& id : fbIds) {
        if (id.find(',') == std::string::npos)
            ids.push_back(id);
        else
            engine::log("sendFbRequest: an id holding \",\" is dropped");
    }
    // With the ids "12", "3,4" and "56", Java receives "12,56".
    call("sendFbRequest", kSS, {VectorToString(ids), requestJson});
}

void Ostrel::clearFbData(const std::vector<std::string>& requestIds) {
    // Sent as an object, for example {"ids":["a","b"]}, so a comma inside an id does no harm here.
    call("clearFbData", kS, {vectorToJson("ids", requestIds)});
}

// ---- push messages and challenges ----

std::string Ostrel::getAllNotifications() { return call("getAllNotifications", "()Ljava/lang/String;").asText(); }

void Ostrel::sendGcmWithFbIds(const std::string& fbIdsJson, const std::string& messageJson) {
    call("sendGcmWithFbIds", kSS, {fbIdsJson, messageJson});
}

void Ostrel::processBotsChallange(const std::string& t0, const std::string& t1, const std::string& t2,
                                  const std::string& t3, const std::string& t4, const std::string& t5,
                                  const std::string& t6, const std::string& t7, const std::string& t8,
                                  const std::string& t9, const std::string& t10, const std::string& t11,
                                  const std::string& t12, const std::string& t13, const std::string& t14,
                                  const std::string& t15, bool isBot, bool botWins) {
    std::string sig = "(";
    // The number of string entries must equal the number of text arguments in the list below, here
    // 16, followed by two booleans. Adding a parameter means changing the loop, the list and the
    // Java method together.
    for (int i = 0; i < 16; ++i) sig += "Ljava/lang/String;";
    sig += "ZZ)V";
    call("processBotsChallange", sig.c_str(),
         {t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, isBot, botWins});
}

// ---- platform game service ----

void Ostrel::displayAllLeaderboards() {
    // Without a Google login the request ends here silently, with no message and no login attempt.
    // The other wrappers in this group behave the same way.
    if (isLoggedInGoogle()) call("displayAllLeaderboards", "()V");
}

void Ostrel::displayAchievements() {
    if (isLoggedInGoogle()) call("displayAchievements", "()V");
}

void Ostrel::updateLeaderboardScore(const std::string& leaderboardId, const std::string& score) {
    // A score given while logged out is dropped; nothing here keeps it for a later login.
    if (isLoggedInGoogle()) call("updateLeaderboardScore", kSS, {leaderboardId, score});
}

void Ostrel::unlockAchievement(const std::string& googleId) {
    if (isLoggedInGoogle()) call("unlockAchievement", kS, {googleId});
}

void Ostrel::displayLeaderboard(const std::string& leaderboardId) {
    if (isLoggedInGoogle()) call("displayLeaderboard", kS, {leaderboardId});
}

// ---- sharing, analytics, log and screen ----

void Ostrel::sharePhotoOnFB(const std::string& path) {
    // Gated on the Facebook login, unlike the Google checks above.
    if (isLoggedInFB()) call("sharePhotoOnFB", kS, {path});
}

void Ostrel::logCounter(const std::string& kind, const std::string& qorId, const std::string& d1, const std::string& d2,
                        const std::string& d3, const std::string& d4, const std::string& d5, const std::string& d6,
                        const std::string& d7, const std::string& d8) {
    std::string sig = "(";
    // Ten strings: kind, qorId and the eight that follow. The count must agree with the argument
    // list below.
    for (int i = 0; i < 10; ++i) sig += "Ljava/lang/String;";
    sig += ")V";
    call("logCounter", sig.c_str(), {kind, qorId, d1, d2, d3, d4, d5, d6, d7, d8});
}

// Writes through Java rather than engine::log, so every use crosses the bridge, including those in
// the answer handlers.
void Ostrel::Log(const std::string& tag, const std::string& message) { call("Log", kSS, {tag, message}); }

// Goes through callActivity instead of call(), because showToastMsg is reached on the activity and
// not as a static method. The free function showToastMsg() ends at the same Java method.
void Ostrel::showToastWithMsg(const std::string& message) { Jni::callActivity(kCls, "showToastMsg", kS, {message}); }

void Ostrel::showLoading(const std::string& text) { call("showLoading", kS, {text}); }
void Ostrel::removeLoading() { call("removeLoading", "()V"); }
void Ostrel::openURL(const std::string& url) { call("openURL", kS, {url}); }
void Ostrel::openWifiSettings() { call("openWifiSettings", "()V"); }

void Ostrel::setUserData(const std::string& key, const std::string& value) { call("setUserData", kSS, {key, value}); }

// ---- wrappers without callers ----

std::string Ostrel::getCurrentNotification() {
    engine::log("INSIDE GET CURRENT NOTIFY");
    engine::log("CALLING GET NOTIFY METHOD");
    std::string text = call("getCurrentNotification", "()Ljava/lang/String;").asText();
    engine::log("AFTER CALLING NOTIFY METHOD");
    return text;
}

void Ostrel::initTTR(const std::string& a, const std::string& b) { call("initTTR", kSS, {a, b}); }
void Ostrel::setEngagement(const std::string& text) { call("setEngagement", kS, {text}); }
void Ostrel::openTTRPage() { call("openTTRPage", "()V"); }
// The Java side knows this method as doGPSignOut.
void Ostrel::doGooglePlusSignOut() { call("doGPSignOut", "()V"); }
// The Java method returns a boolean, which the signature has to state although the answer is
// dropped.
void Ostrel::cancelNotification() { call("cancelNotification", "()Z"); }
void Ostrel::getAllGoogleFriends() { call("getAllGoogleFriends", "()V"); }
void Ostrel::getInAppGoogleFriends() { call("getInAppGoogleFriends", "()V"); }
void Ostrel::sendGCM(const std::string& a, const std::string& b) { call("sendGCM", kSS, {a, b}); }
void Ostrel::getQorIdsForFbIds(const std::string& fbIds) { call("getQorIdsForFbIds", kS, {fbIds}); }

void Ostrel::clearUserFromList(const std::string& a, const std::string& b) { call("clearUserFromList", kSS, {a, b}); }

void Ostrel::sendGiftRequestFb(const std::string& text) { call("sendGiftRequestFb", kS, {text}); }
void Ostrel::shareIntent(const std::string& text) { call("shareIntent", kS, {text}); }

void Ostrel::sharePhotoIntent(const std::string& a, const std::string& b) { call("sharePhotoIntent", kSS, {a, b}); }

void Ostrel::openFacebookPage(const std::string& page) { call("openFacebookPage", kS, {page}); }
void Ostrel::setUserDataBulk(const std::string& json) { call("setUserDataBulk", kS, {json}); }

std::string Ostrel::getUserDataLocal(const std::string& key, const std::string& fallback) {
    // A null Java answer reads as empty text, so an empty answer also falls back.
    const JavaResult r =
        call("getUserDataLocal", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", {key, fallback});
    // The fallback is used twice: Java receives it as its own default, and it is returned here
    // when no call was made or the text is empty. With fallback "0", a stored empty text therefore
    // reads as "0".
    return r.called && !r.asText().empty() ? r.asText() : fallback;
}

void Ostrel::getUserDataAsync(const std::string& key) { call("getUserDataAsync", kS, {key}); }
void Ostrel::setNotifications(bool on) { call("setNotifications", "(Z)V", {on}); }
bool Ostrel::getNotifications() { return query("getNotifications"); }

// ---- text helpers ----

std::string Ostrel::VectorToString(const std::vector<std::string>& texts) {
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i) {
        // The comma goes before every text but the first, so "a" and "b" give "a,b", one text has
        // no comma, and an empty list gives empty text. Nothing is escaped: a text that holds a
        // comma cannot be told from two texts, which is why sendFbRequest() filters its ids first.
        if (i) out += ',';
        out += texts[i];
    }
    return out;
}

std::string Ostrel::vectorToJson(const std::string& key, const std::vector<std::string>& texts) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    // Lengths are passed explicitly so that a zero byte inside a text does not cut it short. The
    // writer escapes quotes and control characters, and an empty list gives an empty array.
    writer.Key(key.c_str(), rapidjson::SizeType(key.size()));
    writer.StartArray();
    for (const std::string& t : texts) writer.String(t.c_str(), rapidjson::SizeType(t.size()));
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string Ostrel::findAndReplace(std::string& text, const std::string& search, const std::string& replacement) {
    // std::string::find reports an empty search text at position 0, which would put the
    // replacement in front of the text; it is treated as not found instead.
    const size_t at = search.empty() ? std::string::npos : text.find(search);
    // Replaces the first match only and changes the caller's text, which is also returned as a
    // copy: "a-b-c" with "-" replaced by "+" becomes "a+b-c".
    if (at != std::string::npos) text.replace(at, search.size(), replacement);
    return text;
}

std::string Ostrel::checkAndGetString(const rapidjson::Value& object, const char* name) {
    // Must come before FindMember, which rapidjson allows only on an object. The blank answer is
    // one space, not empty text, so a caller cannot detect it with empty().
    if (!object.IsObject()) return " ";
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || it->value.IsNull()) return " ";
    if (!it->value.IsString()) {
        engine::log("JSON: member \"%s\" is not a string; read as blank", name);
        return " ";
    }
    // A member that is present but empty comes back as empty text, distinct from the single space
    // for a missing or null one.
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

bool Ostrel::fillGameData(rapidjson::Document& doc, const std::string& text) {
    std::string error;
    // On failure the reason is logged here, so callers need no message of their own. Those that go
    // on without testing the result depend on having passed a new document, which is then still
    // null.
    if (parseJavaJson(text, doc, error)) return true;
    engine::log("Error Parsing: %s", error.c_str());
    return false;
}

// ---- what the exports hand over ----

void Ostrel::onLifesUpdated() { post(notification::LifeUpdated); }

void Ostrel::onErrorResponse(const std::string& text) {
    // Stored before the post, so an observer that reads errorResponseJson sees this answer and not
    // the previous one.
    errorResponseJson = text;
    post(notification::ErrorResponse);
}

void Ostrel::onNewGcm(const std::string& text) {
    newMessgae = text;
    post(notification::NewMessage);
}

// Only stored: no notification is posted, so readers must fetch the path when they need it.
void Ostrel::onExternalPath(const std::string& text) { externalPath = text; }

void Ostrel::onFBPickerInvitableFriendData(const std::string& text) {
    pickerAllFbFriendsJson = text;
    // Posted before the parsing below, which serves the log line alone; observers work from the
    // stored raw text.
    post(notification::FbPickerAllFriends);
    rapidjson::Document doc;
    fillGameData(doc, text);
    const rapidjson::Value* data = friendjson::dataArray(doc, "setFBPickerInvitableFriendData");
    // A missing array counts as 0 records, which also guards against the null pointer.
    Log("Ostrel", "facebookData : " + summary(friendjson::statusOf(doc), data ? data->Size() : 0));
}

void Ostrel::onGameUserData(const std::string& text) {
    userDataResponse = text;
    Log("OstrelGameUserData", "getGameUserData : " + sizeOnly(text));
    post(notification::GameUserData);
}

void Ostrel::onGPlusUserData(const std::string& text) {
    gpUserJson = text;
    rapidjson::Document doc;
    fillGameData(doc, text);
    // The count is a fixed 0, because this answer is about one user and carries no list.
    Log("Ostrel", "setGPlusUserData : " + summary(friendjson::statusOf(doc), 0));
    post(notification::GplusUserData);
}

void Ostrel::onCanonicalIds(const std::string& text) {
    engine::log("RESPONSE CALLBACK RECIEVED");
    canonicalIds = text;
    Log("Ostrel", "Response : " + sizeOnly(text));
    post(notification::CanonicalIds);
}

void Ostrel::onFbUserData(const std::string& text) {
    fbUserJson = text;
    engine::Settings& settings = engine::Settings::shared();
    settings.setBool("isFbLoggedin", true);
    rapidjson::Document doc;
    fillGameData(doc, text);
    // Without a data object the earlier fbid stays, both in memory and in the settings.
    if (const rapidjson::Value* data = friendjson::dataObject(doc, "setFbUserData")) {
        fbid = checkAndGetString(*data, "nid");
        settings.setText("fbid", fbid);
    }
    // Flushed before the post, so the settings are handed over for storage before any observer
    // reacts.
    settings.flush();
    post(notification::FbUserData);
    Log("Ostrel", "facebookData : " + summary(friendjson::statusOf(doc), 0));
    Log("Ostrel", "facebookData :" + fbid);
}

void Ostrel::onQorUserData(const std::string& text) {
    qorUserJson = text;
    rapidjson::Document doc;
    fillGameData(doc, text);
    const rapidjson::Value* data = friendjson::dataObject(doc, "setQorUserData");
    // The raw text has been replaced by now, but qorid, the stored setting and the notification
    // are left alone.
    if (!data) return;  // the waiting screen is told only of a successful login
    qorid = checkAndGetString(*data, "nid");
    engine::Settings::shared().setText("qorid", qorid);
    engine::Settings::shared().flush();
    post(notification::QorUserData);
}

void Ostrel::onFbRequestData(const std::string& text) {
    // Both lists are emptied before parsing, so an answer that cannot be read leaves them empty
    // instead of showing old requests again.
    m_fbGiftUser.clear();
    m_fbTicketUser.clear();
    rapidjson::Document doc;
    fillGameData(doc, text);
    if (const rapidjson::Value* data = friendjson::dataArray(doc, "setFbRequestData")) {
        for (const rapidjson::Value& element : data->GetArray()) {
            giftReceivedUser user;
            bool isGift = false;
            // A request that cannot be read is skipped and the rest are still taken. For the
            // others, isGift picks the list.
            if (!friendjson::readRequest(element, user, isGift)) continue;
            (isGift ? m_fbGiftUser : m_fbTicketUser).push_back(std::move(user));
        }
    }
    // Posted even when there was no usable data, so observers must cope with two empty lists.
    post(notification::FbRequestData);
}

void Ostrel::onFBInAppFriendData(const std::string& text) {
    inAppFbFriendsJson = text;
    // Cleared first, so the list holds this answer's friends only, and none after a failed one.
    inAppFbFriends.clear();
    std::string status;
    appendInAppFriends(text, "setFBInAppFriendData", friendjson::Source::FbInApp, true, false, inAppFbFriends, status);
    Log("Ostrel", "setFbInAppFriends : " + summary(status, inAppFbFriends.size()));
    post(notification::FbInAppFriends);
}

void Ostrel::onFBAllFriendData(const std::string& text) {
    allFbFriendsJson = text;
    inviteFbFriends.clear();
    std::string status;
    // readInvitee is passed directly, since it already takes an element and a record and needs no
    // source.
    appendFriends(text, "setFBAllFriendData", false, true, inviteFbFriends, status, friendjson::readInvitee);
    post(notification::FbAllFriends);
}

void Ostrel::onGPlusInAppFriendData(const std::string& text) {
    inAppGpFriendsJson = text;
    std::string status;
    // The two flags choose the logging: in-app lists log a line per element, while the all-friends
    // lists log one line per successful answer.
    appendInAppFriends(text, "setGPlusInAppFriendData", friendjson::Source::GpInApp, true, false, inAppGpFriends,
                       status);
    // The number logged is the size of the whole list after the append.
    Log("Ostrel", "setGpInAppfriendsData : " + summary(status, inAppGpFriends.size()));
    post(notification::GplusInAppFriends);
}

void Ostrel::onGPlusAllFriendData(const std::string& text) {
    allGpFriendsJson = text;
    std::string status;
    // GpAll tells the shared reader which kind of answer the elements come from; the records have
    // the same type as the in-app ones.
    appendInAppFriends(text, "setGPlusAllFriendData", friendjson::Source::GpAll, false, true, allGpFriends, status);
    Log("Ostrel", "setGPlusAllFriendData : " + summary(status, allGpFriends.size()));
    post(notification::GplusAllFriends);
}
