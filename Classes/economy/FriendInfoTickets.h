#pragma once
// One friend of the tickets pop-up's ask-friends list (and of its daily cache). The same fields
// as FriendInfo; copied by value.
#include <string>
#include <vector>

class FriendInfoTickets {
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
