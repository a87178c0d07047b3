#pragma once
// The wait overlay of the hub and of the level map: a coloured layer and a text shown while the
// game waits for friend data from Facebook. It has no buttons and takes no touches or keys; the
// host builds one, parks it in "Normal", and the gift and tickets pop-ups run "In" when they
// start to wait and "Out" when the data is in.
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/NodeLoader.h"
#include "ui/Screen.h"

class FbLoading : public engine::Layer, public ui::Screen<FbLoading> {
public:
    static constexpr ui::LayoutInfo layout{"FbLoading", "FbLoading", ui::Scale::Design, nullptr};
    static const ui::Members<FbLoading> members;
    static const ui::Callbacks<FbLoading> callbacks;

    static FbLoading* create() { return engine::create<FbLoading>(); }
    // Reads "GameUI/FB_Loading.ccbi" and scales both members by the design scale; runs no
    // sequence. The caller adds it and keeps the animation manager (animationManager).
    static FbLoading* getFbLoadingScreen();
    // Both members: their scale times `factor`.
    void setScaleBasedOnDesignResolution(float factor);

    engine::Ref<engine::ColorLayer> fbColor;
    engine::Ref<engine::Label> loadingText;
};

// Makes the wait overlay for the layout reader (registered as "FbLoading").
using FbLoadingLoader = engine::LoaderOf<FbLoading>;
