#pragma once
// The proximity cleaner: a special tile left by a long chain; its blast takes the tiles around it.
#include "gameplay/Gem.h"

class SpecialGem : public Gem {
public:
    static SpecialGem* create();
    ~SpecialGem() override;
    void loadAnim() override;
    void playAnimation(const std::string& section, bool loop) override;
    void onSectionEnded(int clipId, const std::string& section) override;

    // What the blast catches: 1 the eight surrounding cells, 2 the column, 3 the row, 4 both.
    int explosionKind = 1;
};
