/*
 * Maps class names to loaders, holding one reference per entry until it is replaced or the library
 * is destroyed.
 */
#include "engine/LoaderLibrary.h"

namespace engine {

LoaderLibrary* LoaderLibrary::makeDefault() { return engine::make<LoaderLibrary>(); }

LoaderLibrary::~LoaderLibrary() {
    for (auto& [name, loader] : loaders_) loader->release();
}

void LoaderLibrary::add(const std::string& cls, NodeLoader* loader) {
    if (!loader) return;
    // Taken before the old entry is released, so adding the same loader again cannot free it in
    // between.
    loader->retain();
    auto it = loaders_.find(cls);
    if (it != loaders_.end()) {
        it->second->release();
        it->second = loader;
    } else {
        loaders_.emplace(cls, loader);
    }
}

NodeLoader* LoaderLibrary::find(const std::string& cls) const {
    auto it = loaders_.find(cls);
    return it == loaders_.end() ? nullptr : it->second;
}

}  // namespace engine
