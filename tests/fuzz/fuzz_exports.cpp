// Feeds arbitrary bytes, whole, as the text that the Java side hands to every export receiver
// (friend lists, logins, requests, push messages, purchases) and to the push-message parser of
// the challenge records. Nothing may crash, recurse without bound, leak or read out of bounds,
// and the challenge records file written from what was parsed must read back as XML holding
// every record.
#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzFolder.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Counted.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/Inventory.h"
#include "platform/Ostrel.h"
#include "platform/PurchaseDelivery.h"

namespace {

using Receiver = void (*)(const std::string&);

const Receiver kReceivers[] = {
    Ostrel::onErrorResponse,
    Ostrel::onNewGcm,
    Ostrel::onExternalPath,
    Ostrel::onFBPickerInvitableFriendData,
    Ostrel::onGameUserData,
    Ostrel::onGPlusUserData,
    Ostrel::onCanonicalIds,
    Ostrel::onFbUserData,
    Ostrel::onQorUserData,
    Ostrel::onFbRequestData,
    Ostrel::onFBInAppFriendData,
    Ostrel::onFBAllFriendData,
    Ostrel::onGPlusInAppFriendData,
    Ostrel::onGPlusAllFriendData,
    deliverPurchase,
};

// The Google+ lists grow with every answer (the others are rebuilt by theirs) and purchases
// add up: start each input from empty lists and counts.
void clearLists() {
    Ostrel::inAppGpFriends.clear();
    Ostrel::allGpFriends.clear();
    std::memset(Inventory::ItemCounts, 0, sizeof Inventory::ItemCounts);
}

void checkRecords(const std::string& text) {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    challenges->records.clear();
    challenges->appendGCMsToTheDict(text);
    const std::string path = fuzz::scratchFolder() + "records.xml";
    challenges->saveAsXMLfromDictionary(path);
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) __builtin_trap();  // the file must stay readable
    const tinyxml2::XMLElement* root = doc.FirstChildElement("Root");
    if (!root || !root->FirstChildElement("GCM_COUNT")) __builtin_trap();
    if (root->FirstChildElement("GCM_COUNT")->IntAttribute("gcmcount", -1) != int(challenges->records.size()))
        __builtin_trap();
    size_t infos = 0;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("GCM_INFO"); e; e = e->NextSiblingElement("GCM_INFO"))
        ++infos;
    if (infos != challenges->records.size()) __builtin_trap();
    challenges->records.clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    engine::Settings::shared().setFile(fuzz::scratchFolder() + "settings.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    clearLists();
    for (Receiver receive : kReceivers) receive(text);
    checkRecords(text);
    clearLists();
    engine::Settings::shared().clearMemory();
    engine::ReleasePool::drain();
    return 0;
}
