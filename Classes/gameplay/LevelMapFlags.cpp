/*
 * Gives the map's shared flag its storage and starting value.
 */
#include "gameplay/LevelMapFlags.h"

bool LevelMapFlags::showPreGameScreen = true;
