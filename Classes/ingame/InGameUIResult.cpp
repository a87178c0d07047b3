#include "engine/Menu.h"
#include "ingame/InGameUI.h"
#include "ingame/PostGameScreen.h"

ResultScreen* InGameUI::resultScreen() const { return postGameScreen.get(); }

ResultScreen* InGameUI::loadResultScreen() {
    postGameScreen = PostGameScreen::loadPostGameScreen();
    return postGameScreen.get();
}

void InGameUI::setPauseButtonEnabled(bool enabled) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(m_pauseButton.get())) item->setEnabled(enabled);
    if (auto* menu = dynamic_cast<engine::Menu*>(m_pauseButton.get())) menu->setEnabled(enabled);
}
