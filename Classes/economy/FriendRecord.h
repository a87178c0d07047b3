#pragma once
// The fields of a friend in a send list (and in its daily cache), shared by FriendInfo and
// FriendInfoTickets. Copied by value.
#include <string>
#include <vector>

class FriendRecord {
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
