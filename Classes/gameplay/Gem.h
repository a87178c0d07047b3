#pragma once
// A tile of the board: a coloured ball, and the base of every special kind. It carries its kind,
// colour, cell and hit count, plays its clip by named sections and follows the small state
// machine the chain code drives through requestedState (see TileAnimationRules.h).
#include <string>

#include "engine/ClipListener.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Weak.h"
#include "gameplay/TileType.h"

class PuzzleLayer;

class Gem : public engine::Node, public engine::ClipListener {
public:
    static constexpr int kClipId = 1;
    static constexpr int kPreviewClipId = 2;

    static Gem* create();
    ~Gem() override;
    bool init() override;

    // Speed factor for the requested state (a ball in a chain runs faster the longer the chain).
    virtual void updateSpeed();
    // Applies requestedState: plays the state's section when the state changed.
    virtual void updateState();
    virtual void loadPCEffect();
    virtual void enablePCeffect();
    virtual void disablePCEffect();
    virtual void setAnimatorSpeed(float speed);
    virtual bool isPlaying() const;
    virtual void playAnimation(const std::string& section, bool loop);
    virtual void onSectionEnded(int clipId, const std::string& section);
    virtual void onTimedEvent(int clipId, const std::string& section, int eventId);
    virtual void loadAnim();
    virtual void updateEffect() {}
    virtual void setTintVisibilty(bool shown);
    // A rainbow's RainBow::isColourSet; null for every other kind (the chain asks).
    virtual bool* rainbowColourSet() { return nullptr; }

    // The clip kit's listener calls.
    void clipSectionEnded(int clipId, const std::string& section) override { onSectionEnded(clipId, section); }
    void clipTimedEvent(int clipId, const std::string& section, int eventId) override {
        onTimedEvent(clipId, section, eventId);
    }

    int hitsLeft = 1;
    int hitsTotal = 0;
    bool isActive = true;
    bool isPcEffectOn = false;
    int currentState = 5;
    int previousState = 5;
    std::string lastEndedSection = "NONE";
    int tileType = TNONE;
    bool isMarked = false;
    int requestedState = 0;
    engine::ClipPlayer* pcEffectNode = nullptr;  // child, or none
    engine::ClipPlayer* animNode = nullptr;      // child, or none
    std::string colorId;                         // compared as text by the chain
    int color = 0;
    bool isInChain = false;
    // Per-move marks, cleared with isInChain when a chain ends.
    bool isHitThisMove = false;
    bool isCountedThisMove = false;
    int col = 0;
    int row = 0;
    int rowBeforeFall = 0;
    bool isMoved = false;
    engine::Sprite* tintSprite = nullptr;  // child, or none

    // A joker took part in the chain being drawn.
    static bool isJokerIncluded;

    // The board that placed the tile (PuzzleLayer::placeTile); null before that, or once the
    // board is gone.
    PuzzleLayer* board() const { return board_.get(); }
    void setBoard(PuzzleLayer* b);

protected:
    // Builds the tile's clip from `file`, shows it at the tile scale at `z` and starts "ball_spawn".
    void spawnClip(const std::string& file, int z);
    // The hidden tint sprite of tutorial highlighting.
    void addTint(const std::string& picture, int z, bool scaled);
    // Plays a sound effect unless effects are switched off on this device.
    static void playSound(const std::string& file);
    // Tiles, tints and lines are drawn for half size at design scale 1.
    static float tileScale();
    // Length of the chain being drawn on the tile's board (0 without one).
    int chainLength() const;

private:
    engine::Weak<PuzzleLayer> board_;
};
