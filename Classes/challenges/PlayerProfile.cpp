#include "challenges/PlayerProfile.h"

#include <tinyxml2.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scope.h"

namespace {

bool readDocument(const std::string& path, tinyxml2::XMLDocument& doc) {
    std::string bytes;
    if (!engine::Files::shared().readText(path, bytes) || bytes.empty()) return false;
    return doc.Parse(bytes.data(), bytes.size()) == tinyxml2::XML_SUCCESS && doc.RootElement();
}

bool writeDocument(const std::string& path, tinyxml2::XMLDocument& doc) {
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    return engine::Files::writeAtomically(path, printer.CStr(), size_t(printer.CStrSize() - 1));
}

// Each OPP_INFO element after OPP_COUNT, at most as many as it counts.
template <class Fn>
void eachRecord(const tinyxml2::XMLElement* root, Fn fn) {
    int count = 0;
    if (const tinyxml2::XMLElement* c = root->FirstChildElement("OPP_COUNT")) count = c->IntAttribute("oppcount", 0);
    int read = 0;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("OPP_INFO"); e && read < count;
         e = e->NextSiblingElement("OPP_INFO"), ++read)
        fn(*e);
}

std::string text(const tinyxml2::XMLElement& e, const char* name) {
    const char* v = e.Attribute(name);
    return v ? v : "";
}

tinyxml2::XMLElement* newFile(tinyxml2::XMLDocument& doc, int count) {
    doc.InsertEndChild(doc.NewDeclaration());
    tinyxml2::XMLElement* root = doc.NewElement("Root");
    doc.InsertEndChild(root);
    tinyxml2::XMLElement* c = doc.NewElement("OPP_COUNT");
    c->SetAttribute("oppcount", count);
    root->InsertEndChild(c);
    return root;
}

}  // namespace

PlayerProfile* PlayerProfile::getInstance() {
    static engine::ScopedInstance<PlayerProfile> slot(engine::Scope::Launch, [] { return new PlayerProfile(); });
    return slot.get();
}

PlayerProfile::PlayerProfile() {
    const std::string& folder = engine::Files::shared().writableFolder();
    opponentsPath = folder + "PlayerInfo.xml";
    userPath = folder + "UserPlayerInfo.xml";
}

bool PlayerProfile::checkIfBot(const std::string& text) { return text.find("Bots") != std::string::npos; }

void PlayerProfile::updateOpponentLevel(const std::string& id, int level, const std::string& picture,
                                        const std::string& name) {
    auto it = opponents.find(id);
    if (it != opponents.end()) {
        it->second.level = level;
        return;
    }
    PlayerInfo info;
    info.level = level;
    info.fburl = picture;
    info.name = name;
    info.bot = id == name;
    info.oppid = id;
    opponents[id] = info;
}

void PlayerProfile::clearMapData() { opponents.clear(); }

void PlayerProfile::loadTheOppMap() {
    clearMapData();
    tinyxml2::XMLDocument doc;
    if (!readDocument(opponentsPath, doc)) {
        engine::log("Load error");
        return;
    }
    eachRecord(doc.RootElement(), [this](const tinyxml2::XMLElement& e) {
        PlayerInfo info;
        info.oppid = text(e, "oppid");
        info.matwon = e.IntAttribute("matwon", 0);
        info.matlost = e.IntAttribute("matlost", 0);
        info.totmat = e.IntAttribute("totmat", 0);
        info.level = e.IntAttribute("level", 0);
        info.XP = e.IntAttribute("XP", 0);
        info.fburl = text(e, "fburl");
        info.name = text(e, "name");
        info.bot = e.IntAttribute("bot", 0) != 0;
        opponents[info.oppid] = info;
    });
}

bool PlayerProfile::saveTheOppMap() {
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root = newFile(doc, int(opponents.size()));
    for (const auto& [id, info] : opponents) {
        tinyxml2::XMLElement* e = doc.NewElement("OPP_INFO");
        e->SetAttribute("oppid", id.c_str());
        e->SetAttribute("matwon", info.matwon);
        e->SetAttribute("matlost", info.matlost);
        e->SetAttribute("totmat", info.totmat);
        e->SetAttribute("level", info.level);
        e->SetAttribute("XP", info.XP);
        e->SetAttribute("fburl", info.fburl.c_str());
        e->SetAttribute("name", info.name.c_str());
        e->SetAttribute("bot", info.bot ? 1 : 0);
        root->InsertEndChild(e);
    }
    if (!writeDocument(opponentsPath, doc)) return false;
    saveUserProfile();
    return true;
}

std::unique_ptr<PlayerInfo> PlayerProfile::loadUserProfile() const {
    tinyxml2::XMLDocument doc;
    if (!readDocument(userPath, doc)) {
        engine::log("Load error");
        return nullptr;
    }
    std::unique_ptr<PlayerInfo> last;
    eachRecord(doc.RootElement(), [&last](const tinyxml2::XMLElement& e) {
        last = std::make_unique<PlayerInfo>();
        last->matwon = e.IntAttribute("matwon", 0);
        last->matlost = e.IntAttribute("matlost", 0);
        last->totmat = e.IntAttribute("totmat", 0);
        last->level = e.IntAttribute("level", 0);
        last->XP = e.IntAttribute("XP", 0);
        last->bot = e.IntAttribute("bot", 0) != 0;
    });
    return last;
}

bool PlayerProfile::saveUserProfile() const {
    if (!userInfo) return false;
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root = newFile(doc, 1);
    tinyxml2::XMLElement* e = doc.NewElement("OPP_INFO");
    e->SetAttribute("oppid", "1");
    e->SetAttribute("matwon", userInfo->matwon);
    e->SetAttribute("matlost", userInfo->matlost);
    e->SetAttribute("totmat", userInfo->totmat);
    e->SetAttribute("level", userInfo->level);
    e->SetAttribute("XP", userInfo->XP);
    e->SetAttribute("bot", userInfo->bot ? 1 : 0);
    root->InsertEndChild(e);
    return writeDocument(userPath, doc);
}

void PlayerProfile::initUserProfile() {
    userInfo = loadUserProfile();
    if (!userInfo) {
        engine::log("CHALLENGE : User profile doen not exist so create one (OBJ)");
        userInfo = std::make_unique<PlayerInfo>();
    }
}
