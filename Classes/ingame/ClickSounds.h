#pragma once
// The two click sounds of the level's pop-ups; like every sound effect they are skipped on the
// silent device (Inventory::isS2).
inline constexpr const char* kClickSound1 = "Sound/ui_sounds/ui_generic_click_1.wav";
inline constexpr const char* kClickSound2 = "Sound/ui_sounds/ui_generic_click_2.wav";

void playClickSound1();
void playClickSound2();
