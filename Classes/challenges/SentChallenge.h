#pragma once
// One challenge this install sent, to one recipient: what an answer to it must repeat, and the
// target and balls it is settled against.
#include <cstdint>
#include <string>

struct SentChallenge {
    std::string recipient;  // as it was sent: "FB|" + id for a friend, the name for a bot
    int64_t timestamp = 0;  // the challenge's, seconds since 1970
    int mapid = 0;
    int target = 0;
    int balls = 0;
    bool bot = false;
};
