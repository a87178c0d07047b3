#pragma once
// The batsman of the stadium layer: plays one shot section for every ball.
#include <string>

#include "engine/Node.h"

class Character : public engine::Node {
public:
    static Character* create();

    // Plays a shot ("Std", "Latecut", "Sixer", "Bowled", the special shots "Jocker_Six",
    // "Spl6_12", "Jocker_Out", "Win_Shot") or the idle loop.
    // partial: records the win shot only; the batsman's clip and timed events come with the
    // level scene's screens.
    virtual void playAnimation(const std::string& section, bool loop);

    bool isWinShotPlayed = false;
};
