#pragma once
// A friend's profile picture fetched into a list row: an HTTP GET whose tag is the row's place in
// its list; the body is decoded into a texture and put into that row. Only http and https
// addresses are fetched; a failed, undecodable or oversized picture keeps the row's placeholder.
// A reply reaches only a row (and screen) that still exist.
#include <functional>
#include <string>

#include "economy/FriendRowList.h"
#include "engine/HttpReply.h"
#include "engine/Texture.h"
#include "engine/Weak.h"

namespace friendpicture {

// True for "http://..." and "https://..." addresses (the scheme in any case), nothing else.
bool isFetchable(const std::string& url);

// Sends the GET for `url` with `tag` through the shared client; `deliver` gets the reply on the
// main thread. False (and a log) when the address is not fetched.
bool fetch(const std::string& url, const std::string& tag, std::function<void(engine::HttpReply*)> deliver);

// The texture of a reply: null (and a log with the tag and status) when the request failed or
// the body is not a picture the engine decodes within its caps. Autoreleased.
engine::Texture* textureOf(engine::HttpReply* reply);

// Puts the picture of a reply into the row its tag names, when there is one; a reply without a
// picture leaves the placeholder.
void putIntoRow(const FriendRowList& list, engine::HttpReply* reply);

// The download of a list screen's row: `screen`'s onImageDataRequestComplete gets the reply only
// while the screen, the row and the row's place in (screen->*list) are all as they were when it
// was sent.
template <class S>
void fetchIntoRow(S* screen, FriendRowList S::*list, const std::string& url, int index) {
    engine::Weak<S> self(screen);
    engine::Weak<FriendElements> row((screen->*list).rowAt(index));
    fetch(url, std::to_string(index), [self, row, list, index](engine::HttpReply* reply) {
        S* s = self.get();
        if (!s || !row.get() || (s->*list).rowAt(index) != row.get()) return;
        s->onImageDataRequestComplete(reply);
    });
}

}  // namespace friendpicture
