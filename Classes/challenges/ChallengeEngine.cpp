#include "challenges/ChallengeEngine.h"

#include <cctype>

#include <rapidjson/document.h>
#include <tinyxml2.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scope.h"
#include "gameplay/GameSharedData.h"
#include "platform/JavaJson.h"
#include "platform/Ostrel.h"
#include "platform/PlayMode.h"

namespace {

// A key of a push message can only become an attribute when it is an XML name (a letter, '_',
// ':' or a non-ASCII byte first; then also digits, '-' and '.'); anything else would make the
// whole records file unreadable.
bool isXmlName(const std::string& key) {
    if (key.empty()) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        const bool start = c >= 0x80 || std::isalpha(c) || c == '_' || c == ':';
        if (!start && (i == 0 || !(std::isdigit(c) || c == '-' || c == '.'))) return false;
    }
    return true;
}

}  // namespace

bool& ChallengeEngine::isChallengeMode = PlayMode::challenge;
int& ChallengeEngine::levelIndex = PlayMode::challengeLevel;

ChallengeEngine* ChallengeEngine::getInstance() {
    static engine::ScopedInstance<ChallengeEngine> slot(engine::Scope::Launch, [] { return new ChallengeEngine(); });
    return slot.get();
}

ChallengeEngine::ChallengeEngine() : levelFile(PlayMode::challengeLevelFile), mode(PlayMode::challengeKind) {
    levelFile = "LevelData/Challenge/PVPEasy.plist";
    mode = 0;
    // The writable folder already ends with '/'.
    recordsPath = engine::Files::shared().writableFolder() + "test.xml";
    GameSharedData::setPushMessageReceiver([](const std::string& text) {
        ChallengeEngine* challenges = ChallengeEngine::getInstance();
        challenges->appendGCMsToTheDict(text);
        engine::log("NEW GCM PARSED");
        challenges->saveAsXMLfromDictionary(challenges->recordsPath);
    });
}

void ChallengeEngine::appendGCMsToTheDict(const std::string& text) {
    if (text.empty()) return;
    rapidjson::Document doc;
    std::string error;
    if (!parseJavaJson(text, doc, error) || !doc.IsArray()) {
        engine::log("Challenge messages could not be parsed");
        return;
    }
    for (const rapidjson::Value& message : doc.GetArray()) {
        if (!message.IsObject()) continue;
        std::map<std::string, std::string> record;
        for (auto m = message.MemberBegin(); m != message.MemberEnd(); ++m) {
            const rapidjson::Value& v = m->value;
            std::string value;
            if (v.IsString())
                value.assign(v.GetString(), v.GetStringLength());
            else if (v.IsInt64())
                value = std::to_string(v.GetInt64());
            else if (v.IsNumber())
                value = std::to_string(v.GetDouble());
            else
                continue;
            record[std::string(m->name.GetString(), m->name.GetStringLength())] = value;
        }
        records.push_back(record);
    }
}

void ChallengeEngine::saveAsXMLfromDictionary(const std::string& path) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    tinyxml2::XMLElement* root = doc.NewElement("Root");
    doc.InsertEndChild(root);
    tinyxml2::XMLElement* count = doc.NewElement("GCM_COUNT");
    count->SetAttribute("gcmcount", int(records.size()));
    root->InsertEndChild(count);
    for (const auto& record : records) {
        tinyxml2::XMLElement* info = doc.NewElement("GCM_INFO");
        for (const auto& [key, value] : record) {
            if (isXmlName(key)) {
                info->SetAttribute(key.c_str(), value.c_str());
            } else {
                engine::log("Challenge record key is no XML name; not written");
            }
        }
        root->InsertEndChild(info);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize counts the closing zero.
    if (engine::Files::writeAtomically(path, printer.CStr(), size_t(printer.CStrSize() - 1)))
        engine::log("Success");
    else
        engine::warn("Could not write the challenge records to %s", path.c_str());
}

void ChallengeEngine::loadXMLintoDictionary(const std::string&) {
    records.clear();
    tinyxml2::XMLDocument doc;
    std::string bytes;
    if (!engine::Files::shared().readText(recordsPath, bytes) || bytes.empty() ||
        doc.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
        engine::log("Load error");
        return;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    int count = 0;
    if (const tinyxml2::XMLElement* c = root->FirstChildElement("GCM_COUNT")) count = c->IntAttribute("gcmcount", 0);
    int read = 0;
    for (const tinyxml2::XMLElement* info = root->FirstChildElement("GCM_INFO"); info && read < count;
         info = info->NextSiblingElement("GCM_INFO"), ++read) {
        std::map<std::string, std::string> record;
        for (const tinyxml2::XMLAttribute* a = info->FirstAttribute(); a; a = a->Next()) record[a->Name()] = a->Value();
        records.push_back(std::move(record));
    }
}

void ChallengeEngine::parseNotifications() {
    const std::string text = Ostrel::getAllNotifications();
    if (text.empty()) {
        engine::log("read json file error!");
        return;
    }
    // What the file holds first, then the new messages after it.
    loadXMLintoDictionary(recordsPath);
    const size_t before = records.size();
    appendGCMsToTheDict(text);
    if (records.size() != before) saveAsXMLfromDictionary(recordsPath);
}

std::string ChallengeEngine::getValueInGCM(int index, const std::string& key) const {
    if (index < 0 || size_t(index) >= records.size()) return {};
    auto it = records[size_t(index)].find(key);
    return it == records[size_t(index)].end() ? std::string() : it->second;
}
