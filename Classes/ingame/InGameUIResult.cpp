/*
 * Loads the result screen into the HUD's postGameScreen member and hands out plain pointers to it.
 */
#include "ingame/InGameUI.h"
#include "ingame/PostGameScreen.h"

ResultScreen* InGameUI::resultScreen() const { return postGameScreen.get(); }

ResultScreen* InGameUI::loadResultScreen() {
    postGameScreen = PostGameScreen::loadPostGameScreen();
    return postGameScreen.get();
}
