#pragma once
// One star slot of one level as "OptObj" stores it.
struct TaskStatus {
    int isDone = 0;
    int isKept = 0;
};
