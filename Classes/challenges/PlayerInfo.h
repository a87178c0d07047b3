#pragma once
// A challenge career: the player's own or an opponent's (for an opponent the counts are that
// opponent's wins and losses against the player).
#include <string>

struct PlayerInfo {
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 25;

    int level = kMinLevel;
    int XP = 250;
    int matwon = 0;
    int matlost = 0;
    int totmat = 0;
    std::string fburl;  // picture URL, or a bot's local picture path
    std::string name;
    bool bot = false;
    std::string oppid;  // the key among the opponents
};
