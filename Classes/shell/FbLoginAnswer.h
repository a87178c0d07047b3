#pragma once
// What the hub reads of a Facebook login answer (Ostrel::fbUserJson): whether it could be read
// at all, whether the login failed, and the player's first name and picture for challenges.
// The text is untrusted: every member is type-checked and nothing of it is logged.
#include <string>

struct FbLoginAnswer {
    bool readable = false;  // a JSON object
    bool failed = true;     // "responseStatus" is "FAILED", missing or not a text
    std::string firstName;  // "data" -> "fname"; empty when missing or not a text
    std::string imageUrl;   // "data" -> "imageUrl"; empty when missing or not a text

    static FbLoginAnswer read(const std::string& text);
};
