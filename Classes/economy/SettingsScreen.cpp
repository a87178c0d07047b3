/*
 * Builds the settings panel: two volume sliders, a notification switch and links to outside pages.
 * loadSettingsScreen makes the sliders in code, fills them from the stored levels and then sets up
 * the switch. From then on valueChanged passes slider moves to the audio engine and the stored
 * settings, with suppress_ holding it back while the stored values are being loaded. Both ways of
 * closing play "Out" and turn the hub's menu on again when the parent is a hub.
 */
#include "economy/SettingsScreen.h"

#include "engine/Audio.h"
#include "engine/Settings.h"
#include "platform/AppLinks.h"
#include "platform/LeanPlumVariable.h"
#include "ui/ClickSound.h"
#include "ui/HubHost.h"

const ui::Members<SettingsScreen> SettingsScreen::members = {
    {"m_colorLayer", &SettingsScreen::m_colorLayer},
    {"m_settingsNode", &SettingsScreen::m_settingsNode},
    {"onText", &SettingsScreen::onText},
    {"offText", &SettingsScreen::offText},
    {"track1", &SettingsScreen::track1},
    {"track2", &SettingsScreen::track2},
};
const ui::Callbacks<SettingsScreen> SettingsScreen::callbacks = {
    {"closeButtonClicked", &SettingsScreen::closeButtonClicked},
    {"moreGamesClicked", &SettingsScreen::moreGamesClicked},
    {"privacyPolicyClicked", &SettingsScreen::privacyPolicyClicked},
    {"termsClicked", &SettingsScreen::termsClicked},
    {"notificationsClicked", &SettingsScreen::notificationsClicked},
};

namespace {
// Used for music and for sound when no level has been stored yet.
constexpr float kDefaultLevel = 0.75f;
// Both sliders share one change handler, which tells them apart by these tags.
constexpr int kMusicTag = 1;
constexpr int kSoundTag = 2;
}  // namespace

SettingsScreen* SettingsScreen::create() { return engine::create<SettingsScreen>(); }

SettingsScreen* SettingsScreen::loadSettingsScreen() {
    SettingsScreen* s = ui::loadLayout<SettingsScreen>("GameUI/SettingsUI.ccbi");
    if (!s) return nullptr;
    s->setPosition(0, 0);
    // The sliders must exist before the levels are read: setSoundLevelFromCache skips a null
    // slider, so in the other order the volumes would be right but the sliders would not show
    // them.
    s->placeUIElements();
    s->setSoundLevelFromCache();
    s->initialiseNotification();
    return s;
}

// The factor is multiplied into the present scale, so each further call scales the panel again.
void SettingsScreen::setScaleBasedOnDesignResolution(float scale) {
    if (m_colorLayer) m_colorLayer->setScale(m_colorLayer->scale() * scale);
    if (m_settingsNode) m_settingsNode->setScale(m_settingsNode->scale() * scale);
}

void SettingsScreen::playAnimation(const std::string& name) { runKeepingOpen(name, ui::Opens::In, isOpen); }

void SettingsScreen::placeUIElements() {
    struct Row {
        // A pointer to member lets one loop fill both slider fields.
        engine::Ref<engine::Slider> SettingsScreen::*slider;
        engine::Sprite* track;
        const char* thumb;
        int tag;
    };
    const Row rows[] = {
        {&SettingsScreen::musicSlider, track1.get(), "GameUI/GamePause_UI/music_btn.png", kMusicTag},
        {&SettingsScreen::soundSlider, track2.get(), "GameUI/GamePause_UI/sound_btn.png", kSoundTag},
    };
    for (const Row& row : rows) {
        engine::Slider* slider = engine::Slider::make("GameUI/GamePause_UI/Pause_Bar_Bg.png",
                                                      "GameUI/GamePause_UI/Pause_Bar_Fill.png", row.thumb);
        // The same 0 to 1 range serves as slider value, audio volume and stored level, so no
        // conversion is needed anywhere.
        slider->setRange(0, 1);
        slider->setAnchor({0.5f, 0.5f});
        slider->setTag(row.tag);
        slider->onChanged(this, [this](engine::Counted* sender) { valueChanged(sender); });
        this->*row.slider = slider;
        // Both sliders go under the parent of track1, or under the screen itself when there is
        // none. Positions are relative to the parent, so the place copied from track2 fits only if
        // track2 shares that parent.
        engine::Node* host = track1 && track1->parent() ? track1->parent() : this;
        if (row.track) {
            // The slider takes its track's place and size (the pause screen's bar pictures are
            // drawn for its wider panel).
            slider->setPosition(row.track->position());
            slider->setScaleX(row.track->scaleX());
            slider->setScaleY(row.track->scaleY());
        }
        host->add(slider);
    }
}

