/*
 * Passes downloads on to friendpicture and fits new pictures into the space of old ones. A screen
 * reads a reply with textureOf and tagOf, then calls replace, which puts a new sprite in the slot.
 * showBot instead reloads the existing sprite from a file.
 */
#include "challenges/ChallengePictures.h"

#include <algorithm>

#include "challenges/PlayerProfile.h"
#include "economy/FriendPicture.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"

namespace challengepicture {

bool fetch(const std::string& url, const std::string& tag, std::function<void(engine::HttpReply*)> deliver) {
    return friendpicture::fetch(url, tag, std::move(deliver));
}

engine::Texture* textureOf(engine::HttpReply* reply) { return friendpicture::textureOf(reply); }

std::string tagOf(engine::HttpReply* reply) {
    return reply && reply->request() ? reply->request()->tag() : std::string();
}

void replace(engine::Ref<engine::Sprite>& slot, engine::Texture* texture) {
    if (!slot || !texture) return;
    engine::Sprite* shown = engine::Sprite::fromBitmap(texture);
    if (!shown) return;
    const engine::Size was = slot->boundingBox().size;
    const engine::Size now = shown->boundingBox().size;
    // The smaller ratio keeps the picture's proportions: a 200x50 picture in a 100x100 place gets
    // min(0.5, 2) = 0.5 and shows as 100x25.
    if (now.width > 0 && now.height > 0) shown->setScale(std::min(was.width / now.width, was.height / now.height));
    shown->setPosition(slot->position());
    shown->setAnchor(slot->anchor());
    shown->setName(slot->name());
    // The parent and z-order are read from the old sprite, so the slot may change only after this.
    if (engine::Node* holder = slot->parent()) {
        holder->add(shown, slot->z());
        slot->removeFromParent();
    }
    slot = shown;
}

void showBot(engine::Sprite* sprite, const std::string& file) {
    if (!sprite) return;
    if (!PlayerProfile::checkIfBot(file)) {
        engine::log("No bot picture of the app: the picture stays");
        return;
    }
    // The bot's picture takes the place and size of the one it replaces.
    const engine::Size was = sprite->boundingBox().size;
    const float scale = sprite->scale();
    if (!sprite->resetFromFile(file)) return;
    // Back to 1 so that the box below measures the file's own size; otherwise the old scale would
    // distort the ratio.
    sprite->setScale(1);
    const engine::Size now = sprite->boundingBox().size;
    if (was.width > 0 && was.height > 0 && now.width > 0 && now.height > 0)
        sprite->setScale(std::min(was.width / now.width, was.height / now.height));
    else
        sprite->setScale(scale);
}

}  // namespace challengepicture
