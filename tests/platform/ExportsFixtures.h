/*
 * Holds one table of Java answers that different test runners can share. A row couples a JSON text
 * with the Ostrel receiver that takes it, the notifications expected from it and a check on the
 * state left behind. The optional before step has to run ahead of the receiver, because several
 * checks depend on entries or ids seeded there. The checks read process-wide statics and stored
 * settings, so they hold only if both are back at their start state before a row runs. Some
 * answers carry the texts of kSecrets, which gives a search of the logs something to find.
 */
#pragma once
// The JSON fixtures of the exports' edge cases: for each, the export that receives it, what must
// be kept in Ostrel's statics and the stored settings, and the notifications it must post. Used by
// the in-process tests (through the receivers) and the real-VM tests (through the exports).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "platform/Ostrel.h"

namespace bridge_test {

// Texts that must never appear in a log.
inline const char* const kSecrets[] = {"t-1a-secret", "t-1b-secret", "req-token-secret", "qor-token-secret",
                                       "fb-token-secret"};

// Three friends with different gaps: the first is complete, the second has a null lname and no
// lists, the third lacks lname and imageUrl and carries the prefix twice. The "/https/" inside the
// first image path shows whether a URL is altered anywhere in its text.
inline const char* const kThreeFbFriends = R"({"responseStatus":"SUCCESS","data":[
  {"fname":"Asha","lname":"Rao","nid":"FB|1001","imageUrl":"https://img.example/https/1001.jpg",
   "token":["t-1a-secret","t-1b-secret"],"aliases":["ash"],"friendIds":["2002","3003"]},
  {"fname":"Ben","lname":null,"nid":"2002","imageUrl":"http://img.example/2002.png"},
  {"fname":"Chen 🏏","nid":"FB|FB|3003"}]})";

// Goes to two receivers that treat nid differently: the in-app one turns "FB|g1" into "g1", the
// other keeps it. The first entry has both nickName and fname, so the check shows that nickName is
// used.
inline const char* const kThreeGpFriends = R"({"responseStatus":"SUCCESS","data":[
  {"nickName":"Gia","fname":"ignored","lname":"G","nid":"FB|g1","imageUrl":"https://p/g1"},
  {"nickName":"Hal","nid":"g2"},
  {"nickName":"Ivo","nid":"g3","token":["x"]}]})";

// One answer from Java with everything needed to replay and judge it. The receiver is a plain
// function pointer, so it can name a static method of Ostrel but not a lambda with captures.
struct ExportCase {
    const char* what;
    const char* exportName;  // after Java_com_qor_games_tolvaro_Tolvaro_
    void (*receive)(const std::string&);
    std::string json;
    // An empty list is a demand too: the row must then post nothing, as for a failed Qor login.
    std::vector<std::string> posts;  // exactly these, in order
    // Meant to run once the receiver has returned. An ASSERT inside it leaves only this function,
    // not the test that called it.
    std::function<void()> check;
    // Null when a row needs no preparation. Calling an empty std::function throws, so it has to be
    // tested first.
    std::function<void()> before = nullptr;
};

using TextList = std::vector<std::string>;

