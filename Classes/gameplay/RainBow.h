#pragma once
// The rainbow: joins any chain; the first colour ball after it sets the chain's colour.
#include "gameplay/Gem.h"

class RainBow : public Gem {
public:
    static RainBow* create();
    ~RainBow() override;
    bool init() override;
    void loadAnim() override;
    void playAnimation(const std::string& section, bool loop) override;
    void onSectionEnded(int clipId, const std::string& section) override;
    bool* rainbowColourSet() override { return &isColourSet; }

    int hitsToDestroy = 0;
    int dimensions = 0;
    // A colour ball after it has set the chain's colour.
    bool isColourSet = false;
};
