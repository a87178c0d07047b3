#include "challenges/PlayerProfile.h"

#include <tinyxml2.h>

#include <cstdlib>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scope.h"

namespace {

std::string attributeText(const tinyxml2::XMLElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? v : "";
}

int attributeInt(const tinyxml2::XMLElement* e, const char* name) { return std::atoi(attributeText(e, name).c_str()); }

}  // namespace

PlayerProfile* PlayerProfile::getInstance() {
    static engine::ScopedInstance<PlayerProfile> slot(engine::Scope::Launch, [] {
        auto* p = new PlayerProfile();
        p->opponentsPath = engine::Files::shared().writableFolder() + "PlayerInfo.xml";
        return p;
    });
    return slot.get();
}

void PlayerProfile::clearMapData() { opponents.clear(); }

void PlayerProfile::loadTheOppMap() {
    clearMapData();
    tinyxml2::XMLDocument doc;
    if (!engine::Files::shared().exists(opponentsPath) ||
        doc.LoadFile(opponentsPath.c_str()) != tinyxml2::XML_SUCCESS) {
        engine::log("Load error");
        return;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement("Root");
    const tinyxml2::XMLElement* count = root ? root->FirstChildElement("OPP_COUNT") : nullptr;
    if (!count) {
        engine::log("Load error");
        return;
    }
    const int n = count->IntAttribute("oppcount", 0);
    int read = 0;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("OPP_INFO"); e && read < n;
         e = e->NextSiblingElement("OPP_INFO"), ++read) {
        PlayerInfo info;
        info.oppid = attributeText(e, "oppid");
        info.matwon = attributeInt(e, "matwon");
        info.matlost = attributeInt(e, "matlost");
        info.totmat = attributeInt(e, "totmat");
        info.level = attributeInt(e, "level");
        info.XP = attributeInt(e, "XP");
        info.fburl = attributeText(e, "fburl");
        info.name = attributeText(e, "name");
        info.bot = attributeInt(e, "bot") != 0;
        opponents[info.oppid] = info;
    }
}
