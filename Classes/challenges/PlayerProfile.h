#pragma once
// The challenge careers: the player's own record and every opponent met in challenges (friends
// and bots), kept in "UserPlayerInfo.xml" and "PlayerInfo.xml" in the writable folder.
//
// partial: the XP table, the result updates, the challenge validity and the shared screenshot
// come with the challenges.
#include <map>
#include <memory>
#include <string>

#include "challenges/PlayerInfo.h"

class PlayerProfile {
public:
    static PlayerProfile* getInstance();

    // The player's own record from "UserPlayerInfo.xml", or a new level-1 record.
    // partial: the XP table it also loads comes with the challenges.
    void initUserProfile();
    // The opponents become exactly those of the opponents file ("Root", its "OPP_COUNT"
    // oppcount, then that many "OPP_INFO" elements at most); none when it is missing or empty.
    void loadTheOppMap();
    void clearMapData();
    // Writes the opponents file, then the player's own record; false when the opponents file
    // could not be written (the own record is then not written either).
    bool saveTheOppMap();
    // The opponent `id` gets `level`; an unknown id becomes a new opponent with that level, the
    // picture and the name, a bot when the id is its name.
    void updateOpponentLevel(const std::string& id, int level, const std::string& picture, const std::string& name);
    // A bot's picture path holds "Bots".
    static bool checkIfBot(const std::string& text);

    std::string playerName;
    std::string playerImageUrl;
    std::unique_ptr<PlayerInfo> userInfo;  // none until initUserProfile
    std::map<std::string, PlayerInfo> opponents;
    std::string opponentsPath;
    std::string userPath;

private:
    PlayerProfile();
    std::unique_ptr<PlayerInfo> loadUserProfile() const;
    bool saveUserProfile() const;
};
