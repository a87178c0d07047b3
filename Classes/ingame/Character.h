#pragma once
// The batsman of the stadium layer: plays one shot for every ball. Three clips draw him: the
// normal shots (with the idle loop), the special shots, and an effects layer that plays the
// special sections over them. At a fixed point of each shot he plays its sound and starts the
// HUD's outcome display through the score keeper.
#include <string>

#include "engine/ClipListener.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"

class Character : public engine::Node, public engine::ClipListener {
public:
    static Character* create();
    bool init() override;

    // Plays a shot ("Std", "Latecut", "Sixer", "Bowled" on the normal clip; the special shots
    // "Jocker_Six", "Spl6_12", "Jocker_Out", "Win_Shot" on the special clip and its effects,
    // always once) or the idle loop.
    virtual void playAnimation(const std::string& section, bool loop);
    // The timed events of every shot, at their frames.
    void setTimedCallBacks();
    void stopAllAnimations();
    void initialize(const std::string& text) { (void)text; }

    void clipSectionEnded(int clipId, const std::string& section) override;
    void clipTimedEvent(int clipId, const std::string& section, int eventId) override;

    // Children of the batsman, in this order; null when a clip can't be read.
    engine::ClipPlayer* batsmanNode = nullptr;
    engine::ClipPlayer* specialShotNode = nullptr;
    engine::ClipPlayer* effectsNode = nullptr;
    bool isWinShotPlayed = false;

private:
    engine::ClipPlayer* addClip(const char* file, bool shown);
    void glassCrackChance();
};
