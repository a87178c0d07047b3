#pragma once
// A blocker: never chained, taken down by blasts.
#include "gameplay/Gem.h"

class BlockerGem : public Gem {
public:
    static BlockerGem* create();
    ~BlockerGem() override;
    bool init() override;
    void loadAnim() override;
    void playAnimation(const std::string& section, bool loop) override;
    void onSectionEnded(int clipId, const std::string& section) override;

    int hitsToDestroy = 0;
    int dimensions = 0;
};
