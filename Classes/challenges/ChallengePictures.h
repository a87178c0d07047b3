#pragma once
// The pictures of the challenge screens: a player's picture fetched from its address into a
// sprite of a screen, and a bot's picture, which comes with the app, shown from its file. The
// address and the bot picture's name come from challenge messages: only http and https
// addresses are fetched, and only the app's four bot pictures are opened as files.
#include <functional>
#include <string>

#include "engine/HttpReply.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Weak.h"

namespace challengepicture {

// Sends the GET for `url` with `tag`; `screen`'s onImageDataRequestComplete gets the reply on the
// main thread while the screen still exists. False (and a log) when the address is not fetched.
template <class S>
bool fetchInto(S* screen, const std::string& url, const std::string& tag);

bool fetch(const std::string& url, const std::string& tag, std::function<void(engine::HttpReply*)> deliver);

// The texture of a reply: null (and "response failed" with the error logged) when there is none.
engine::Texture* textureOf(engine::HttpReply* reply);

// The tag a reply was sent with; empty without a request.
std::string tagOf(engine::HttpReply* reply);

// Shows `texture` in place of `slot`'s picture, at its place and size; the slot then holds the
// new sprite. Nothing without a slot or a texture.
void replace(engine::Ref<engine::Sprite>& slot, engine::Texture* texture);

// Shows the bot picture `file` ("Bots/0.png" to "Bots/3.png") in `sprite`; any other name
// leaves the sprite as it is (logged).
void showBot(engine::Sprite* sprite, const std::string& file);

template <class S>
bool fetchInto(S* screen, const std::string& url, const std::string& tag) {
    engine::Weak<S> self(screen);
    return fetch(url, tag, [self](engine::HttpReply* reply) {
        if (S* s = self.get()) s->onImageDataRequestComplete(reply);
    });
}

}  // namespace challengepicture
