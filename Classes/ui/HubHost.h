#pragma once
// What the hub's pop-ups ask of the hub that hosts them: the hub (shell) implements it, and a
// pop-up of a lower subsystem finds it as its parent (HubHost::of(getParent())). A pop-up whose
// parent is no hub (a test scene, the level map) gets null and skips the call.
namespace engine {
class Node;
}

namespace ui {

class HubHost {
public:
    virtual ~HubHost() = default;
    // The hub's seven button menus on or off; every pop-up gives them back when it closes.
    virtual void enableMenu() {}
    virtual void disableMenu() {}
    // The daily reward tells whether a reward waits.
    virtual void setDailBonusActive(bool active) { (void)active; }
    // The hub's lives label.
    virtual void setTicketCount(int count) { (void)count; }

    // `node` as a hub, or null.
    static HubHost* of(engine::Node* node);
};

}  // namespace ui
