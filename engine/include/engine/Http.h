#pragma once
// The asynchronous HTTP client. Requests run on one worker thread (libcurl, TLS verification on,
// connect, total and low-speed time limits, a body size cap enforced while receiving and a cap
// on the bytes of all replies in flight together); every reply is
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
    // Waits up to `ms` milliseconds of real time until at most `n` sent requests are still
    // without a reply (tests that hold some replies on purpose). True when that was reached.
    bool waitInFlightAtMost(size_t n, int ms);
    // Applies to requests sent afterwards. Defaults: 10 s, 60 s, 8 MiB.
    void setLimits(int connectS, int totalS, size_t maxBody);
    // A request that receives fewer than `bytesPerS` bytes per second for `seconds` seconds
    // fails ("Operation too slow ..."), so a trickling server can't hold it for the total
    // limit. Applies to requests sent afterwards. Default: 100 bytes/s for 20 s.
    void setLowSpeedLimit(long bytesPerS, long seconds);
    // The bytes of all replies held together (arriving, or arrived and not yet delivered); a
    // transfer that would pass it fails ("replies in flight over the limit of N bytes").
    // Applies at once. Default: 32 MiB.
    void setInFlightLimit(size_t bytes);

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
    long lowSpeedBytes_ = 100;
    long lowSpeedS_ = 20;
    size_t maxInFlight_ = size_t(32) << 20;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
