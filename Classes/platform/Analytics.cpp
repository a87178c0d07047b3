/*
 * Keeps two tallies per counter: a lasting one, which save and load move to and from disk, and one
 * for the run, which can be reset. Changes by addValue or setValue update both and then have the
 * achievements checked for that counter. Indexes that are no counter are ignored, or read as 0.
 */
#include "platform/Analytics.h"

#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scope.h"
#include "platform/ByteLayout.h"
#include "platform/GameAchivements.h"

engine::ScopedInstance<Analytics>& Analytics::slot() {
    static engine::ScopedInstance<Analytics> s(engine::Scope::Launch, [] { return new Analytics(); });
    return s;
}

Analytics* Analytics::sharedAnalytics() { return slot().get(); }

void Analytics::shutdown() { slot().drop(); }

void Analytics::addValue(Counters k, uint16_t n) {
    if (!isCounter(k)) return;
    accumValues[k] += n;
    // The cast keeps the run tally to 16 bits: 65535 plus 1 becomes 0, while the lasting tally
    // goes on counting.
    runValues[k] = uint16_t(runValues[k] + n);
    GameAchivements::sharedGameAchievemnts()->checkAchivements(k);
}

void Analytics::setValue(Counters k, uint16_t v) {
    if (!isCounter(k)) return;
    accumValues[k] = v;
    runValues[k] = v;
    GameAchivements::sharedGameAchievemnts()->checkAchivements(k);
}

unsigned Analytics::getValue(Counters k) const { return isCounter(k) ? runValues[k] : 0; }

unsigned Analytics::getAccumValue(Counters k) const { return isCounter(k) ? accumValues[k] : 0; }

void Analytics::resetValue(Counters k) {
    if (isCounter(k)) runValues[k] = 0;
}

// `to` itself is not reset: from 3 to 6 clears 3, 4 and 5. Lasting tallies stay.
void Analytics::resetValues(Counters from, Counters to) {
    for (int k = from; k < to; ++k) {
        if (isCounter(k)) runValues[k] = 0;
    }
}

void Analytics::initRunCounters() { engine::log("Analytics::initRunCounters"); }

std::string Analytics::filePath() { return engine::Files::shared().writableFolder() + "analytics.dat"; }

// Writes a zero byte, then four bytes per counter in index order. A counter's index is therefore
// its place in the file, and renumbering counters would misread existing files.
bool Analytics::save() {
    std::vector<uint8_t> out;
    bytes::putU8(out, 0);
    for (uint32_t v : accumValues) bytes::putU32(out, v);
    if (!engine::Files::writeAtomically(filePath(), out.data(), out.size())) {
        bytes::reportOpenFailure(filePath());
        return false;
    }
    return true;
}

bool Analytics::load() {
    std::vector<uint8_t> in;
    if (!engine::Files::shared().readAll(filePath(), in)) {
        bytes::reportOpenFailure(filePath());
        return false;
    }
    // Checked before anything is read, so a refused file leaves the tallies as they were.
    if (in.size() < kFileSize || in[0] != 0) {
        engine::log("analytics: %s is short or of another version, not read", filePath().c_str());
        return false;
    }
    // Counter 2 starts at byte 9, after the leading byte and two values. Run tallies are not
    // touched.
    for (int k = 0; k < kCounters; ++k) bytes::getU32(in, 1 + 4 * size_t(k), accumValues[k]);
    return true;
}
