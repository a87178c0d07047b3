/*
 * Reaching the quantity exactly is enough, since the comparison includes equality.
 */
#include "platform/Task.h"

bool Task::isDone() const {
    Analytics* a = Analytics::sharedAnalytics();
    unsigned value = isCumulative ? a->getAccumValue(counter) : a->getValue(counter);
    return value >= quantity;
}
