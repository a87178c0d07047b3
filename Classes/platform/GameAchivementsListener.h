#pragma once
#include "platform/Task.h"

// Told of every achievement unlock.
class GameAchivementsListener {
public:
    virtual ~GameAchivementsListener() = default;
    virtual void achivementUnlocked(Task task) = 0;
};
