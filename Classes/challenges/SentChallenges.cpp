/*
 * Keeps the sent challenges in memory, oldest first, and mirrors them to a plist. load replaces
 * the list and save writes it whole; add and take change only memory, so their effect lasts beyond
 * this run only after a save. Both drop expired entries first, using the time the caller passes
 * in.
 */
#include "challenges/SentChallenges.h"

#include <algorithm>
#include <utility>

#include "challenges/ChallengeRules.h"
#include "engine/Data.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/StoredFile.h"
#include "platform/PushNames.h"

namespace {

constexpr const char* kEntriesKey = "sent";

// Every value is stored as text and checked again here. One missing or out-of-range value rejects
// the whole entry, so no half-filled challenge can be matched; "bot" must be 0 or 1.
std::optional<SentChallenge> entryFrom(const engine::Dict* d) {
    if (!d) return std::nullopt;
    SentChallenge e;
    e.recipient = d->textOf("id");
    const auto timestamp = challengeRecordNumber(push::Timestamp, d->textOf("timestamp"));
    const auto mapid = challengeRecordNumber(push::MapId, d->textOf("mapid"));
    const auto target = challengeRecordNumber(push::TargetScore, d->textOf("target"));
    const auto balls = challengeRecordNumber(push::Ball, d->textOf("balls"));
    const auto bot = parseChallengeNumber(d->textOf("bot"), 0, 1);
    if (e.recipient.empty() || !timestamp || !mapid || !target || !balls || !bot) return std::nullopt;
    e.timestamp = *timestamp;
    e.mapid = int(*mapid);
    e.target = int(*target);
    e.balls = int(*balls);
    e.bot = *bot == 1;
    return e;
}

}  // namespace

SentChallenges::SentChallenges(std::string path) : path_(std::move(path)) {}

void SentChallenges::load() {
    entries_.clear();
    std::vector<uint8_t> bytes;
    switch (engine::StoredFile::read(path_, bytes)) {
        // No file yet is a normal state: the list stays empty, without a warning or a copy.
        case engine::StoredFile::Read::Missing: return;
        case engine::StoredFile::Read::Refused:
            engine::warn("The sent challenges file could not be read; the list starts empty");
            engine::StoredFile::keepCorruptCopy(path_);
            return;
        case engine::StoredFile::Read::Ok: break;
    }
    // An empty file also counts as an empty list and is not treated as corrupt.
    if (bytes.empty()) return;
    engine::Ref<engine::Dict> root = engine::plist::parseDict(bytes.data(), bytes.size(), path_);
    const engine::List* list = root ? root->list(kEntriesKey) : nullptr;
    if (!list) {
        // The next save replaces it: a copy stays for the player.
        engine::warn("The sent challenges file %s is corrupt (no list); the list starts empty", path_.c_str());
        engine::StoredFile::keepCorruptCopy(path_);
        return;
    }
    for (size_t i = 0; i < list->count(); ++i)
        if (auto e = entryFrom(list->atAs<engine::Dict>(i))) entries_.push_back(std::move(*e));
    // The file keeps the list's order, so the oldest are in front: of 305 entries the first 5 go.
    // Expired entries are not dropped here, as load is given no time.
    if (entries_.size() > kMaxEntries) entries_.erase(entries_.begin(), entries_.end() - kMaxEntries);
}

// The keys and the text form must stay in step with entryFrom, which reads them back.
bool SentChallenges::save() const {
    engine::Ref<engine::Dict> root = engine::Dict::make();
    engine::List* list = engine::List::make();
    for (const SentChallenge& e : entries_) {
        engine::Dict* d = engine::Dict::make();
        d->setText("id", e.recipient);
        d->setText("timestamp", std::to_string(e.timestamp));
        d->setText("mapid", std::to_string(e.mapid));
        d->setText("target", std::to_string(e.target));
        d->setText("balls", std::to_string(e.balls));
        d->setText("bot", e.bot ? "1" : "0");
        list->add(d);
    }
    root->set(kEntriesKey, list);
    return engine::plist::writeDict(root.get(), path_);
}

// Appending keeps the oldest-first order that the cap and take rely on. With 300 live entries the
// new one makes 301, and the front one is erased.
void SentChallenges::add(SentChallenge entry, int64_t now) {
    dropExpired(now);
    entries_.push_back(std::move(entry));
    if (entries_.size() > kMaxEntries) entries_.erase(entries_.begin(), entries_.end() - kMaxEntries);
}

// The search runs from the oldest entry. If a bot has entries of times 100 and 200 on one map, an
// answer without a timestamp takes 100 first, and a second one takes 200. A friend's answer
// without a timestamp matches nothing.
std::optional<SentChallenge> SentChallenges::take(const std::string& answerer, std::optional<int64_t> timestamp,
                                                  int mapid, int64_t now) {
    dropExpired(now);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const SentChallenge& e) {
        if (e.mapid != mapid || !sameChallengeOpponent(e.recipient, answerer)) return false;
        return timestamp ? e.timestamp == *timestamp : e.bot;
    });
    if (it == entries_.end()) return std::nullopt;
    // Moved out before the erase, which destroys the element and invalidates the iterator.
    SentChallenge found = std::move(*it);
    entries_.erase(it);
    return found;
}

// An entry aged exactly 604800 seconds stays and one second more removes it; a timestamp later
// than now gives a negative age and stays. remove_if keeps the order of the rest.
void SentChallenges::dropExpired(int64_t now) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [now](const SentChallenge& e) { return now - e.timestamp > kKeepSeconds; }),
                   entries_.end());
}
