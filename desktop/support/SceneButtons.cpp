/*
 * Searches the running scene's node tree for buttons a player could press, and turns nodes into
 * points and names for reports. Lookup and listing share one depth-first walk driven by a
 * predicate, which ends at the first button accepted. Nothing is kept between calls, and returned
 * buttons are not retained, so use them before the scene changes.
 */
#include "SceneButtons.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <vector>

#include "engine/Menu.h"
#include "engine/Stage.h"

namespace {

bool shown(const engine::MenuItem* item) {
    if (!item->enabled() || !item->visibleInTree()) return false;
    // An item with no parent, or one that is not a Menu, gives null here and passes on its own
    // state.
    const auto* menu = dynamic_cast<const engine::Menu*>(item->parent());
    return !menu || menu->enabled();
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    // The demangler allocates with malloc, so the text is copied first; freeing null after a
    // failure is harmless.
    std::free(name);
    return out;
}

// The first shown button of the running scene (depth-first, in child order) that `pred` accepts.
template <class P>
engine::MenuItem* firstShown(P pred) {
    engine::Scene* scene = engine::Stage::shared().running();
    if (!scene) return nullptr;
    std::vector<engine::Node*> todo{scene};
    while (!todo.empty()) {
        engine::Node* n = todo.back();
        todo.pop_back();
        auto* item = dynamic_cast<engine::MenuItem*>(n);
        if (item && shown(item) && pred(item)) return item;
        const auto& kids = n->children();
        // Pushed in reverse so the first child is popped next: children A, B go on as B, A.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) todo.push_back(*it);
    }
    return nullptr;
}

}  // namespace

engine::MenuItem* SceneButtons::find(const std::string& callback, int tag) {
    return firstShown([&](const engine::MenuItem* item) {
        return item->callbackName() == callback && (tag < 0 || item->tag() == tag);
    });
}

std::string SceneButtons::shownCallbacks() {
    std::string all;
    firstShown([&all](const engine::MenuItem* item) {
        all += (all.empty() ? "" : ", ") + (item->callbackName().empty() ? "(none)" : item->callbackName());
        // Refusing every button keeps the walk going through the whole tree.
        return false;
    });
    return all;
}

engine::MenuItem* SceneButtons::firstOf(std::initializer_list<const char*> callbacks) {
    for (const char* c : callbacks)
        if (engine::MenuItem* item = find(c)) return item;
    return nullptr;
}

engine::Point SceneButtons::centre(const engine::Node* button) {
    const engine::Rect box = button->worldBoundingBox();
    return {box.midX(), box.midY()};
}

std::string SceneButtons::sceneName(const engine::Scene* scene) {
    if (!scene) return "none";
    if (scene->children().empty()) return "Scene";
    const engine::Node* first = scene->children().front();
    std::string name = demangled(typeid(*first));
    // Keeps what follows the last "::", so "game::HomeScreen" gives "HomeScreen".
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}
