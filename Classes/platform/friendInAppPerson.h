#pragma once
// A Facebook (or Google+) friend who plays the game, as the Java side delivers it in its friend
// lists; bot opponents of a challenge use the same record. Copied by value.
#include <cstdint>
#include <string>
#include <vector>

class friendInAppPerson {
public:
    friendInAppPerson();
    friendInAppPerson(const friendInAppPerson& other);
    friendInAppPerson& operator=(const friendInAppPerson& other);
    ~friendInAppPerson();

    std::string fname;
    std::string lname;
    std::string imageUrl;
    std::string spare;  // kept in the record's layout; nothing fills or reads it
    std::string nid;
    std::vector<std::string> token;
    std::vector<std::string> aliases;
    std::vector<std::string> friendIds;
    uint32_t level = 0;
    int isBot = 0;
};
