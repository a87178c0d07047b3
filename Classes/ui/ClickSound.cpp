/*
 * Plays one fixed effect through the shared audio object unless Inventory::isS2 is set.
 */
#include "ui/ClickSound.h"

#include "engine/Audio.h"
#include "platform/Inventory.h"

namespace ui {
void playClickSound() {
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ui_sounds/ui_generic_click_1.wav");
}
}  // namespace ui
