#include "challenges/ChallengeOpeners.h"

#include "ui/Openers.h"

void registerChallengeOpeners() {
    // partial: the sent, won and lost pop-ups register their openers here once they are built;
    // until then opening one logs and records a miss.
}
