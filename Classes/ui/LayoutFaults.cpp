/*
 * Turns layout problems into log lines and an alert box, and a Scale into its factor, for the
 * templates of Screen.h.
 */
#include "ui/LayoutFaults.h"

#include <cstdio>

#include "engine/Log.h"
#include "gameplay/GameSharedData.h"
#include "ui/Screen.h"

namespace ui {

void reportLayoutFault(const char* screen, const char* hook, int line, const std::string& detail) {
    engine::log("%s: %s", screen, detail.c_str());
    // snprintf cuts a longer text to 255 characters plus the terminator, so a long name cannot
    // overrun the buffer.
    char text[256];
    std::snprintf(text, sizeof text, "%s.h function:%s line:%d", screen, hook, line);
    engine::alertBox(text, "Assert error");
}

void reportNoScreen(const char* screen, const std::string& file) {
    engine::log("%s: \"%s\" did not give a %s", screen, file.c_str(), screen);
}

float scaleFactor(Scale scale) {
    switch (scale) {
        case Scale::Design: return GameSharedData::getSharedInstance()->designScale;
        case Scale::Max: return GameSharedData::getSharedInstance()->maxScale;
        case Scale::None: break;
    }
    // Scale::None lands here, and multiplying by 1 leaves a size unchanged.
    return 1.0f;
}

}  // namespace ui
