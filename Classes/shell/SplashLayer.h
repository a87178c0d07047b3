#pragma once
// The start-up scene. For now it holds the one start-up step the inventory needs.
// partial: the scene itself (logins, launch events, downloads, the splash animation) comes with
// the app shell.

// The device model that plays no sound effects but the joker's selection sound.
constexpr const char* kSilentDeviceModel = "GT-I9100";

class SplashLayer {
public:
    // What every start of the app does with the inventory: the device check that silences
    // sound effects on one phone model, then on the first launch (stored
    // "isFirstPlayInventory", default true) the starting cards — every card entry i of
    // "PowerUp.plist" gives item i + 1 its "Qty" and "State"; the flag is then stored false, the
    // settings flushed and the inventory saved — and on every later launch the cards saved by
    // earlier runs ("inventory.dat").
    static void startUpInventory();
};
