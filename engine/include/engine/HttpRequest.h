#pragma once
// One HTTP GET: its URL, a tag, and the callback that gets the reply together with the object
// the callback belongs to. The request keeps that object alive until the reply was delivered
// (or the client was destroyed), so a callback never runs on a freed target.
#include <functional>
#include <string>

#include "engine/Counted.h"

namespace engine {

class HttpReply;

class HttpRequest : public Counted {
public:
    using Callback = std::function<void(HttpReply*)>;

    // A new autoreleased GET request.
    static HttpRequest* get(std::string url);

    const std::string& url() const { return url_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    // `keepAlive` (may be null) is retained until the reply is delivered.
    void onReply(Counted* keepAlive, Callback callback);
    Counted* keepAlive() const { return keepAlive_.get(); }
    const Callback& callback() const { return callback_; }
    // Drops the callback and the retained target (after delivery, or when the client goes).
    void clearReply();

private:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}
    std::string url_;
    std::string tag_;
    Ref<Counted> keepAlive_;
    Callback callback_;
};

}  // namespace engine
