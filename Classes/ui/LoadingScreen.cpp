/*
 * Builds the loading overlay and runs its two clips. init makes the clips and the tips,
 * getLoadingScreen reads the layout, scales the bound nodes and hangs each clip in its holder, and
 * the two play methods start them. Bound nodes and clips are tested before use, so an incomplete
 * layout still gives an overlay.
 */
#include "ui/LoadingScreen.h"

#include <cstdlib>

#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"

const ui::Members<LoadingScreen> LoadingScreen::members = {
    {"colorGradient", &LoadingScreen::colorGradient},
    {"bg", &LoadingScreen::bg},
    {"batAnim", &LoadingScreen::batAnim},
    {"loadingAnim", &LoadingScreen::loadingAnim},
    {"label", &LoadingScreen::label},
    {"tipLabel", &LoadingScreen::tipLabel},
    {"dot", &LoadingScreen::dot},
};
const ui::Callbacks<LoadingScreen> LoadingScreen::callbacks = {};

LoadingScreen* LoadingScreen::create() { return engine::create<LoadingScreen>(); }

bool LoadingScreen::init() {
    if (!engine::Layer::init()) return false;
    batsManAnim = engine::ClipPlayer::make("GameUI/LoadingUI/LoadingBatAnim.sam", 0, this);
    textAnim = engine::ClipPlayer::make("GameUI/LoadingUI/LoadingTextAnim.sam", 0, this);
    tips = {
        "Longer chains = More runs",
        "Watch the scoreboard at all times!",
        "Sign in to Google+ to try achievements",
        "Stuck on a level? Use powerups to help you win",
        "Like us on FB to stay up to date on the game",
        "Like our game? Rate us on Google Play",
        "Send gifts to FB friends to get gifts back ",
    };
    return true;
}

LoadingScreen* LoadingScreen::getLoadingScreen() {
    LoadingScreen* overlay = ui::loadLayout<LoadingScreen>("GameUI/LoadingUI.ccbi");
    if (!overlay) return nullptr;
    overlay->setPosition(0, 0);
    // The layout entry says Scale::None, so loadLayout makes no scaling call and this is the one
    // that counts. It must run once per overlay: the factors multiply the current scale, so a
    // second call would compound them.
    overlay->setScaleBasedOnDesignResolution(GameSharedData::getSharedInstance()->designScale);
    if (overlay->batAnim && overlay->batsManAnim) overlay->batAnim->add(overlay->batsManAnim.get());
    if (overlay->loadingAnim && overlay->textAnim) overlay->loadingAnim->add(overlay->textAnim.get());
    return overlay;
}

engine::Scene* LoadingScreen::waitingScene() {
    engine::Scene* scene = engine::Scene::make();
    if (LoadingScreen* overlay = getLoadingScreen()) {
        scene->add(overlay);
        overlay->playAnimationForBatsManAnim("Idle", true);
        overlay->playTextAnim("Idle", true);
    }
    return scene;
}

void LoadingScreen::setScaleBasedOnDesignResolution(float f) {
    // Works from the scale the layout gave: with 0.8 in the layout and f = 1.5, a label ends at
    // 1.2 and a clip holder at 0.6.
    for (engine::Node* n : {static_cast<engine::Node*>(colorGradient.get()), static_cast<engine::Node*>(label.get()),
                            static_cast<engine::Node*>(tipLabel.get()), static_cast<engine::Node*>(dot.get())})
        if (n) n->setScale(n->scale() * f);
    for (engine::Node* n : {batAnim.get(), loadingAnim.get()})
        if (n) n->setScale(n->scale() * f * 0.5f);
    // The background ignores f and takes maxScale directly.
    if (bg) bg->setScale(bg->scale() * GameSharedData::getSharedInstance()->maxScale);
}

void LoadingScreen::playAnimationForBatsManAnim(const std::string& section, bool loop) {
    // Set even when the batsman clip is null, so the flag tells that showing was requested, not
    // that a clip runs.
    isShowing = true;
    setLoadingScreenText();
    if (batsManAnim) batsManAnim->play(section, loop);
}

void LoadingScreen::playTextAnim(const std::string& section, bool loop) {
    // Neither sets isShowing nor draws a tip; a full showing also needs
    // playAnimationForBatsManAnim.
    if (textAnim) textAnim->play(section, loop);
}

void LoadingScreen::setLoadingScreenText() {
    // lrand48 gives no negative number, so the cast to size_t keeps the value: a draw of 16 with 7
    // tips picks index 2, the third tip. The empty test below prevents a modulo by zero.
    const long draw = lrand48();
    if (label && !tips.empty()) label->setText(tips[size_t(draw) % tips.size()]);
}
