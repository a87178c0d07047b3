#pragma once
// The stored settings as their file holds them, for the shell's flow tests.
#include <string>

#include "engine/Settings.h"

namespace shelltest {

// Reads the settings back from their file (what memory held and was not flushed is gone).
inline engine::Settings& settingsFromFile() {
    engine::Settings& s = engine::Settings::shared();
    const std::string file = s.file();
    s.clearMemory();
    s.setFile(file);
    return s;
}

}  // namespace shelltest
