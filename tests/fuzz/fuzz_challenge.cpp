// Feeds arbitrary bytes as a challenge push message and a challenge records file: the input up to
// its first zero byte is the message text, the rest is "test.xml" whole. The file is read, the
// message appended, every record's numbers read and each record matched against the sent
// challenges; the records are saved and read back twice. Every record must hold exactly the
// thirteen keys, an arrived one a challenge level; a saved file must read back to every record
// it holds, the same on the second round; and nothing may crash, leak or grow from one input to
// the next.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <rapidjson/document.h>

#include "FuzzFolder.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeRules.h"
#include "challenges/IQDictionaryHelper.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/JavaJson.h"

namespace {

void checkKeys(const ChallengeEngine* challenges) {
    for (const ChallengeRecord& r : challenges->records) {
        if (r.size() != ChallengeEngine::recordKeys().size()) __builtin_trap();
        for (const std::string& key : ChallengeEngine::recordKeys())
            if (!r.count(key)) __builtin_trap();
    }
}

// The helper's look-ups on whatever the message parses to.
void readMessage(const std::string& text) {
    rapidjson::Document doc;
    std::string error;
    if (!parseJavaJson(text, doc, error)) return;
    const rapidjson::Value& first = IQDictionaryHelper::getSubDictionary_json(doc, 0);
    for (const rapidjson::Value* v : {static_cast<const rapidjson::Value*>(&doc), &first}) {
        for (const char* key : {"mapid", "ball", "a"}) {
            IQDictionaryHelper::getStringValue_json(*v, key, "");
            IQDictionaryHelper::getIntValue_json(*v, key, 0);
            IQDictionaryHelper::getFloatValue_json(*v, key, 0);
            IQDictionaryHelper::getBooleanValue_json(*v, key, false);
            const int n = IQDictionaryHelper::getArrayCount_json(*v, key, 0);
            for (int i : {-1, 0, n - 1, n}) {
                IQDictionaryHelper::getStringValueFromArray_json(*v, key, i, "");
                IQDictionaryHelper::getIntValueFromArray_json(*v, key, i, 0);
                IQDictionaryHelper::getBoolValueFromArray_json(*v, key, i, false);
                IQDictionaryHelper::getSubDictionary_json(*v, key, i);
                IQDictionaryHelper::checkObjectExist_json(*v, i);
            }
            IQDictionaryHelper::checkObjectExist_json(*v, std::string(key));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    engine::Settings::shared().setFile(fuzz::scratchFolder() + "settings.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint8_t* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t messageSize = zero ? size_t(zero - data) : size;
    const std::string message(reinterpret_cast<const char*>(data), messageSize);
    const size_t fileStart = zero ? messageSize + 1 : size;

    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    fuzz::writeScratch("test.xml", data + fileStart, size - fileStart);
    challenges->loadXMLintoDictionary(challenges->recordsPath);
    checkKeys(challenges);
    const size_t fromFile = challenges->records.size();
    challenges->appendGCMsToTheDict(message);
    checkKeys(challenges);
    for (size_t i = fromFile; i < challenges->records.size(); ++i) {
        const auto mapid = challenges->getNumberInGCM(int(i), "mapid");
        if (!mapid || challengeDifficultyOfLevel(*mapid) < 0) __builtin_trap();
    }
    readMessage(message);

    // The engine sends nothing here, so no answer may match.
    for (size_t i = 0; i < challenges->records.size(); ++i) {
        for (const std::string& key : ChallengeEngine::recordKeys()) challenges->getNumberInGCM(int(i), key);
        if (challenges->takeSentChallengeFor(int(i))) __builtin_trap();
    }

    const size_t count = challenges->records.size();
    if (!challenges->saveAsXMLfromDictionary(challenges->recordsPath)) __builtin_trap();
    challenges->loadXMLintoDictionary(challenges->recordsPath);
    if (challenges->records.size() != count) __builtin_trap();
    const std::vector<ChallengeRecord> once = challenges->records;
    if (!challenges->saveAsXMLfromDictionary(challenges->recordsPath)) __builtin_trap();
    challenges->loadXMLintoDictionary(challenges->recordsPath);
    if (challenges->records != once) __builtin_trap();
    challenges->records.clear();
    return 0;
}
