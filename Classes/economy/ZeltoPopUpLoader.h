#pragma once
// Makes the welcome pop-up for the layout reader (registered as "ZeltoPopUp").
#include "economy/ZeltoPopUp.h"
#include "engine/NodeLoader.h"

class ZeltoPopUpLoader : public engine::LoaderOf<ZeltoPopUp> {
public:
    static ZeltoPopUpLoader* loader() { return engine::make<ZeltoPopUpLoader>(); }
};
