/*
 * Reads the numbers in challenge record text against a range per key, and fills in the parameters
 * of outgoing challenges and answers. The key lookup picks the range and the parser applies it; an
 * answer starts as a new challenge and then gets its differences and result. Nothing here keeps
 * state, so the calls need no order.
 */
#include "challenges/ChallengeRules.h"

#include <charconv>
#include <cstdlib>

#include "challenges/PlayerInfo.h"
#include "platform/PushNames.h"

namespace {

// Both ends belong to the range.
struct NumberRange {
    const char* key;
    int64_t min;
    int64_t max;
};

// A level's runs and balls stay far below these; a timestamp is seconds since 1970 up to the
// end of the year 9999.
constexpr NumberRange kRanges[] = {
    {push::MapId, 1, 30},
    {push::TargetScore, 0, 99999},
    {push::Ball, 0, 9999},
    {push::RunDiff, 0, 99999},
    {push::BallDiff, 0, 9999},
    {push::PlayerLevel, PlayerInfo::kMinLevel, PlayerInfo::kMaxLevel},
    {push::Timestamp, 0, 253402300799LL},
    {push::ChallengeType, 0, 2},
};

constexpr const char kFbPrefix[] = "FB|";

}  // namespace

std::optional<int64_t> parseChallengeNumber(const std::string& text, int64_t min, int64_t max) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first == last) return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // "12x" yields 12 but leaves end short of last, and a number too big for 64 bits sets ec; both
    // give none.
    if (ec != std::errc() || end != last || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<int64_t> challengeRecordNumber(const std::string& key, const std::string& text) {
    for (const NumberRange& r : kRanges)
        if (key == r.key) return parseChallengeNumber(text, r.min, r.max);
    return std::nullopt;
}

int challengeDifficultyOfLevel(int64_t level) {
    if (level == 1) return 0;
    if (level >= 11 && level <= 20) return 1;
    if (level >= 21 && level <= 30) return 2;
    return -1;
}

std::string withoutFbPrefix(const std::string& id) {
    // compare stops at the end of a shorter id, so "F" or an empty id comes back unchanged. One
    // prefix is removed: "FB|FB|7" becomes "FB|7".
    return id.compare(0, sizeof kFbPrefix - 1, kFbPrefix) == 0 ? id.substr(sizeof kFbPrefix - 1) : id;
}

bool sameChallengeOpponent(const std::string& a, const std::string& b) {
    return withoutFbPrefix(a) == withoutFbPrefix(b);
}

ChallengeParams newChallengeOfGame(int mapid, const std::string& senderId, int runs, int balls, int64_t now) {
    ChallengeParams p;
    p.kind = 2;
    p.mapid = mapid;
    p.senderId = senderId;
    p.targetscore = runs;
    p.ball = balls;
    p.timestamp = now;
    p.resultKind = NEW_CHALLENGE;
    return p;
}

ChallengeParams answerOfGame(int mapid, const std::string& senderId, int target, int balls, int64_t timestamp, int runs,
                             int ballsBowled, bool won) {
    ChallengeParams p = newChallengeOfGame(mapid, senderId, target, balls, timestamp);
    // The sign is lost here, so `won` alone says who won. A target of 40 in 12 balls, answered
    // with 43 after 10, gives 3 and 2.
    p.rundiff = std::abs(target - runs);
    p.balldiff = std::abs(balls - ballsBowled);
    p.resultKind = won ? ACCEPTOR_WON : ACCEPTOR_LOST;
    return p;
}

std::string twoDigitCount(int count) { return (count >= 0 && count < 10 ? "0" : "") + std::to_string(count); }
