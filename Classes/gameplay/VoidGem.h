#pragma once
// A void cell: an empty place of the board's shape that nothing fills or chains.
#include "gameplay/Gem.h"

class VoidGem : public Gem {
public:
    static VoidGem* create();
    ~VoidGem() override;
    bool init() override;
    void loadAnim() override;
    void updateState() override {}
    void playAnimation(const std::string& section, bool loop) override;

    // The cell's picture, added by the board's factory.
    engine::Sprite* picture = nullptr;
};
