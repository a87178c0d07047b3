#pragma once
// What a challenge game-over flow hands to ChallengeEngine::sendChallenge and
// sendChallengeToBots: the challenge (or the answer to one) to send. The engine only reads it.
#include <cstdint>
#include <string>

// ChallengeParams::resultKind.
enum ChallengeResultKind {
    NEW_CHALLENGE = 0,
    ACCEPTOR_LOST = 1,  // the answering player lost: the challenger won
    ACCEPTOR_WON = 2,   // the answering player won
};

struct ChallengeParams {
    int kind = 2;  // not read
    int mapid = 0;
    std::string senderId;  // the player's Qor id; not read
    int targetscore = 0;
    int ball = 0;
    int64_t timestamp = 0;  // seconds since 1970 when the challenge was made
    int balldiff = 0;
    int rundiff = 0;
    int spare = 0;  // not set by any flow
    int resultKind = NEW_CHALLENGE;
};
