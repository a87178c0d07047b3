#pragma once
// The joker: joins any chain and may turn the ball into a six.
#include "gameplay/Gem.h"

class Joker : public Gem {
public:
    static Joker* create();
    ~Joker() override;
    bool init() override;
    void loadAnim() override;
    void playAnimation(const std::string& section, bool loop) override;
    void onSectionEnded(int clipId, const std::string& section) override;

    int hitsToDestroy = 0;
    int dimensions = 0;
};
