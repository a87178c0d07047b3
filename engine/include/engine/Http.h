#pragma once
// The asynchronous HTTP client. Requests run on one worker thread (libcurl, TLS verification on,
// connect and total time limits, a body size cap enforced while receiving); every reply is
// delivered on the main thread, in arrival order, by the frame loop's pump (FramePumps), never
// while delivery is paused. Destroying a client with requests in flight is safe: the transfers
// are cancelled, no callback runs afterwards, and the retained targets are released on the
// thread that destroys the client.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Counted.h"
#include "engine/HttpReply.h"
#include "engine/HttpRequest.h"

namespace engine {

class HttpWorker;
struct HttpResult;

class Http {
public:
    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // The client the game uses; made on first use, gone after destroyShared() (the next
    // shared() makes a new one).
    static Http& shared();
    static void destroyShared();

    // Starts the request (retained until its reply is delivered). Main thread.
    void send(HttpRequest* request);
    // Waits up to `ms` milliseconds of real time until every sent request has its reply waiting
    // for delivery (or delivered). True when nothing is left in flight.
    bool waitIdle(int ms);
    // Applies to requests sent afterwards. Defaults: 10 s, 60 s, 8 MiB.
    void setLimits(int connectS, int totalS, size_t maxBody);

    // Delivers the replies that have arrived; the frame pump calls it for every client.
    void deliver();
    // Requests sent and not yet delivered.
    size_t pending() const { return pending_.size(); }

    // While paused (the engine in the background) replies wait; they are delivered in their
    // order after resuming.
    static void setDeliveryPaused(bool paused);
    static bool deliveryPaused();

private:
    static void pump();

    std::unique_ptr<HttpWorker> worker_;
    std::map<uint64_t, Ref<HttpRequest>> pending_;
    std::vector<HttpResult> arrived_;  // taken from the worker, not yet delivered
    bool delivering_ = false;
    uint64_t nextId_ = 1;
    int connectS_ = 10;
    int totalS_ = 60;
    size_t maxBody_ = size_t(8) << 20;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
