#pragma once
// The motion that moves a player's playhead (a layout's sequence player, a clip): it runs on the
// player's node, asks the player every frame and ends when the player says so. The player
// detaches it when it lets go of it (or goes away), after which it never calls back.
#include "engine/Action.h"

namespace engine {

template <class Player>
class PlayheadDriver : public Action {
public:
    explicit PlayheadDriver(Player* p) : player_(p) {}
    bool stepTo(double elapsed) override { return !player_ || player_->advance(this, elapsed); }
    void stopped() override {
        if (player_) player_->driverStopped(this);
    }
    void detach() { player_ = nullptr; }

private:
    Player* player_;
};

}  // namespace engine
