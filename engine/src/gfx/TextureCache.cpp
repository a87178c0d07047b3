// The texture cache: textures by the key they were loaded or added under, in that order, so the
// key of a texture is the first key that holds it.
#include "engine/Texture.h"

#include <algorithm>
#include <utility>

#include "StoredPicture.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

struct Entry {
    std::string key;
    std::string file;  // the full path it was read from; empty for textures added by code
    Texture* texture;  // retained
};

std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

Entry* entryOf(const std::string& key) {
    for (Entry& e : entries())
        if (e.key == key) return &e;
    return nullptr;
}

}  // namespace

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::load(const std::string& path) {
    if (Entry* e = entryOf(path)) return e->texture;
    const std::string full = Files::shared().resolveKnown(path);
    bool absent = full.empty();
    std::shared_ptr<StoredPicture> picture = absent ? nullptr : StoredPicture::open(full, absent);
    if (absent) {
        log("picture %s: file not found", path.c_str());
        recordMiss("file", path);
        return nullptr;
    }
    Texture* t = Texture::fromStored(std::move(picture));
    if (!t) return nullptr;
    t->retain();
    entries().push_back({path, full, t});
    return t;
}

Texture* TextureCache::find(const std::string& key) const {
    const Entry* e = entryOf(key);
    return e ? e->texture : nullptr;
}

std::string TextureCache::keyOf(const Texture* t) const {
    if (!t) return {};
    for (const Entry& e : entries())
        if (e.texture == t) return e.key;
    return {};
}

std::vector<std::string> TextureCache::keys() const {
    std::vector<std::string> out;
    for (const Entry& e : entries()) out.push_back(e.key);
    return out;
}

void TextureCache::add(const std::string& key, Texture* t) {
    if (!t || key.empty()) return;
    t->retain();
    if (Entry* e = entryOf(key)) {
        e->texture->release();
        e->texture = t;
        e->file.clear();
        return;
    }
    entries().push_back({key, {}, t});
}

void TextureCache::remove(const std::string& key) {
    auto& all = entries();
    auto it = std::find_if(all.begin(), all.end(), [&](const Entry& e) { return e.key == key; });
    if (it == all.end()) return;
    Texture* t = it->texture;
    all.erase(it);
    t->release();
}

void TextureCache::dropUnused() {
    // A texture is unused when every use it has is one of the cache's own keys.
    auto& all = entries();
    std::vector<Texture*> dropped;
    for (const Entry& e : all) {
        const long held = std::count_if(all.begin(), all.end(), [&](const Entry& o) { return o.texture == e.texture; });
        if (e.texture->uses() <= held) dropped.push_back(e.texture);
    }
    std::vector<Texture*> releases;
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const Entry& e) {
                                 if (std::find(dropped.begin(), dropped.end(), e.texture) == dropped.end())
                                     return false;
                                 releases.push_back(e.texture);
                                 return true;
                             }),
              all.end());
    for (Texture* t : releases) t->release();
}

void TextureCache::reloadAll() {
    for (Entry& e : entries()) {
        if (e.file.empty()) continue;  // made by code: its pixels are all there is
        PixelImage image;
        if (image.load(e.file))
            e.texture->replacePixels(image);
        else
            log("picture %s: not reloaded, keeping the old pixels", e.key.c_str());
    }
}

void TextureCache::clear() {
    std::vector<Entry> all;
    all.swap(entries());
    for (Entry& e : all) e.texture->release();
    StoredPicture::forgetAll();
}

}  // namespace engine
