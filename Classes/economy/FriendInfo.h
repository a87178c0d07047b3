#pragma once
// One friend of the gift pop-up's send list (and of its daily cache). Copied by value.
#include <string>
#include <vector>

class FriendInfo {
public:
    std::string fname;
    std::string lname;
    std::string imageUrl;
    std::vector<std::string> token;
    std::vector<std::string> aliases;
    std::vector<std::string> friendIds;
    std::string fbRequestToken;  // invitation of a friend who does not play yet; never logged
    std::string nid;             // Facebook id of a friend who plays; empty for the others
};
