#pragma once
// What the shell's flow tests look for on the stage and in the stored settings.
#include <string>

#include "engine/Layer.h"
#include "engine/Settings.h"
#include "engine/Stage.h"

namespace shelltest {

// The running scene's first child of class T; null when there is none.
template <class T>
T* running() {
    engine::Scene* s = engine::Stage::shared().running();
    if (!s) return nullptr;
    for (engine::Node* n : s->children())
        if (auto* t = dynamic_cast<T*>(n)) return t;
    return nullptr;
}

// The stored settings read back from their file (not what memory holds).
inline engine::Settings& settingsFromFile() {
    engine::Settings& s = engine::Settings::shared();
    const std::string file = s.file();
    s.clearMemory();
    s.setFile(file);
    return s;
}

}  // namespace shelltest
