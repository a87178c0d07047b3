/*
 * Keeps a table from name text to function, filled by add and read by open; openScene builds on
 * open and turns its answer into a scene.
 */
#include "ui/Openers.h"

#include <map>

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scope.h"

namespace ui {
namespace {

using Table = std::map<std::string, Openers::Opener>;

// Launch scoped: registered at start-up, gone with the launch.
Table& table() {
    static engine::ScopedInstance<Table> slot(engine::Scope::Launch, [] { return new Table(); });
    return *slot.get();
}

}  // namespace

// The key is the text, not the OpenerName object, so two names with equal text share one entry and
// the later add wins.
void Openers::add(OpenerName name, Opener opener) { table()[name.c_str()] = std::move(opener); }

bool Openers::has(OpenerName name) { return table().count(name.c_str()) != 0; }

engine::Node* Openers::open(OpenerName name, engine::Node* host) {
    auto it = table().find(name.c_str());
    // An empty function counts as unregistered here, since calling it would throw; has() looks at
    // the key alone.
    if (it == table().end() || !it->second) {
        engine::warn("error: nothing opens %s (no opener registered)", name.c_str());
        engine::recordMiss("opener", name.c_str());
        return nullptr;
    }
    // A copy: the opener may register or clear openers while it runs.
    const Opener opener = it->second;
    return opener(host);
}

engine::Scene* Openers::openScene(OpenerName name, const char* missing) {
    engine::Node* next = nullptr;
    if (has(name))
        next = open(name);
    else
        engine::log("%s", missing);
    // A null `next` fails the cast too, so an opener that answered null also ends in an empty
    // scene.
    auto* scene = dynamic_cast<engine::Scene*>(next);
    if (!scene) {
        scene = engine::Scene::make();
        if (next) scene->add(next);
    }
    return scene;
}

void Openers::clear() { table().clear(); }

}  // namespace ui
