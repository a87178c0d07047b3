/*
 * Reads a level's objectives by entry number behind one shared bounds check.
 */
#include "ingame/ObjectiveLines.h"

#include "gameplay/ConditionManager.h"

namespace {

bool has(const ConditionManager& m, int entry) {
    // The sign test comes before the cast: -1 as size_t would be a huge index. A null slot counts
    // as lacking.
    return entry >= 0 && size_t(entry) < m.conditions.size() && m.conditions[size_t(entry)];
}

}  // namespace

bool objectiveMetOrKept(const ConditionManager& m, int entry) {
    if (!has(m, entry)) return false;
    if (m.conditions[size_t(entry)]->isDone) return true;
    // taskStatus has a length of its own, so it needs its own check.
    return size_t(entry) < m.taskStatus.size() && m.taskStatus[size_t(entry)].isKept != 0;
}

const std::string* objectiveText(const ConditionManager& m, int entry) {
    return has(m, entry) ? &m.conditions[size_t(entry)]->text : nullptr;
}
