#pragma once
// The click of a screen's buttons ("Sound/ui_sounds/ui_generic_click_1.wav"), silent on the
// devices that play no effects (Inventory::isS2).
namespace ui {
void playClickSound();
}
