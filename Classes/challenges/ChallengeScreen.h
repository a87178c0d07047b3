#pragma once
// The challenge hub's list of pending challenges (the notification list): one cell per record
// of the challenge engine, whose buttons open the received, won and lost pop-ups.
#include "engine/Layer.h"

class ChallengeScreen : public engine::Layer {
public:
    static ChallengeScreen* create() { return engine::create<ChallengeScreen>(); }
    // Drops record `index` (the records file rewritten) and rebuilds the list.
    // partial: drops the record; the cells are built with the challenge hub.
    void refreshList(int index);
    // The cells' buttons off while a pop-up of the hub is open, and on again.
    // partial: no cells until the challenge hub is built.
    void disableAllTheMenus();
    void enableAllTheMenus();
};
