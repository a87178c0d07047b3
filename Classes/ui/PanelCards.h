#pragma once
// The card list the power-up panels show (the level's panel and the store's): the entries of
// "PowerUp.plist" in file order, each with the inventory's count and state of item i + 1 for
// entry i in place of the file's "Qty" and "State".
#include <vector>

#include "gameplay/CardData.h"

std::vector<CardData> readPanelCards();
