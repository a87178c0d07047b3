/*
 * Turns parsed JSON answers into friend, invitee and request records. dataArray() and dataObject()
 * check the status and the type of "data", and the read functions then take single elements from
 * it. The pointers handed out lead into the document, so it must outlive them and stay unchanged
 * while they are used. Fields a request cannot do without go through directString(); the other
 * single texts go through Ostrel::checkAndGetString().
 */
#include "platform/FriendJson.h"

#include "engine/Log.h"
#include "platform/Ostrel.h"

namespace friendjson {
namespace {

const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    // This test has to come first, because RapidJSON asserts when FindMember() is called on a
    // value that is not an object.
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// A member that the record needs as a string, read as it is; false when missing or no string.
bool directString(const rapidjson::Value& object, const char* name, std::string& out) {
    const rapidjson::Value* v = member(object, name);
    if (!v || !v->IsString()) return false;
    // Passing the length keeps text with embedded null characters whole.
    out.assign(v->GetString(), v->GetStringLength());
    return true;
}

const rapidjson::Value* typedData(const rapidjson::Document& doc, bool wantArray, const char* what) {
    // An answer without success gives null with no log line; only a successful one whose "data" is
    // missing or mistyped is logged.
    if (!isSuccess(doc)) return nullptr;
    const rapidjson::Value* data = member(doc, "data");
    if (data && (wantArray ? data->IsArray() : data->IsObject())) return data;
    engine::log("%s: \"data\" is not %s; ignored", what, wantArray ? "an array" : "an object");
    return nullptr;
}

}  // namespace

std::string statusOf(const rapidjson::Document& doc) {
    std::string status;
    // On failure `status` stays empty, which can never equal "SUCCESS", so the result needs no
    // test.
    directString(doc, "responseStatus", status);
    return status;
}

bool isSuccess(const rapidjson::Document& doc) { return statusOf(doc) == "SUCCESS"; }

const rapidjson::Value* dataArray(const rapidjson::Document& doc, const char* what) {
    return typedData(doc, true, what);
}

const rapidjson::Value* dataObject(const rapidjson::Document& doc, const char* what) {
    return typedData(doc, false, what);
}

// Appends to `out` without clearing it. A bad element does not end the walk: ["a", 5, "b"] adds
// "a" and "b".
void readTextArray(const rapidjson::Value& element, const char* key, std::vector<std::string>& out) {
    const rapidjson::Value* list = member(element, key);
    if (!list) return;
    if (!list->IsArray()) {
        engine::log("friend data: \"%s\" is not an array; skipped", key);
        return;
    }
    for (const rapidjson::Value& v : list->GetArray()) {
        if (v.IsString()) {
            out.emplace_back(v.GetString(), v.GetStringLength());
        } else {
            engine::log("friend data: an element of \"%s\" is not a string; skipped", key);
        }
    }
}

bool readInAppFriend(const rapidjson::Value& element, Source source, friendInAppPerson& out) {
    if (!element.IsObject()) {
        engine::log("friend data: a friend is not an object; skipped");
        return false;
    }
    // Both Gp sources carry the first name in "nickName"; only FbInApp uses "fname".
    out.fname = Ostrel::checkAndGetString(element, source == Source::FbInApp ? "fname" : "nickName");
    out.lname = Ostrel::checkAndGetString(element, "lname");
    out.nid = Ostrel::checkAndGetString(element, "nid");
    // For FbInApp and GpInApp "FB|12" becomes "12"; GpAll keeps the id as it came.
    if (source != Source::GpAll) Ostrel::findAndReplace(out.nid, "FB|", "");
    // Picture addresses stay as the Java side sent them: "https" is kept.
    out.imageUrl = Ostrel::checkAndGetString(element, "imageUrl");
    readTextArray(element, "token", out.token);
    readTextArray(element, "aliases", out.aliases);
    readTextArray(element, "friendIds", out.friendIds);
    return true;
}

// Unlike an in-app friend, an invitee has its first name in "fname" whatever the list, and it
// carries a request token instead of "nid".
bool readInvitee(const rapidjson::Value& element, friendInvitePerson& out) {
    if (!element.IsObject()) {
        engine::log("friend data: a friend is not an object; skipped");
        return false;
    }
    out.fname = Ostrel::checkAndGetString(element, "fname");
    out.lname = Ostrel::checkAndGetString(element, "lname");
    out.fbRequestToken = Ostrel::checkAndGetString(element, "fbRequestToken");
    out.imageUrl = Ostrel::checkAndGetString(element, "imageUrl");
    readTextArray(element, "token", out.token);
    readTextArray(element, "aliases", out.aliases);
    readTextArray(element, "friendIds", out.friendIds);
    return true;
}

bool readRequest(const rapidjson::Value& element, giftReceivedUser& out, bool& isGift) {
    const rapidjson::Value* from = member(element, "from");
    // Filled aside and copied once all three strings are present, so a skipped request leaves
    // `out` and `isGift` unchanged.
    giftReceivedUser read;
    if (!from || !directString(*from, "name", read.senderName) || !directString(*from, "id", read.senderId) ||
        !directString(element, "id", read.requestId)) {
        engine::log("request data: a request without a sender name, sender id or id; skipped");
        return false;
    }
    out = read;
    isGift = Ostrel::checkAndGetString(element, "message").find("Gift") != std::string::npos;
    return true;
}

}  // namespace friendjson
