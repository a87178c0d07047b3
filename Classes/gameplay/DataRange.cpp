/*
 * Checks numbers from the data lists against inclusive bounds and words the error for the caller.
 */
#include "gameplay/DataRange.h"

#include "engine/Data.h"

bool inRange(const std::string& what, int value, int lo, int hi, std::string& error) {
    if (value >= lo && value <= hi) return true;
    error = what + " " + std::to_string(value) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi);
    return false;
}

bool readInRange(const engine::Dict* d, const char* kind, const char* key, int lo, int hi, int& out,
                 std::string& error) {
    // Written before the check, so `out` holds the rejected number after a failure.
    out = d->intOf(key);
    return inRange(std::string(kind) + ": " + key, out, lo, hi, error);
}
