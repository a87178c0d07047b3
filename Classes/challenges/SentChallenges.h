#pragma once
// The challenges this install sent, one entry per recipient, kept in a small file in the
// writable folder. An answer that arrives is settled only against an entry it matches, and the
// entry is then taken off the list, so one answer delivered twice (or an answer nobody asked
// for) is never credited again. Entries go after seven days, and the list keeps the newest few
// hundred.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "challenges/SentChallenge.h"

class SentChallenges {
public:
    static constexpr const char* kFileName = "SentChallenges.plist";
    static constexpr int64_t kKeepSeconds = int64_t(7) * 24 * 60 * 60;
    static constexpr size_t kMaxEntries = 300;

    explicit SentChallenges(std::string path);

    // The entries become those of the file (none when it is missing, too large or unreadable,
    // and a copy is kept of one that is there but unreadable; an entry with a missing or
    // out-of-range value is left out).
    void load();
    // Writes the whole list; false when the file could not be written.
    bool save() const;

    // Adds an entry as the newest, after dropping those older than seven days at `now` (seconds
    // since 1970); beyond the cap the oldest go.
    void add(SentChallenge entry, int64_t now);

    // The entry an answer matches, taken off the list: the same opponent ("FB|" aside) and map,
    // and the same challenge timestamp. A bot's answer without a timestamp (a Java side that does
    // not echo it) matches the bot's oldest entry of that map. None when nothing matches; entries
    // older than seven days at `now` match nothing and are dropped.
    std::optional<SentChallenge> take(const std::string& answerer, std::optional<int64_t> timestamp, int mapid,
                                      int64_t now);

    const std::vector<SentChallenge>& entries() const { return entries_; }
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

private:
    void dropExpired(int64_t now);

    std::string path_;
    std::vector<SentChallenge> entries_;
};
