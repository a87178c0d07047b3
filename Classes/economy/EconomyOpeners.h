#pragma once
// The economy's openers (ui/Openers.h): what the screens below open of the economy by name. The
// launch registers them (GameApplication).
void registerEconomyOpeners();
