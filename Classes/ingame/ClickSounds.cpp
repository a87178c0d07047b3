/*
 * Hands both click sounds to the shared audio player through one helper that checks
 * Inventory::isS2.
 */
#include "ingame/ClickSounds.h"

#include "engine/Audio.h"
#include "platform/Inventory.h"

namespace {

void play(const char* file) {
    if (!Inventory::isS2) engine::Audio::shared().playEffect(file);
}

}  // namespace

void playClickSound1() { play(kClickSound1); }
void playClickSound2() { play(kClickSound2); }
