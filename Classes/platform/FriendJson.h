#pragma once
// Reading the JSON answers of the Java side: the envelope {"responseStatus": ..., "data": ...}
// and the friend and request records inside "data". Input from the Java side is checked at every
// step: a value of the wrong type is skipped with a log line (which never carries the value),
// never trusted.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "platform/friendInAppPerson.h"
#include "platform/friendInvitePerson.h"
#include "platform/giftReceivedUser.h"

namespace friendjson {

// "responseStatus" of a parsed answer; empty when the answer is not an object or the member is
// missing or not a string.
std::string statusOf(const rapidjson::Document& doc);
// The answer counts only when its status is exactly "SUCCESS".
bool isSuccess(const rapidjson::Document& doc);

// The "data" member of a successful answer when it has the wanted type; null otherwise (a
// "data" of another type is logged with `what`).
const rapidjson::Value* dataArray(const rapidjson::Document& doc, const char* what);
const rapidjson::Value* dataObject(const rapidjson::Document& doc, const char* what);

// The string elements of the array member `key` of `element`, in order. A missing member leaves
// `out` empty; a member that is no array and elements that are no strings are skipped.
void readTextArray(const rapidjson::Value& element, const char* key, std::vector<std::string>& out);

// Which friend list an in-app friend comes from: the first name's member and whether the "FB|"
// prefix is taken off "nid" differ.
enum class Source { FbInApp, GpInApp, GpAll };

// Build one record from a list element; false (and a log line) when the element is no object.
bool readInAppFriend(const rapidjson::Value& element, Source source, friendInAppPerson& out);
bool readInvitee(const rapidjson::Value& element, friendInvitePerson& out);
// A received request: "from"."name", "from"."id" and "id" must be strings, else the request is
// skipped. `isGift` tells whether its "message" contains "Gift" (case-sensitive).
bool readRequest(const rapidjson::Value& element, giftReceivedUser& out, bool& isGift);

}  // namespace friendjson
