#pragma once
// Makes the settings pop-up for the layout reader (registered as "SettingsUI").
#include "economy/SettingsScreen.h"
#include "engine/NodeLoader.h"

class SettingsScreenLoader : public engine::LoaderOf<SettingsScreen> {
public:
    static SettingsScreenLoader* loader() { return engine::make<SettingsScreenLoader>(); }
};
