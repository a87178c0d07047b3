#pragma once
// What the friends pop-ups (gifts, tickets) ask of the screen they sit on. The home hub and the
// level map are above this layer, so each implements this and adds the pop-up as its child; the
// pop-up finds its host as its parent. A pop-up without such a parent asks nothing.
#include <string>

namespace engine {
class Node;
}

class FriendsPopUpHost {
public:
    enum class Kind { Hub, LevelMap };
    virtual ~FriendsPopUpHost() = default;

    virtual Kind popUpHostKind() const = 0;
    // The hub's button menus on again (HomeScreen::enableMenu).
    virtual void enableMenu() = 0;
    // "In" or "Out" on the host's Facebook loading overlay (HomeScreen::playAnimationForFbLoading,
    // the map's own copy of that overlay).
    virtual void playAnimationForFbLoading(const std::string& name) = 0;
    // Received tickets were accepted: the hub zeroes HomeScreen::m_minsToNextLife and clears
    // HomeScreen::m_lifeTimerFirstPass; the map calls MainMenu::reset().
    virtual void resetLivesTimer() = 0;
    // MainMenu::ticketPopUpOpen := false (the map); the hub has no such flag.
    virtual void clearTicketPopUpOpen() {}

    // The host of a pop-up: its parent when that implements this interface, else null.
    static FriendsPopUpHost* of(engine::Node* popUp);
    // Places a pop-up in the middle of the window.
    static void centreInWindow(engine::Node* popUp);
};
