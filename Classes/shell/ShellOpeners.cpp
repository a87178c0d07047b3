#include "shell/ShellOpeners.h"

#include "engine/Layer.h"
#include "shell/HomeScreen.h"
#include "ui/Openers.h"

void registerShellOpeners() {
    // A new scene with a fresh hub; the caller changes the scene with the fade it wants.
    ui::Openers::add(ui::opener::HomeScreen,
                     [](engine::Node*) -> engine::Node* { return HomeScreen::homeScreenScene(); });
}
