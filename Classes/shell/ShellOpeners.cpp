#include "shell/ShellOpeners.h"

#include "engine/Layer.h"
#include "shell/HomeScreen.h"
#include "shell/MainMenu.h"
#include "ui/Openers.h"

void registerShellOpeners() {
    // A new scene with a fresh hub; the caller changes the scene with the fade it wants.
    ui::Openers::add(ui::opener::HomeScreen,
                     [](engine::Node*) -> engine::Node* { return HomeScreen::homeScreenScene(); });
    // A new level map on the player's area; the caller puts it in a scene and fades to it.
    ui::Openers::add(ui::opener::LevelMap,
                     [](engine::Node*) -> engine::Node* { return MainMenu::openOnPlayerArea(false); });
    ui::Openers::add(ui::opener::LevelMapFromHome,
                     [](engine::Node*) -> engine::Node* { return MainMenu::openOnPlayerArea(true); });
}