// The default "<unset>" lets a check tell a key that was not stored from one stored as a blank or
// as empty text.
inline std::string setting(const char* key) { return engine::Settings::shared().textOf(key, "<unset>"); }

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid.
inline const std::vector<ExportCase>& exportCases() {
    static const std::vector<ExportCase> cases = {
        {"in-app friends: prefix removed once, https kept, tokens in order, blanks for missing",
         "setFBInAppFriendData",
         Ostrel::onFBInAppFriendData,
         kThreeFbFriends,
         {"FBINAPPFRIENDS_DATA_JSON"},
         [] {
             // The before step leaves five entries in the list, so a size of three proves that the
             // answer replaces the list and is not appended to it.
             ASSERT_EQ(Ostrel::inAppFbFriends.size(), 3u);
             const friendInAppPerson& a = Ostrel::inAppFbFriends[0];
             EXPECT_EQ(a.fname, "Asha");
             EXPECT_EQ(a.lname, "Rao");
             EXPECT_EQ(a.nid, "1001");
             EXPECT_EQ(a.imageUrl, "https://img.example/https/1001.jpg");
             EXPECT_EQ(a.token, (TextList{"t-1a-secret", "t-1b-secret"}));
             EXPECT_EQ(a.aliases, (TextList{"ash"}));
             EXPECT_EQ(a.friendIds, (TextList{"2002", "3003"}));
             // The JSON has no values for the next three fields; they must still hold defined
             // defaults, not whatever was in memory.
             EXPECT_EQ(a.spare, "");
             EXPECT_EQ(a.level, 0u);
             EXPECT_EQ(a.isBot, 0);
             const friendInAppPerson& b = Ostrel::inAppFbFriends[1];
             // The null lname reads as a single space, the same blank that the missing imageUrl of
             // the third friend gives.
             EXPECT_EQ(b.lname, " ");
             EXPECT_EQ(b.nid, "2002");
             EXPECT_EQ(b.imageUrl, "http://img.example/2002.png");
             EXPECT_TRUE(b.token.empty() && b.aliases.empty() && b.friendIds.empty());
             const friendInAppPerson& c = Ostrel::inAppFbFriends[2];
             // Written as bytes here, while the fixture holds the character itself, since a raw
             // string literal does not process escapes.
             EXPECT_EQ(c.fname, "Chen \xF0\x9F\x8F\x8F");
             // Only the first prefix is removed, so "FB|FB|3003" becomes "FB|3003".
             EXPECT_EQ(c.nid, "FB|3003");
             EXPECT_EQ(c.imageUrl, " ");
             // The raw answer is kept unchanged beside the parsed list, prefixes and nulls
             // included.
             EXPECT_EQ(Ostrel::inAppFbFriendsJson, kThreeFbFriends);
         },
         [] { Ostrel::inAppFbFriends.resize(5); }},
        {"in-app friends: elements that are no objects and members that are no strings are skipped",
         "setFBInAppFriendData",
         Ostrel::onFBInAppFriendData,
         R"({"responseStatus":"SUCCESS","data":[1,"x",null,[],
            {"fname":5,"lname":"L","nid":{"a":1},"token":["a",7,"b"],"aliases":"zz","friendIds":null}]})",
         {"FBINAPPFRIENDS_DATA_JSON"},
         [] {
             // Four of the five elements, 1, "x", null and [], are no objects and add no entry.
             // The fifth is kept even though several of its members have the wrong type.
             ASSERT_EQ(Ostrel::inAppFbFriends.size(), 1u);
             const friendInAppPerson& f = Ostrel::inAppFbFriends[0];
             EXPECT_EQ(f.fname, " ");
             EXPECT_EQ(f.lname, "L");
             EXPECT_EQ(f.nid, " ");
             // The 7 is dropped and its neighbours close up. For aliases and friendIds the value
             // is no array at all, which gives an empty list.
             EXPECT_EQ(f.token, (TextList{"a", "b"}));
             EXPECT_TRUE(f.aliases.empty() && f.friendIds.empty());
         }},
        {"in-app friends: a failed answer empties the list and still posts",
         "setFBInAppFriendData",
         Ostrel::onFBInAppFriendData,
         R"({"responseStatus":"success","data":[{"fname":"A"}]})",
         {"FBINAPPFRIENDS_DATA_JSON"},
         [] { EXPECT_TRUE(Ostrel::inAppFbFriends.empty()); },
         [] { Ostrel::inAppFbFriends.resize(2); }},
        {"in-app friends: an empty data array",
         "setFBInAppFriendData",
         Ostrel::onFBInAppFriendData,
         R"({"responseStatus":"SUCCESS","data":[]})",
         {"FBINAPPFRIENDS_DATA_JSON"},
         [] { EXPECT_TRUE(Ostrel::inAppFbFriends.empty()); }},
        {"invitable friends: request token kept, list rebuilt",
         "setFBAllFriendData",
         Ostrel::onFBAllFriendData,
         R"({"responseStatus":"SUCCESS","data":[
            {"fname":"Jo","lname":"K","fbRequestToken":"req-token-secret","imageUrl":"https://p/j",
             "token":["fb-token-secret"],"friendIds":["9"]}]})",
         {"FBALLFRIENDS_DATA_JSON"},
         [] {
             // The before step seeds three entries; one is left, so this list is replaced as well.
             ASSERT_EQ(Ostrel::inviteFbFriends.size(), 1u);
             const friendInvitePerson& p = Ostrel::inviteFbFriends[0];
             EXPECT_EQ(p.fname, "Jo");
             EXPECT_EQ(p.lname, "K");
             // The request token has a field of its own, apart from the token list that may come
             // with the same friend.
             EXPECT_EQ(p.fbRequestToken, "req-token-secret");
             EXPECT_EQ(p.imageUrl, "https://p/j");
             EXPECT_EQ(p.token, (TextList{"fb-token-secret"}));
             EXPECT_TRUE(p.aliases.empty());
             EXPECT_EQ(p.friendIds, (TextList{"9"}));
             EXPECT_FALSE(Ostrel::allFbFriendsJson.empty());
         },
         [] { Ostrel::inviteFbFriends.resize(3); }},
        {"Google+ in-app friends: first name from nickName, prefix removed, appended",
         "setGPlusInAppFriendData",
         Ostrel::onGPlusInAppFriendData,
         kThreeGpFriends,
         {"GPINAPPFRIENDS_DATA_JSON"},
         [] {
             // Unlike the Facebook lists, this one grows: the seeded entry stays at index 0 and
             // the three new ones take 1 to 3.
             ASSERT_EQ(Ostrel::inAppGpFriends.size(), 4u);
             EXPECT_EQ(Ostrel::inAppGpFriends[1].fname, "Gia");
             EXPECT_EQ(Ostrel::inAppGpFriends[1].nid, "g1");
             EXPECT_EQ(Ostrel::inAppGpFriends[1].imageUrl, "https://p/g1");
             EXPECT_EQ(Ostrel::inAppGpFriends[3].token, (TextList{"x"}));
             EXPECT_EQ(Ostrel::inAppGpFriendsJson, kThreeGpFriends);
         },
         [] { Ostrel::inAppGpFriends.resize(1); }},
        {"Google+ friends: nid kept as it is",
         "setGPlusAllFriendData",
         Ostrel::onGPlusAllFriendData,
         kThreeGpFriends,
         {"GPALLFRIENDS_DATA_JSON"},
         [] {
             ASSERT_EQ(Ostrel::allGpFriends.size(), 3u);
             // The prefix stays here, so the same friend is "g1" in the in-app list and "FB|g1" in
             // this one; the two ids do not compare equal.
             EXPECT_EQ(Ostrel::allGpFriends[0].nid, "FB|g1");
             EXPECT_EQ(Ostrel::allGpFriends[0].lname, "G");
             EXPECT_EQ(Ostrel::allGpFriends[1].lname, " ");
         }},
        {"requests: \"Gift\" anywhere makes a gift, anything else a ticket request; bad ones skipped",
         "setFbRequestData",
         Ostrel::onFbRequestData,
         R"({"responseStatus":"SUCCESS","data":[
            {"id":"r1","from":{"name":"Asha 🏏","id":"1001"},"message":"Asha sent you a Gift"},
            {"id":"r2","from":{"name":"Ben","id":"2002"},"message":"please send a gift"},
            {"id":"r3","from":{"name":"Chen","id":"3003"}},
            {"id":"r4","from":{"name":"Dee","id":"4004"},"message":null},
            {"id":5,"from":{"name":"Eve","id":"5005"},"message":"Gift"},
            {"id":"r6","from":"Fay","message":"Gift"},
            {"id":"r7","from":{"name":"Gus"},"message":"Gift"},
            7]})",
         {"FB_REQUEST_DATA_GOT"},
         [] {
             // The two entries seeded in each list are gone. The search is case-sensitive: "Asha
             // sent you a Gift" matches, while "please send a gift" falls to the ticket list.
             ASSERT_EQ(Ostrel::m_fbGiftUser.size(), 1u);
             EXPECT_EQ(Ostrel::m_fbGiftUser[0].senderName, "Asha \xF0\x9F\x8F\x8F");
             EXPECT_EQ(Ostrel::m_fbGiftUser[0].senderId, "1001");
             EXPECT_EQ(Ostrel::m_fbGiftUser[0].requestId, "r1");
             // A request with no message (r3) or a null one (r4) still counts as a ticket request.
             // The numeric id, the sender given as text, the sender without an id and the bare 7
             // add no entry to either list, although three of them say "Gift".
             ASSERT_EQ(Ostrel::m_fbTicketUser.size(), 3u);
             EXPECT_EQ(Ostrel::m_fbTicketUser[0].requestId, "r2");
             EXPECT_EQ(Ostrel::m_fbTicketUser[1].requestId, "r3");
             EXPECT_EQ(Ostrel::m_fbTicketUser[2].requestId, "r4");
         },
         [] {
             Ostrel::m_fbGiftUser.resize(2);
             Ostrel::m_fbTicketUser.resize(2);
         }},
        {"requests: a failed answer empties both lists and still posts",
         "setFbRequestData",
         Ostrel::onFbRequestData,
         "{oops",
         {"FB_REQUEST_DATA_GOT"},
         [] { EXPECT_TRUE(Ostrel::m_fbGiftUser.empty() && Ostrel::m_fbTicketUser.empty()); },
         [] {
             // Seeds one entry in each list, so that the check shows they were emptied by the
             // unreadable answer and not empty from the start.
             Ostrel::m_fbGiftUser.resize(1);
             Ostrel::m_fbTicketUser.resize(1);
         }},
        {"Qor login: the id is kept and stored, then the screen is told",
         "setQorUserData",
         Ostrel::onQorUserData,
         R"({"responseStatus":"SUCCESS","data":{"nid":"q-77","token":"qor-token-secret"}})",
         {"USER_DATA_JSON"},
         [] {
             // The id is held twice, in the static and in the settings, and the two must agree
             // after a login.
             EXPECT_EQ(Ostrel::qorid, "q-77");
             EXPECT_EQ(setting("qorid"), "q-77");
             EXPECT_NE(Ostrel::qorUserJson.find("q-77"), std::string::npos);
         }},
        {"Qor login: any other status changes nothing and posts nothing",
         "setQorUserData",
         Ostrel::onQorUserData,
         R"({"responseStatus":"FAILED","data":{"nid":"q-99"}})",
         {},
         [] {
             // The seeded id survives and no setting appears, so a status other than SUCCESS
             // touches neither copy. The raw answer is kept all the same.
             EXPECT_EQ(Ostrel::qorid, "q-old");
             EXPECT_EQ(setting("qorid"), "<unset>");
             EXPECT_NE(Ostrel::qorUserJson.find("q-99"), std::string::npos);
         },
         [] { Ostrel::qorid = "q-old"; }},
        {"Qor login: an answer without nid sets the id to a blank",
         "setQorUserData",
         Ostrel::onQorUserData,
         R"({"responseStatus":"SUCCESS","data":{}})",
         {"USER_DATA_JSON"},
         [] {
             // SUCCESS alone decides that the id is written, so a missing nid replaces it with a
             // space in both places. Code that tests qorid for emptiness will not see this as
             // empty.
             EXPECT_EQ(Ostrel::qorid, " ");
             EXPECT_EQ(setting("qorid"), " ");
         }},
        {"Facebook login: id kept and stored, logged-in flag set",
         "setFbUserData",
         Ostrel::onFbUserData,
         R"({"responseStatus":"SUCCESS","data":{"nid":"1001","fname":"Asha","token":"fb-token-secret"}})",
         {"FBUSERDATA_JSON"},
         [] {
             EXPECT_EQ(Ostrel::fbid, "1001");
             EXPECT_EQ(setting("fbid"), "1001");
             EXPECT_TRUE(engine::Settings::shared().boolOf("isFbLoggedin"));
         }},
        {"Facebook login: a failed answer still posts and sets the flag, id unchanged",
         "setFbUserData",
         Ostrel::onFbUserData,
         R"({"responseStatus":"CANCELLED"})",
         {"FBUSERDATA_JSON"},
         [] {
             // Unlike the Qor login, a cancelled Facebook login still posts and sets isFbLoggedin.
             // The flag therefore tells that an answer came, not that fbid is valid.
             EXPECT_EQ(Ostrel::fbid, "fb-old");
             EXPECT_EQ(setting("fbid"), "<unset>");
             EXPECT_TRUE(engine::Settings::shared().boolOf("isFbLoggedin"));
             EXPECT_EQ(Ostrel::fbUserJson, R"({"responseStatus":"CANCELLED"})");
         },
         [] { Ostrel::fbid = "fb-old"; }},
        {"Google+ login: kept whole",
         "setGPlusUserData",
         Ostrel::onGPlusUserData,
         R"({"responseStatus":"SUCCESS","data":{"nid":"g1"}})",
         {"GPUSERDATA_JSON"},
         [] { EXPECT_EQ(Ostrel::gpUserJson, R"({"responseStatus":"SUCCESS","data":{"nid":"g1"}})"); }},
        {"push message: kept for the challenge engine",
         "newGcm",
         Ostrel::onNewGcm,
         R"([{"sendername":"Asha 🏏","mapid":"12"}])",
         {"New_Message"},
         [] { EXPECT_EQ(Ostrel::newMessgae, R"([{"sendername":"Asha 🏏","mapid":"12"}])"); }},
        {"error response: kept",
         "setErrorResponse",
         Ostrel::onErrorResponse,
         "{\"error\":\"E1\"}",
         {"ERROR_RESPONSE"},
         [] { EXPECT_EQ(Ostrel::errorResponseJson, "{\"error\":\"E1\"}"); }},
        {"external path: kept, nothing posted",
         "setExternalPath",
         Ostrel::onExternalPath,
         "/sdcard/Tolvaro",
         {},
         [] { EXPECT_EQ(Ostrel::externalPath, "/sdcard/Tolvaro"); }},
        {"friend picker: kept whole for the challenge screens",
         "setFBPickerInvitableFriendData",
         Ostrel::onFBPickerInvitableFriendData,
         R"({"responseStatus":"SUCCESS","data":[{"fname":"Jo","fbRequestToken":"req-token-secret"}]})",
         {"FBPICKERALLFRIENDS_DATA_JSON"},
         [] { EXPECT_NE(Ostrel::pickerAllFbFriendsJson.find("req-token-secret"), std::string::npos); }},
        {"game user data: kept",
         "getGameUserData",
         Ostrel::onGameUserData,
         R"({"level":"7","token":"qor-token-secret"})",
         {"GAME_USER_DATA"},
         [] { EXPECT_EQ(Ostrel::userDataResponse, R"({"level":"7","token":"qor-token-secret"})"); }},
        {"canonical ids: kept",
         "setCanonicalIds",
         Ostrel::onCanonicalIds,
         "[\"c1\",\"c2\"]",
         {"CANONICAL_IDS"},
         [] { EXPECT_EQ(Ostrel::canonicalIds, "[\"c1\",\"c2\"]"); }},
        {"an empty (or null) Java string is empty text",
         "newGcm",
         Ostrel::onNewGcm,
         "",
         {"New_Message"},
         [] { EXPECT_EQ(Ostrel::newMessgae, ""); },
         [] { Ostrel::newMessgae = "old"; }},
    };
    return cases;
}

}  // namespace bridge_test
