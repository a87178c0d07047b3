#include "engine/Http.h"

#include <algorithm>
#include <vector>

#include "HttpWorker.h"
#include "engine/Clock.h"

namespace engine {
namespace {

Http* g_shared = nullptr;
bool g_paused = false;

std::vector<Http*>& clients() {
    static std::vector<Http*> c;
    return c;
}

}  // namespace

Http::Http() : alive_(std::make_shared<bool>(true)) {
    clients().push_back(this);
    FramePumps::add("http", &Http::pump);
}

Http::~Http() {
    *alive_ = false;
    auto& c = clients();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    worker_.reset();  // cancels the transfers and joins the thread
    // Release the retained targets here, on the destroying thread; their destructors may use
    // the HTTP client again, so nothing of this object is touched after the map is taken.
    std::map<uint64_t, Ref<HttpRequest>> pending;
    pending.swap(pending_);
    for (auto& entry : pending) entry.second->clearReply();
}

Http& Http::shared() {
    if (!g_shared) g_shared = new Http;
    return *g_shared;
}

void Http::destroyShared() {
    Http* h = g_shared;
    g_shared = nullptr;
    delete h;
}

void Http::send(HttpRequest* request) {
    if (!request) return;
    if (!worker_) {
        worker_ = std::make_unique<HttpWorker>();
        worker_->setHeldLimit(maxInFlight_);
    }
    const uint64_t id = nextId_++;
    pending_.emplace(id, Ref<HttpRequest>(request));
    worker_->submit({id, request->url(), connectS_, totalS_, maxBody_, lowSpeedBytes_, lowSpeedS_});
}

bool Http::waitIdle(int ms) { return !worker_ || worker_->waitIdle(ms); }

bool Http::waitInFlightAtMost(size_t n, int ms) { return !worker_ || worker_->waitOutstandingAtMost(n, ms); }

void Http::setLimits(int connectS, int totalS, size_t maxBody) {
    connectS_ = connectS;
    totalS_ = totalS;
    maxBody_ = maxBody;
}

void Http::setLowSpeedLimit(long bytesPerS, long seconds) {
    lowSpeedBytes_ = bytesPerS;
    lowSpeedS_ = seconds;
}

void Http::setInFlightLimit(size_t bytes) {
    maxInFlight_ = bytes;
    if (worker_) worker_->setHeldLimit(bytes);
}

void Http::deliver() {
    if (!worker_ || delivering_) return;
    for (HttpResult& r : worker_->takeResults()) arrived_.push_back(std::move(r));
    delivering_ = true;
    const std::shared_ptr<bool> alive = alive_;
    // Only what has arrived by now; a callback that sends again is answered in a later frame.
    for (size_t n = arrived_.size(); n > 0 && !g_paused; --n) {
        HttpResult r = std::move(arrived_.front());
        arrived_.erase(arrived_.begin());
        // From here the body is the reply's (or dropped): it no longer counts as in flight.
        worker_->release(r.body.size());
        auto it = pending_.find(r.id);
        if (it == pending_.end()) continue;
        Ref<HttpRequest> request = std::move(it->second);
        pending_.erase(it);
        const HttpRequest::Callback callback = request->callback();
        const Ref<Counted> keepAlive(request->keepAlive());
        request->clearReply();
        auto* reply = new HttpReply(request.get(), r.transportOk, r.status, std::move(r.body), std::move(r.error));
        if (callback) callback(reply);
        reply->release();
        if (!*alive) return;  // the callback destroyed this client
    }
    delivering_ = false;
}

void Http::setDeliveryPaused(bool paused) { g_paused = paused; }

bool Http::deliveryPaused() { return g_paused; }

void Http::pump() {
    // A callback may destroy a client (or make one): walk a copy, skipping the ones gone since.
    const std::vector<Http*> all = clients();
    for (Http* h : all)
        if (std::find(clients().begin(), clients().end(), h) != clients().end()) h->deliver();
}

}  // namespace engine
