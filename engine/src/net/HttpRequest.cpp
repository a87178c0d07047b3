/*
 * Makes autoreleased requests and holds each one's callback until cleared.
 */
#include "engine/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::get(std::string url) {
    auto* r = new HttpRequest(std::move(url));
    r->autorelease();
    return r;
}

void HttpRequest::onReply(Counted* keepAlive, Callback callback) {
    keepAlive_ = keepAlive;
    callback_ = std::move(callback);
}

void HttpRequest::clearReply() {
    // Dropped first, so what the callback captured goes while the kept object is still held.
    callback_ = nullptr;
    keepAlive_.reset();
}

}  // namespace engine
