#include "ingame/Character.h"

Character* Character::create() {
    auto* c = new Character();
    if (!c->init()) {
        delete c;
        return nullptr;
    }
    c->autorelease();
    return c;
}

void Character::playAnimation(const std::string& section, bool loop) {
    (void)loop;
    if (section == "Win_Shot") isWinShotPlayed = true;
}
