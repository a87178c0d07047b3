#pragma once
// A wicket bomb: counts the turns down and costs a wicket when it explodes.
#include "engine/Label.h"
#include "gameplay/Gem.h"

class WicketBomb : public Gem {
public:
    static WicketBomb* create();
    ~WicketBomb() override;
    bool init() override;
    void loadAnim() override;
    void updateState() override;
    void playAnimation(const std::string& section, bool loop) override;
    void onSectionEnded(int clipId, const std::string& section) override;

    bool isTurnOver() const { return turnOver; }
    // Shows turnsLeft on the label.
    void showTurns();

    int hitsToDestroy = 0;
    int dimensions = 0;
    int chanceToTrigger = 0;
    int turnsLeft = 0;
    bool turnOver = false;
    bool isLastToExplode = false;
    engine::Label* turnsLabel = nullptr;  // child
};
