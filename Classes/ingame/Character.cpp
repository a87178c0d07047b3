#include "ingame/Character.h"

Character* Character::create() { return engine::create<Character>(); }

void Character::playAnimation(const std::string& section, bool loop) {
    (void)loop;
    if (section == "Win_Shot") isWinShotPlayed = true;
}
