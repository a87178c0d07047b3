#pragma once
// What the level map keeps between its visits and the screens below it set: the map's
// MainMenu::showPreGameScreen under the name below, kept here so that the level-end flow and the
// level's screens can clear it without seeing the map.
struct LevelMapFlags {
    // MainMenu::showPreGameScreen: the next map opens the level start pop-up of the stored
    // "PreGameScreenToOpen" (true at start).
    static bool showPreGameScreen;
};
