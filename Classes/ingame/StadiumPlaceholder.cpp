/*
 * Recognises placeholder sprites by the file name in their texture's cache key and carries a
 * layer's frame, without its position, over to the live copy.
 */
#include "ingame/StadiumPlaceholder.h"

#include "engine/Sprite.h"
#include "engine/Texture.h"

// "a/b=crowd.png" gives "crowd.png"; a key without either separator is returned whole.
std::string placeholderFileName(const std::string& cacheKey) {
    const size_t cut = cacheKey.find_last_of("/=");
    return cut == std::string::npos ? cacheKey : cacheKey.substr(cut + 1);
}

std::string placeholderFileOf(const engine::Node* child) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
    if (!sprite || !sprite->bitmap()) return {};
    return placeholderFileName(engine::TextureCache::shared().keyOf(sprite->bitmap()));
}

void copyLayerFrame(const engine::Node* from, engine::Node* to) {
    to->setSize(from->size());
    to->setScaleX(from->scaleX());
    to->setScaleY(from->scaleY());
    to->setAnchor(from->anchor());
}
