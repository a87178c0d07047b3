#pragma once
// One challenge career: the player's own, or a rival's as met in challenges.
#include <string>

struct PlayerInfo {
    int level = 1;
    int XP = 0;
    int matwon = 0;
    int matlost = 0;
    int totmat = 0;
    std::string fburl;  // picture address, or a bot's picture file
    std::string name;
    bool bot = false;
    std::string oppid;  // the key among the opponents
};
