#pragma once
// The settings pop-up of the home hub: music and sound-effect sliders (stored, and applied to the
// audio at once), the notifications switch (kept on the Java side) and three links opened in the
// browser.
#include <string>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class SettingsScreen : public engine::Layer, public ui::Screen<SettingsScreen>, public ClosePopUpBehaviour {
public:
    static constexpr ui::LayoutInfo layout{"SettingsScreen", "SettingsUI", ui::Scale::Max, "Normal"};
    static const ui::Members<SettingsScreen> members;
    static const ui::Callbacks<SettingsScreen> callbacks;

    static SettingsScreen* create();
    // Reads "GameUI/SettingsUI.ccbi" at (0, 0), scaled by the larger design scale, "Normal"
    // played; then the sliders, the stored volumes and the notification state.
    static SettingsScreen* loadSettingsScreen();

    // "m_colorLayer" and "m_settingsNode" × scale.
    void setScaleBasedOnDesignResolution(float scale);
    // Runs a sequence: "In" opens, "Out" and "Normal" close.
    void playAnimation(const std::string& name);
    // The music (tag 1) and sound (tag 2) sliders at "track1" and "track2".
    void placeUIElements();
    // "musicLevel" and "soundLevel" (0.75 unless stored) into the audio and the sliders.
    void setSoundLevelFromCache();
    // The switch from the Java side, shown and sent back.
    void initialiseNotification();
    // A slider moved.
    void valueChanged(engine::Counted* sender);

    void closeButtonClicked(engine::Counted* sender);
    void moreGamesClicked(engine::Counted* sender);
    void privacyPolicyClicked(engine::Counted* sender);
    void termsClicked(engine::Counted* sender);
    void notificationsClicked(engine::Counted* sender);
    // The back key through the hub.
    void closeActionHandling() override;

    engine::Ref<engine::ColorLayer> m_colorLayer;
    engine::Ref<engine::Node> m_settingsNode;
    engine::Ref<engine::Label> onText, offText;
    engine::Ref<engine::Sprite> track1, track2;
    engine::Ref<engine::Slider> musicSlider, soundSlider;
    bool notificationOn = true;

private:
    void showNotificationState();
    bool suppress_ = false;
};

// Makes the settings pop-up for the layout reader (registered as "SettingsUI").
using SettingsScreenLoader = engine::LoaderOf<SettingsScreen>;
