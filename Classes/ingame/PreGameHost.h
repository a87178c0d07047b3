#pragma once
// What the level start pop-up asks of the screen it stands on (the level map, which lives in a
// subsystem above the level's screens and implements this). Every operation does nothing here.
class PreGameHost {
public:
    virtual ~PreGameHost() = default;
    // The map's loading screen, shown while the level is started.
    virtual void playLoadingScreenAnimation() {}
    // The map lets go of its animation manager and its touch handler before it is left.
    virtual void removeAnimationManager() {}
    virtual void removeDelegate() {}
    // Starts the level: its scene replaces the map (a 0.5 s fade to black).
    virtual void loadLevelWithId(int level) { (void)level; }
    // The pop-up was put away: the map's "pre-game open" flag is cleared and its menu enabled.
    virtual void setPreGameOpen(bool open) { (void)open; }
    virtual void enableMenu() {}
};