void SettingsScreen::setSoundLevelFromCache() {
    engine::Settings& settings = engine::Settings::shared();
    const float music = settings.floatOf("musicLevel", kDefaultLevel);
    const float sound = settings.floatOf("soundLevel", kDefaultLevel);
    engine::Audio::shared().setMusicVolume(music);
    engine::Audio::shared().setEffectsVolume(sound);
    // Setting a slider's value can fire its change handler, which would write the levels just read
    // straight back to the settings; the flag makes valueChanged return early.
    suppress_ = true;
    if (musicSlider) musicSlider->setValue(music);
    if (soundSlider) soundSlider->setValue(sound);
    suppress_ = false;
}

// A sender that is not a slider, or one with another tag, changes nothing. Each accepted move is
// flushed at once, so the level is kept without waiting for the screen to close.
void SettingsScreen::valueChanged(engine::Counted* sender) {
    auto* slider = dynamic_cast<engine::Slider*>(sender);
    if (!slider || suppress_) return;
    engine::Settings& settings = engine::Settings::shared();
    if (slider->tag() == kMusicTag) {
        engine::Audio::shared().setMusicVolume(slider->value());
        settings.setFloat("musicLevel", slider->value());
        settings.flush();
    } else if (slider->tag() == kSoundTag) {
        engine::Audio::shared().setEffectsVolume(slider->value());
        settings.setFloat("soundLevel", slider->value());
        settings.flush();
    }
}

void SettingsScreen::showNotificationState() {
    if (onText) onText->setVisible(notificationOn);
    if (offText) offText->setVisible(!notificationOn);
}

// Takes the stored status as the starting point, shows it and hands it back to the switch as 1 or
// 0, so labels, field and switch agree before the first tap.
void SettingsScreen::initialiseNotification() {
    notificationOn = LeanPlumVariable::getNotificationStatus();
    showNotificationState();
    LeanPlumVariable::setNotificationSwitch(notificationOn ? 1 : 0);
}

// Flips the field first, since both the labels and the value passed on are taken from it.
void SettingsScreen::notificationsClicked(engine::Counted*) {
    ui::playClickSound();
    notificationOn = !notificationOn;
    showNotificationState();
    LeanPlumVariable::setNotificationSwitch(notificationOn ? 1 : 0);
}

void SettingsScreen::moreGamesClicked(engine::Counted*) {
    ui::playClickSound();
    AppLinks::open(AppLinks::developerPage, "the developer page");
}

void SettingsScreen::privacyPolicyClicked(engine::Counted*) {
    ui::playClickSound();
    AppLinks::open(AppLinks::privacyPolicy(), "the privacy policy");
}

void SettingsScreen::termsClicked(engine::Counted*) {
    ui::playClickSound();
    AppLinks::open(AppLinks::terms(), "the terms of service");
}

void SettingsScreen::closeButtonClicked(engine::Counted*) {
    playAnimation("Out");
    if (ui::HubHost* hub = ui::HubHost::of(parent())) hub->enableMenu();
    ui::playClickSound();
}

// Closes the panel without a button tap: there is no click sound, and isOpen is cleared directly
// before the sequence starts.
void SettingsScreen::closeActionHandling() {
    isOpen = false;
    if (ui::HubHost* hub = ui::HubHost::of(parent())) hub->enableMenu();
    playAnimation("Out");
}
