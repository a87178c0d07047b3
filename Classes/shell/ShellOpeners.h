#pragma once
// The shell's openers (ui/Openers.h): what the screens below open of the shell by name. The
// launch registers them (GameApplication).
void registerShellOpeners();
