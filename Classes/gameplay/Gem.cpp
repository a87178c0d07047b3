/*
 * Runs a tile's clips, tint and sounds and moves the tile from one animation state to the next.
 * Other code sets requestedState; updateState makes it the current state and plays the matching
 * section, while updateSpeed fits the clip's speed to the state and the chain length. When a
 * section ends, onSectionEnded starts the follow-up or requests another state, which the next
 * updateState picks up. The clip pointers may be null, and the methods that use them test for
 * that.
 */
#include "gameplay/Gem.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/TileAnimationRules.h"
#include "platform/Inventory.h"

bool Gem::isJokerIncluded = false;

Gem* Gem::create() { return engine::create<Gem>(); }

Gem::~Gem() = default;

bool Gem::init() {
    isInChain = false;
    isHitThisMove = false;
    isCountedThisMove = false;
    isMoved = false;
    isMarked = false;
    return true;
}

float Gem::tileScale() { return 0.5f * GameSharedData::getSharedInstance()->designScale; }

void Gem::setBoard(PuzzleLayer* b) { board_ = b; }

// A tile without a board counts as having a chain of 0, which the speed code treats as no new
// speed.
int Gem::chainLength() const {
    const PuzzleLayer* b = board();
    return b ? int(b->chain.length()) : 0;
}

void Gem::playSound(const std::string& file) {
    if (Inventory::isS2) return;
    engine::Audio::shared().playEffect(file);
}

void Gem::spawnClip(const std::string& file, int z) {
    animNode = engine::ClipPlayer::make(file, kClipId, this);
    if (!animNode) return;
    animNode->setScale(tileScale());
    add(animNode, z);
    animNode->play("ball_spawn", false);
}

// The tint starts hidden and is shown through setTintVisibilty.
void Gem::addTint(const std::string& picture, int z, bool scaled) {
    tintSprite = engine::Sprite::fromFile(picture);
    if (scaled) tintSprite->setScale(tileScale());
    tintSprite->setVisible(false);
    add(tintSprite, z);
}

void Gem::loadAnim() {
    animNode = engine::ClipPlayer::make("Animations/Tiles/ball.sam", kClipId, this);
    if (animNode) {
        // The colour id is text: "3" selects Ball3_Light.png, Ball3_Pattern.png and
        // Ball3_Base.png, and text without a leading number gives 0.
        const int n = std::atoi(colorId.c_str());
        char name[32];
        std::snprintf(name, sizeof name, "Ball%d_Light.png", n);
        animNode->replacePart("ball_80x80_2.png", name);
        std::snprintf(name, sizeof name, "Ball%d_Pattern.png", n);
        animNode->replacePart("ball_80x80_3.png", name);
        std::snprintf(name, sizeof name, "Ball%d_Base.png", n);
        animNode->replacePart("ball_80x80.png", name);
        animNode->setScale(tileScale());
        add(animNode, 100);
    }
    addTint("GemTint.png", 200, true);
    if (animNode) animNode->play("ball_spawn", false);
    // Cuts off effects still sounding, so when several balls load in a row their spawn sounds do
    // not pile up.
    engine::Audio::shared().stopAllEffects();
    playSound("Sound/ball_sounds/ball_spawn.wav");
}

void Gem::loadPCEffect() {
    // Has its own clip id so that onSectionEnded can tell its endings from those of the ball's
    // clip.
    pcEffectNode = engine::ClipPlayer::make("Animations/Tiles/Special_tile_affected_bg.sam", kPreviewClipId, this);
    if (!pcEffectNode) return;
    pcEffectNode->setScale(tileScale());
    pcEffectNode->setVisible(false);
    add(pcEffectNode, 90);
    pcEffectNode->play("zoom_in_bg", false);
}

void Gem::enablePCeffect() {
    isPcEffectOn = true;
    // Only a hidden effect is started, so repeated calls do not restart the zoom.
    if (pcEffectNode && !pcEffectNode->visible()) {
        pcEffectNode->play("zoom_in_bg", false);
        pcEffectNode->setVisible(true);
    }
}

void Gem::disablePCEffect() {
    isPcEffectOn = false;
    if (pcEffectNode) pcEffectNode->setVisible(false);
}

void Gem::setTintVisibilty(bool shown) {
    if (tintSprite) tintSprite->setVisible(shown);
}

bool Gem::isPlaying() const { return animNode && animNode->playing(); }

void Gem::setAnimatorSpeed(float speed) {
    if (animNode) animNode->setSpeed(speed);
}

void Gem::playAnimation(const std::string& section, bool loop) {
    // "ball_destroy" is a request rather than a fixed section: destroySectionFor picks the one for
    // the tile type. Other names are played as given and draw no random numbers.
    if (section != "ball_destroy") {
        if (animNode) animNode->play(section, loop);
        return;
    }
    const bool colourBall = isColourTile(tileType);
    if (colourBall) engine::log("++ball destroy for color tile");
    if (animNode) animNode->play(destroySectionFor(tileType), loop);
    if (colourBall) engine::log("--ball destroy for color tile");
    // Two draws that choose nothing but keep the level's random sequence as it always was.
    if (lrand48() % 3 != 0) (void)(lrand48() % 3);
}

void Gem::updateSpeed() {
    const float speed = speedForState(tileType, requestedState, chainLength(), animNode ? animNode->speed() : 1.0f);
    // A chain of no tiles gives no speed; the clip keeps the one it has.
    if (speed > 0) setAnimatorSpeed(speed);
}

void Gem::updateState() {
    // Shifts on each call, even without a change, so after an idle call previousState equals
    // currentState. The early return below keeps the running section from starting over.
    previousState = currentState;
    currentState = requestedState;
    if (currentState == previousState) return;
    if (auto s = sectionForState(tileType, currentState)) playAnimation(s->name, s->loop);
}

void Gem::onSectionEnded(int clipId, const std::string& section) {
    if (clipId != kClipId) return;
    if (section == "ball_spawn") {
        playAnimation("ball_normal", false);
    } else if (section == "ball_on_release") {
        if (!isSpecialKind(tileType) && requestedState != STATE_LONG_CHAIN) {
            // A chain of 4 gives speed 2.0; with no chain the clip keeps its speed.
            const float speed = 0.5f * float(chainLength());
            if (speed > 0) setAnimatorSpeed(speed);
            engine::log("Gem Speed: %f", double(speed));
            // Only a request: the section for it starts at the next updateState.
            requestedState = STATE_IN_CHAIN;
        }
    }
    // Recorded last and only for the tile's own clip, as other clip ids have already returned.
    lastEndedSection = section;
}

void Gem::onTimedEvent(int clipId, const std::string& section, int eventId) {
    (void)clipId;
    (void)section;
    (void)eventId;
}
