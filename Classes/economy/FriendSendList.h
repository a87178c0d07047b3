#pragma once
// The send list that the gifts and the tickets pop-ups share: Facebook friends who play (minus
// those served today, through a small daily cache file), then friends who can be invited; the
// requests sent to the marked rows; and the accepting of the requests friends sent.
#include <cstddef>
#include <string>
#include <vector>

#include "economy/FriendRowList.h"
#include "platform/Ostrel.h"
#include "platform/friendInAppPerson.h"
#include "platform/friendInvitePerson.h"
#include "platform/giftReceivedUser.h"

namespace friendlists {

// The one stored key of the day both caches were last written (both pop-ups share it).
constexpr const char* kSendGiftDate = "sendGiftDate";

// Day of the year: January 1 is 1; February has 29 days in Gregorian leap years.
int dayOfYear(int year, int month /* 1..12 */, int dayOfMonth);
// Today's day number from the engine clock's local time.
int getDayOfYear();

// A cache file's full path: the name joined to the writable folder with one separator.
std::string cachePath(const std::string& name);
// Whole-file write through a temporary file and a rename; false (and "Could not open file: "
// with the path logged) when it fails.
bool writeStringToFile(const std::string& path, const std::string& text);
// Every byte of the file; empty when it can't be read.
std::string get_file_contents(const std::string& path);

// One friend as the cache keeps it.
struct CachedFriend {
    std::string fname, lname, imageurl, nid;
};
// {"CachedFriends":[{"fname":..,"lname":..,"imageurl":..,"gender":null,"nid":..},...]}
std::string cacheJson(const std::vector<CachedFriend>& friends);
// The cached friends of today's cache file; empty when the cache is of another day, missing,
// empty or not valid JSON ("Error Parsing: %s" logged). Elements that are no objects are
// skipped; a member that is missing, null or no string reads as " ".
std::vector<CachedFriend> readTodaysCache(const std::string& path);

// What a request is about: a power-up gift (the gifts pop-up) or a ticket (the tickets pop-up).
enum class Kind { Gift, Ticket };
// The JSON payloads of the Facebook requests, written by rapidjson's writer.
std::string requestPayload(Kind kind);
std::string invitePayload(Kind kind);

// Accepting received requests: one request back to every sender, the request ids cleared on the
// Java side (with `alsoClear`, requests of the same senders that were left out of the list),
// the list emptied. Answers how many requests there were.
size_t acceptRequests(std::vector<giftReceivedUser>& requests, Kind kind,
                      const std::vector<std::string>& alsoClear = {});
// Keeps the first request of every sender; the ids of the others go to `leftOut`.
void keepOnePerSender(std::vector<giftReceivedUser>& requests, std::vector<std::string>& leftOut);

// The Facebook object ids of the two requests and the title they carry.
constexpr const char* kTitle = "Tolvaro";
constexpr const char* kGiftObjectId = "tolvaro_powerup_gift";
constexpr const char* kTicketObjectId = "tolvaro_ticket";

}  // namespace friendlists

// One pop-up's send list of `Info` records (FriendInfo, FriendInfoTickets).
template <class Info>
class FriendSendList {
public:
    std::vector<Info> entries;  // friends who play, then friends who can be invited
    int playCount = 0;          // how many of the entries are friends who play
    std::vector<Info> gifted;   // the entries served, written to the cache
    std::vector<std::string> giftIds;
    std::vector<std::string> inviteIds;
    bool invitableArrived = false;
    bool inAppArrived = false;
    bool built = false;

    void clearFlags() { invitableArrived = inAppArrived = built = false; }

    // Steps 1 to 4 of a build: the friends who play from Ostrel, filtered by today's cache (whose
    // friends become the gifted list when `cachedBecomeGifted`), then the invitable friends.
    void build(const std::string& cacheFile, bool cachedBecomeGifted) {
        entries.clear();
        for (const friendInAppPerson& p : Ostrel::inAppFbFriends) {
            entries.push_back(copied(p));
            entries.back().nid = p.nid;
        }
        applyCacheFilter(cacheFile, cachedBecomeGifted);
        playCount = int(entries.size());
        for (const friendInvitePerson& p : Ostrel::inviteFbFriends) {
            entries.push_back(copied(p));
            entries.back().fbRequestToken = p.fbRequestToken;
        }
    }

    // One of the two friend lists arrived: true once, when both are there and the list is not
    // built yet (it counts as built from then on).
    bool listArrived(bool invitable) {
        (invitable ? invitableArrived : inAppArrived) = true;
        if (!invitableArrived || !inAppArrived || built) return false;
        built = true;
        return true;
    }

    // Removes the friends of today's cache from the entries (friends who play only, at that point).
    void applyCacheFilter(const std::string& cacheFile, bool cachedBecomeGifted) {
        const std::vector<friendlists::CachedFriend> cached =
            friendlists::readTodaysCache(friendlists::cachePath(cacheFile));
        for (const friendlists::CachedFriend& c : cached) {
            if (cachedBecomeGifted) {
                Info g;
                g.fname = c.fname;
                g.lname = c.lname;
                g.imageUrl = c.imageurl;
                g.nid = c.nid;
                gifted.push_back(g);
            }
            std::vector<Info> kept;
            for (Info& e : entries)
                if (e.nid != c.nid) kept.push_back(std::move(e));
            entries.swap(kept);
        }
    }

    // Sends to the marked rows made so far: gifts (or tickets) to friends who play, invitations
    // to the others; the cache is written also when nobody was marked. Answers whether gift ids
    // were sent.
    bool send(const FriendRowList& rows, const std::string& cacheFile, friendlists::Kind kind) {
        giftIds.clear();
        inviteIds.clear();
        for (const auto& row : rows.rows) {
            if (!row || !row->marked) continue;
            const int k = row->listIndex;
            if (k < 0 || size_t(k) >= entries.size()) continue;
            const Info& e = entries[size_t(k)];
            if (k < playCount) {
                if (!e.nid.empty()) {
                    giftIds.push_back(e.nid);
                    gifted.push_back(e);
                }
            } else if (!e.fbRequestToken.empty()) {
                inviteIds.push_back(e.fbRequestToken);
            }
        }
        writeCache(cacheFile);
        if (!inviteIds.empty()) Ostrel::sendFbRequest(inviteIds, friendlists::invitePayload(kind));
        if (!giftIds.empty()) Ostrel::sendFbRequest(giftIds, friendlists::requestPayload(kind));
        return !giftIds.empty();
    }

    // The gifted list written to the cache file, then emptied; today becomes the cache's day.
    void writeCache(const std::string& cacheFile);

private:
    template <class Person>
    static Info copied(const Person& p) {
        Info e;
        e.fname = p.fname;
        e.lname = p.lname;
        e.imageUrl = p.imageUrl;
        e.token = p.token;
        e.aliases = p.aliases;
        e.friendIds = p.friendIds;
        return e;
    }
};

namespace friendlists {
void writeCacheFile(const std::string& cacheFile, const std::vector<CachedFriend>& friends);
}

template <class Info>
void FriendSendList<Info>::writeCache(const std::string& cacheFile) {
    std::vector<friendlists::CachedFriend> out;
    out.reserve(gifted.size());
    for (const Info& g : gifted) out.push_back({g.fname, g.lname, g.imageUrl, g.nid});
    friendlists::writeCacheFile(cacheFile, out);
    gifted.clear();
}
