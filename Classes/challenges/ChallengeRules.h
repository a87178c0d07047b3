#pragma once
// What a challenge message's numbers and ids may be. Messages come from other phones through
// the Java side, so every number is read with the range its key can take, and friend ids are
// compared the way the two ends write them.
#include <cstdint>
#include <optional>
#include <string>

#include "challenges/ChallengeParams.h"

// The decimal integer that the whole of `text` is (an optional '-', then digits), when it lies
// within [min, max]; none for any other text.
std::optional<int64_t> parseChallengeNumber(const std::string& text, int64_t min, int64_t max);

// The number a challenge record holds under `key` ("mapid", "targetscore", "ball", "rundiff",
// "balldiff", "playerlevel", "timestamp", "challengetype"), read within that key's range: none
// when the text is no number, lies outside the range, or the key holds no number.
std::optional<int64_t> challengeRecordNumber(const std::string& key, const std::string& text);

// The difficulty whose level list holds the challenge level `level`: 0 for level 1, 1 for 11 to
// 20, 2 for 21 to 30, -1 for any other level.
int challengeDifficultyOfLevel(int64_t level);

// A friend id without its leading "FB|": the picker sends to "FB|" + id, while an answer carries
// the answerer's own login id, with or without it.
std::string withoutFbPrefix(const std::string& id);
bool sameChallengeOpponent(const std::string& a, const std::string& b);

// The challenge a finished game sends, to the picked opponents or back to a record's sender: the
// player's runs are the target to beat in `balls`, stamped `now`.
ChallengeParams newChallengeOfGame(int mapid, const std::string& senderId, int runs, int balls, int64_t now);

// The answer to a received challenge of `target` runs in `balls`, stamped `timestamp` by its
// challenger, played to `runs` after `ballsBowled` balls: the result kind from the answering
// player's side and the absolute run and ball differences.
ChallengeParams answerOfGame(int mapid, const std::string& senderId, int target, int balls, int64_t timestamp, int runs,
                             int ballsBowled, bool won);

// A win count as the result pop-ups write it: two digits up to 9 ("07"), the number from 10 on.
std::string twoDigitCount(int count);
