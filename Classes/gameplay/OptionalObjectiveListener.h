#pragma once
struct ConditionInfo;

// Told about every met objective each time the objectives are checked.
class OptionalObjectiveListener {
public:
    virtual ~OptionalObjectiveListener() = default;
    virtual void onOptionalObjectiveDone(ConditionInfo* info) = 0;
};
