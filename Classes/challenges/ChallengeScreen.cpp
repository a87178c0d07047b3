#include "challenges/ChallengeScreen.h"

#include "challenges/ChallengeEngine.h"

void ChallengeScreen::refreshList(int index) { ChallengeEngine::getInstance()->removeGCM(index); }

void ChallengeScreen::disableAllTheMenus() {}

void ChallengeScreen::enableAllTheMenus() {}
