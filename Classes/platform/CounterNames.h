#pragma once
// The names by which the achievement list's "task" key chooses a counter.
#include <string>

#include "platform/Analytics.h"

// The counter 1..14 of that name; 0 when the text names none of them.
int counterFromTaskName(const std::string& name);
// The name of counter 1..14; empty for any other value.
std::string taskNameOfCounter(int counter);
