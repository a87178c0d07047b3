#pragma once
// One Facebook request (a gift or a ticket request) that the player received.
#include <string>

class giftReceivedUser {
public:
    giftReceivedUser();
    giftReceivedUser(const giftReceivedUser& other);
    giftReceivedUser& operator=(const giftReceivedUser& other);
    ~giftReceivedUser();

    std::string senderName;
    std::string requestId;  // deletes the request on the Java side later (Ostrel::clearFbData)
    std::string senderId;   // the Facebook id a gift or ticket is sent back to
};
