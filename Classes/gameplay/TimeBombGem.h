#pragma once
// A time bomb: a tile the layout can place; nothing acts on its effect.
#include "gameplay/Gem.h"

class TimeBombGem : public Gem {
public:
    static TimeBombGem* create();
    ~TimeBombGem() override;
    bool init() override;
    void loadAnim() override;
    void updateEffect() override {}

    void initTimeBomb(int first, int second, int effect);
    // Draws a new effect (lrand48() % 3) and returns it.
    int getBombEffect();
    void setBombEffect(int effect) { bombEffect = effect; }

    int firstValue = 0;
    int secondValue = 0;
    int bombEffect = 0;  // TimeBombEffect::BombEffect 0, 1, 2
};
