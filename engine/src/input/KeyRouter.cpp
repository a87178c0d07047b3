// The back key: every running layer that enabled it hears it, the most recently enabled first.
// Layers are not retained here; a destroyed layer is forgotten through the destroy hook, and
// one removed while the key is being delivered is skipped.
#include <algorithm>

#include "engine/Layer.h"
#include "engine/Touch.h"

namespace engine {
namespace {

struct Entry {
    Layer* layer;
    unsigned long serial;  // tells a registration apart from a later one at the same address
};

struct KeyState {
    std::vector<Entry> layers;  // in the order they were enabled
    unsigned long nextSerial = 1;
};

KeyState& state() {
    static KeyState s;
    return s;
}

void forgetDestroyed(Counted* c) {
    auto& v = state().layers;
    v.erase(std::remove_if(v.begin(), v.end(), [c](const Entry& e) { return static_cast<Counted*>(e.layer) == c; }),
            v.end());
}

bool stillRegistered(const Entry& e) {
    for (const Entry& x : state().layers)
        if (x.serial == e.serial) return true;
    return false;
}

}  // namespace

KeyRouter& KeyRouter::shared() {
    static KeyRouter r;
    return r;
}

void KeyRouter::add(Layer* layer) {
    if (!layer) return;
    remove(layer);  // enabling again makes it the most recent
    layer->markTracked();
    Counted::addDestroyHook(&forgetDestroyed);
    KeyState& s = state();
    s.layers.push_back({layer, s.nextSerial++});
}

void KeyRouter::remove(Layer* layer) {
    auto& v = state().layers;
    v.erase(std::remove_if(v.begin(), v.end(), [layer](const Entry& e) { return e.layer == layer; }), v.end());
}

void KeyRouter::back() {
    std::vector<Entry> order(state().layers.rbegin(), state().layers.rend());
    for (const Entry& e : order) {
        if (!stillRegistered(e)) continue;
        Layer* l = e.layer;
        if (!l->running() || !l->backKeyEnabled()) continue;
        Ref<Layer> keep(l);  // the handler may remove the layer from its scene
        l->onBackKey();
    }
}

void KeyRouter::reset() { state().layers.clear(); }

}  // namespace engine
