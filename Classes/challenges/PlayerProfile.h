#pragma once
// The challenge careers: the rivals met in challenges (friends and bots), kept in the writable
// folder's "PlayerInfo.xml".
// partial: the player's own record, XP and levels, the result updates and the saving come with
// the challenges.
#include <map>
#include <string>

#include "challenges/PlayerInfo.h"

class PlayerProfile {
public:
    static PlayerProfile* getInstance();

    // Forgets every rival, then reads them back from the opponents file ("Root", its
    // "OPP_COUNT" oppcount, then that many "OPP_INFO" elements at most); a missing or empty file
    // leaves none.
    void loadTheOppMap();
    void clearMapData();

    std::string opponentsPath;  // the writable folder's "PlayerInfo.xml"
    std::map<std::string, PlayerInfo> opponents;
};
