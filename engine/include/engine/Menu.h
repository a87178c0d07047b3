#pragma once
// Buttons. A Menu holds MenuItems and registers one targeted, swallowing touch handler at
// kPriority when it enters: touchBegan claims only when the menu is visible, enabled, all its
// ancestors visible and an enabled item lies under the touch; touchEnded fires the item chosen at
// began when the touch still lies on it. The handlers are public so screens can forward touches.
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

using ButtonHandler = std::function<void(Counted* sender)>;

class MenuItem : public Node {
public:
    static MenuItem* make(const std::string& normal, const std::string& selected, const std::string& disabled,
                          ButtonHandler handler);
    void setHandler(ButtonHandler h) { handler_ = std::move(h); }
    void setEnabled(bool e) { enabled_ = e; }
    bool enabled() const { return enabled_; }
    void setSelected(bool s) { selected_ = s; }
    bool selected() const { return selected_; }
    // Fires the handler with this item as the sender.
    void activate();
    const std::string& normalPicture() const { return normal_; }
    const std::string& selectedPicture() const { return selectedPic_; }
    const std::string& disabledPicture() const { return disabled_; }
    // The name of the callback bound by a layout (for tests and messages).
    const std::string& callbackName() const { return callbackName_; }
    void setCallbackName(std::string n) { callbackName_ = std::move(n); }

private:
    std::string normal_, selectedPic_, disabled_, callbackName_;
    ButtonHandler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

class Menu : public Node, public TouchHandler {
public:
    static constexpr int kPriority = -100;  // after tap-forwarding scroll views, before the board
    static Menu* make(std::vector<MenuItem*> items = {});
    void addItem(MenuItem* item, int z = 0, int tag = -1);
    void setEnabled(bool e) { enabled_ = e; }
    bool enabled() const { return enabled_; }
    MenuItem* firstItem() const;
    MenuItem* itemAt(Point world) const;
    void setTouchPriority(int p);
    int touchPriority() const { return priority_; }
    // The item picked by the touch in progress (null when none).
    MenuItem* chosenItem() const { return chosen_.get(); }

    bool touchBegan(TouchPoint*) override;
    void touchMoved(TouchPoint*) override;
    void touchEnded(TouchPoint*) override;
    void touchCancelled(TouchPoint*) override;

    void onEnter() override;
    void onExit() override;

private:
    bool enabled_ = true;
    int priority_ = kPriority;
    Ref<MenuItem> chosen_;  // the item picked at began, held until the touch ends
};

}  // namespace engine
