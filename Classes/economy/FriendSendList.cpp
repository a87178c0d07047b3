/*
 * Keeps the daily friend cache, writes the request payloads and handles received requests for the
 * send lists. readTodaysCache opens the file only if the stored day number equals today's;
 * writeCacheFile replaces the file through cacheJson and stores that number. The member names in
 * cacheJson and readTodaysCache must stay the same, or cached friends no longer match the list.
 * The ids keepOnePerSender sets aside are what acceptRequests takes as `alsoClear`.
 */
#include "economy/FriendSendList.h"

#include <ctime>
#include <set>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/StoredFile.h"
#include "platform/JavaJson.h"

namespace friendlists {

namespace {

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void text(Writer& w, const char* key, const std::string& value) {
    w.Key(key);
    // The length is passed along, so a value with a zero byte inside is written whole.
    w.String(value.c_str(), rapidjson::SizeType(value.size()));
}

}  // namespace

// Adds the lengths of the months before `month` to the day: March 1 gives 31 + 29 + 1 = 61 in 2024
// and 31 + 28 + 1 = 60 in 2023. The m <= 12 test keeps the table index in range for a larger
// month.
int dayOfYear(int year, int month, int dayOfMonth) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int day = dayOfMonth;
    for (int m = 1; m < month && m <= 12; ++m) day += (m == 2 && isLeap(year)) ? 29 : kDays[m - 1];
    return day;
}

int getDayOfYear() {
    const engine::Clock& clock = engine::Clock::shared();
    struct tm local = {};
    if (!clock.localTime(clock.wallTime(), &local)) return -1;
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 stand for March 2024.
    return dayOfYear(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Drops every leading slash of the name and adds one to the folder if it lacks it, so "a.json" and
// "/a.json" give the same path.
std::string cachePath(const std::string& name) {
    std::string folder = engine::Files::shared().writableFolder();
    size_t start = 0;
    while (start < name.size() && name[start] == '/') ++start;
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + name.substr(start);
}

bool writeStringToFile(const std::string& path, const std::string& text) {
    if (engine::Files::writeAtomically(path, text.data(), text.size())) return true;
    engine::log("Could not open file: %s", path.c_str());
    return false;
}

// A failed read and an empty file look the same to the caller; readTodaysCache takes both as no
// cache.
std::string get_file_contents(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (engine::StoredFile::read(path, bytes) != engine::StoredFile::Read::Ok) return {};
    return std::string(bytes.begin(), bytes.end());
}

std::string cacheJson(const std::vector<CachedFriend>& friends) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("CachedFriends");
    w.StartArray();
    for (const CachedFriend& f : friends) {
        w.StartObject();
        text(w, "fname", f.fname);
        text(w, "lname", f.lname);
        text(w, "imageurl", f.imageurl);
        // CachedFriend has no gender, so the member is always null, and readTodaysCache does not
        // read it.
        w.Key("gender");
        w.Null();
        text(w, "nid", f.nid);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::vector<CachedFriend> readTodaysCache(const std::string& path) {
    std::vector<CachedFriend> out;
    if (getDayOfYear() != engine::Settings::shared().intOf(kSendGiftDate, -1)) return out;
    const std::string contents = get_file_contents(path);
    if (contents.empty()) return out;
    rapidjson::Document doc;
    std::string error;
    if (!parseJavaJson(contents, doc, error)) {
        engine::log("Error Parsing: %s", error.c_str());
        return out;
    }
    if (!doc.IsObject()) return out;
    auto list = doc.FindMember("CachedFriends");
    if (list == doc.MemberEnd() || !list->value.IsArray()) {
        // A document without the member is passed over quietly; only a member of the wrong type is
        // logged.
        if (list != doc.MemberEnd()) engine::log("friend cache %s: \"CachedFriends\" is no array", path.c_str());
        return out;
    }
    for (const rapidjson::Value& e : list->value.GetArray()) {
        if (!e.IsObject()) {
            engine::log("friend cache %s: an element is no object", path.c_str());
            continue;
        }
        out.push_back({Ostrel::checkAndGetString(e, "fname"), Ostrel::checkAndGetString(e, "lname"),
                       Ostrel::checkAndGetString(e, "imageurl"), Ostrel::checkAndGetString(e, "nid")});
    }
    return out;
}

// The whole file is replaced, so friends served earlier today stay cached only if `friends` still
// holds them. FriendSendList sees to that when applyCacheFilter runs with cachedBecomeGifted,
// which puts the cached friends back into the gifted list.
void writeCacheFile(const std::string& cacheFile, const std::vector<CachedFriend>& friends) {
    writeStringToFile(cachePath(cacheFile), cacheJson(friends));
    engine::Settings::shared().setInt(kSendGiftDate, getDayOfYear());
}

std::string requestPayload(Kind kind) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    // Only gift requests carry "frictionless", and as a number, while "data" below is the string
    // "1".
    if (kind == Kind::Gift) {
        w.Key("frictionless");
        w.Int(1);
        text(w, "message", "You have got a Gift Now!");
    } else {
        text(w, "message", "You Have a Ticket To Ride!");
    }
    text(w, "title", kTitle);
    text(w, "object_id", kind == Kind::Gift ? kGiftObjectId : kTicketObjectId);
    text(w, "data", "1");
    text(w, "action_type", "Send");
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Has no title, object id or action, unlike requestPayload; for a ticket the message is the only
// member.
std::string invitePayload(Kind kind) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    if (kind == Kind::Gift) {
        w.Key("frictionless");
        w.Int(1);
    }
    text(w, "message", "This is a gift for not accepting this");
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The count is taken before the list is emptied, since it is the answer. A sender with two
// requests in the list becomes a recipient twice, unless keepOnePerSender has run on it. With an
// empty list nothing is sent or cleared, `alsoClear` included.
size_t acceptRequests(std::vector<giftReceivedUser>& requests, Kind kind, const std::vector<std::string>& alsoClear) {
    const size_t n = requests.size();
    std::vector<std::string> recipients, toClear;
    for (const giftReceivedUser& r : requests) {
        recipients.push_back(r.senderId);
        toClear.push_back(r.requestId);
    }
    toClear.insert(toClear.end(), alsoClear.begin(), alsoClear.end());
    if (n > 0) {
        Ostrel::sendFbRequest(recipients, requestPayload(kind));
        Ostrel::clearFbData(toClear);
    }
    requests.clear();
    return n;
}

// Order is kept. Requests 1 from A, 2 from B and 3 from A leave 1 and 2 in the list and put 3 into
// `leftOut`. Since `leftOut` is emptied first, ids from an earlier call are lost unless the caller
// has used them.
void keepOnePerSender(std::vector<giftReceivedUser>& requests, std::vector<std::string>& leftOut) {
    leftOut.clear();
    std::vector<giftReceivedUser> kept;
    std::set<std::string> seen;
    for (giftReceivedUser& r : requests) {
        // insert() copies the sender id and says whether it was new, so the request can be moved
        // out afterwards.
        if (seen.insert(r.senderId).second)
            kept.push_back(std::move(r));
        else
            leftOut.push_back(r.requestId);
    }
    requests.swap(kept);
}

}  // namespace friendlists
