#pragma once
// The challenges' openers (ui/Openers.h): what the screens below open of the challenges by name
// (the pop-ups of a finished challenge game, ui::opener::ChallengeSentPopUp, ChallengeWonPopUp
// and ChallengeLostPopUp). The launch registers them (GameApplication).
void registerChallengeOpeners();
