#pragma once
// The ranges that numbers read from level and constant data must lie in. A downloaded list is
// untrusted: a number that fits an int can still overflow the sums the game makes with it, or
// make it allocate for it, so every number has a range that fits the game.
#include <string>

namespace engine {
class Dict;
}

// True when lo <= value <= hi; otherwise false and `error` := "<what> <value> is outside lo..hi".
bool inRange(const std::string& what, int value, int lo, int hi, std::string& error);

// Reads the integer `key` of `d` (0 when missing) into `out` and checks it against lo..hi; the
// error names it "<kind>: <key>".
bool readInRange(const engine::Dict* d, const char* kind, const char* key, int lo, int hi, int& out,
                 std::string& error);
