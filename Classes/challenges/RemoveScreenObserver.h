#pragma once
// What a screen that a row of its list can leave does before the row leaves it.
class RemoveScreenObserver {
public:
    virtual ~RemoveScreenObserver() = default;
    virtual void performCleanUp() = 0;
};
