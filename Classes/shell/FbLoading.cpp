#include "shell/FbLoading.h"

#include "engine/Log.h"

const ui::Members<FbLoading> FbLoading::members = {
    {"fbColor", &FbLoading::fbColor},
    {"loadingText", &FbLoading::loadingText},
};
const ui::Callbacks<FbLoading> FbLoading::callbacks = {};

FbLoading* FbLoading::getFbLoadingScreen() {
    engine::log("++LoadingScreen");
    FbLoading* overlay = ui::loadLayout<FbLoading>("GameUI/FB_Loading.ccbi");
    engine::log("--LoadingScreen");
    return overlay;
}

void FbLoading::setScaleBasedOnDesignResolution(float factor) {
    // A member the layout lacks has been reported by the load; the other is still scaled.
    if (fbColor) fbColor->setScale(fbColor->scale() * factor);
    if (loadingText) loadingText->setScale(loadingText->scale() * factor);
}
