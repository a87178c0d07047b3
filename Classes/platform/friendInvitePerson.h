#pragma once
// A Facebook friend who does not play yet and can be invited, as the Java side delivers it.
// Copied by value.
#include <string>
#include <vector>

class friendInvitePerson {
public:
    friendInvitePerson();
    friendInvitePerson(const friendInvitePerson& other);
    friendInvitePerson& operator=(const friendInvitePerson& other);
    ~friendInvitePerson();

    std::string fname;
    std::string lname;
    std::string fbRequestToken;  // secret of the invitation: never logged
    std::string imageUrl;
    std::vector<std::string> token;
    std::vector<std::string> aliases;
    std::vector<std::string> friendIds;
};
