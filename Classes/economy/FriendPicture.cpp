/*
 * Turns a picture address into an HTTP GET, and the reply into a texture for a list row. fetch
 * sends the caller's tag along with the request, textureOf checks and decodes the reply, and
 * putIntoRow reads the tag back as the row's index. A step that fails ends the chain, and the row
 * keeps the picture it has.
 */
#include "economy/FriendPicture.h"

#include <cctype>
#include <cstdlib>

#include "engine/Http.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"

namespace friendpicture {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case. The cast keeps bytes above 127
// from reaching std::tolower as negative values, which would be undefined behaviour.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool isFetchable(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

// On false `deliver` is dropped without being called, so the result is the only sign that no reply
// will come.
bool fetch(const std::string& url, const std::string& tag, std::function<void(engine::HttpReply*)> deliver) {
    if (url.empty()) return false;  // a friend without a picture keeps the placeholder
    if (!isFetchable(url)) {
        engine::log("friend picture %s: not an http or https address, not fetched", tag.c_str());
        return false;
    }
    engine::HttpRequest* request = engine::HttpRequest::get(url);
    request->setTag(tag);
    request->onReply(nullptr, std::move(deliver));
    engine::Http::shared().send(request);
    return true;
}

engine::Texture* textureOf(engine::HttpReply* reply) {
    if (!reply) return nullptr;
    const std::string tag = reply->request() ? reply->request()->tag() : std::string();
    engine::log("friend picture %s: status %ld", tag.c_str(), reply->status());
    if (!reply->succeeded()) {
        engine::log("response failed: %s", reply->error().c_str());
        return nullptr;
    }
    engine::PixelImage image;
    if (!image.decode(reply->body().data(), reply->body().size())) {
        engine::log("friend picture %s: the body is no picture", tag.c_str());
        return nullptr;
    }
    return engine::Texture::fromImage(image);
}

void putIntoRow(const FriendRowList& list, engine::HttpReply* reply) {
    engine::Texture* texture = textureOf(reply);
    if (!texture) return;
    const int index = std::atoi(reply->request()->tag().c_str());
    if (FriendElements* row = list.rowAt(index)) row->setImageTexture(0, texture);
}

}  // namespace friendpicture
