#include "shell/GameApplication.h"

#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeOpeners.h"
#include "economy/EconomyOpeners.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "gameplay/GameSharedData.h"
#include "platform/Ostrel.h"
#include "shell/ShellOpeners.h"
#include "shell/SplashLayer.h"

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() = default;

bool GameApplication::didFinishLaunching() {
    engine::Stage& stage = engine::Stage::shared();
    stage.attachView();
    // The engine draws no frame statistics and only in 2-D without a depth test: nothing to
    // switch off here.
    stage.setFrameInterval(1.0 / 60.0);
    // Before the first scene: the splash reads the design scales.
    GameSharedData::getSharedInstance();
    // Push messages arrive from the first frame on; the challenge engine takes them from here.
    ChallengeEngine::getInstance();
    // Each subsystem registers the openers it owns for the screens below it.
    registerEconomyOpeners();
    registerChallengeOpeners();
    registerShellOpeners();
    stage.runFirst(SplashLayer::scene());
    return true;
}

void GameApplication::didEnterBackground() {
    Ostrel::showLoading("Loading....");
    engine::Stage::shared().pause();
    engine::Audio::shared().pauseMusic();
    engine::Audio::shared().pauseAllEffects();
}

void GameApplication::willEnterForeground() {
    engine::Stage::shared().resume();
    engine::Audio::shared().resumeMusic();
    engine::Audio::shared().resumeAllEffects();
}
