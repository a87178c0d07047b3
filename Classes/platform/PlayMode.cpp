/*
 * Starts the program outside challenge mode, with level 1 of the easy list preset.
 */
#include "platform/PlayMode.h"

bool PlayMode::challenge = false;
int PlayMode::challengeLevel = 1;
int PlayMode::challengeKind = 0;
std::string PlayMode::challengeLevelFile = "LevelData/Challenge/PVPEasy.plist";
