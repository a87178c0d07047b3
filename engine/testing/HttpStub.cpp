/*
 * Runs a loopback HTTP or HTTPS server whose worker threads answer GET requests while the test's
 * thread changes the rules and counts what has arrived. Both sides meet in one shared state,
 * guarded by one mutex and one condition variable that signals new requests, released holds and
 * shutdown. A request is recorded first, then waits out its delay and any hold, then takes its
 * body from the path's rule or, failing that, from the folder. Ending the stub must wake the
 * waiting requests before it joins the server thread, or that join would not return.
 */
#include "engine/testing/HttpStub.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace engine {
namespace testing {

struct HttpStub::State {
    struct Rule {
        // Tells a body set to empty text from no body at all: the first is answered as found, the
        // second falls back to the folder.
        bool hasBody = false;
        std::string body;
        // 0 means no status was set; the answer is then 200 or 404, depending on whether a body
        // was found.
        int status = 0;
        bool chunked = false;
        double delay = 0;
        double drip = 0;  // seconds between the bytes of a trickled answer
        bool held = false;
        // No finite frame time reaches infinity, so a plain hold outlasts releaseDue and ends
        // through release, releaseAll, reset or shutdown.
        double heldUntil = std::numeric_limits<double>::infinity();
    };

    std::unique_ptr<httplib::Server> server;
    bool tls = false;
    std::thread thread;
    int port = 0;
    int listenSocket = -1;

    mutable std::mutex mutex;
    // One condition serves waiters with different predicates, so it is signalled with notify_all;
    // notify_one could wake a waiter whose own condition is still false.
    mutable std::condition_variable changed;
    bool stopping = false;
    std::string folder;
    std::map<std::string, Rule> rules;
    std::vector<std::string> requests;

    void answer(const httplib::Request& req, httplib::Response& res);
    bool readFile(const std::string& path, std::string& out) const;
};

namespace {

// Gives rule keys the form a request path has: "a.png" becomes "/a.png", "" becomes "/", and
// "/a.png" stays as it is.
std::string normalised(const std::string& path) { return !path.empty() && path[0] == '/' ? path : "/" + path; }

}  // namespace

// The caller holds the mutex, because the folder can be changed from the test's thread.
bool HttpStub::State::readFile(const std::string& path, std::string& out) const {
    // Two dots anywhere refuse the path, so a file named "/a..b" is not found either.
    if (folder.empty() || path.find("..") != std::string::npos) return false;
    std::ifstream in(folder + path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    // An empty file inserts nothing and sets the fail bit of `s`, which is not checked, so it
    // still counts as found with an empty body.
    s << in.rdbuf();
    out = s.str();
    return true;
}

void HttpStub::State::answer(const httplib::Request& req, httplib::Response& res) {
    const std::string path = req.path;
    std::unique_lock<std::mutex> lock(mutex);
    // Recorded before the waits, so that waitForRequests can see a request that is still delayed
    // or held.
    requests.push_back(path);
    changed.notify_all();
    // A copy, since the waits below give up the lock and the map may change meanwhile.
    Rule rule = rules.count(path) ? rules[path] : Rule();
    // The length is fixed on arrival: a later setDelay or reset does not shorten a wait that has
    // begun; only shutdown does.
    if (rule.delay > 0) changed.wait_for(lock, std::chrono::duration<double>(rule.delay), [&] { return stopping; });
    // Looks the rule up again at each wake-up, so a hold set during the delay still counts and a
    // rule removed by reset counts as released.
    changed.wait(lock, [&] { return stopping || !rules.count(path) || !rules[path].held; });
    if (stopping) {
        res.status = 503;
        return;
    }
    // Read again, so a body or status set while the request was held is the one it gets.
    rule = rules.count(path) ? rules[path] : Rule();
    std::string body;
    bool found = rule.hasBody;
    if (found)
        body = rule.body;
    else
        found = readFile(path, body);
    lock.unlock();

    // A set status wins even without a body: status 500 on an unknown path sends 500 with the text
    // "not found".
    res.status = rule.status ? rule.status : (found ? 200 : 404);
    if (!found) {
        res.set_content("not found", "text/plain");
    } else if (rule.drip > 0) {
        // The provider runs after this method has returned, so the body must live in storage that
        // the provider shares.
        auto shared = std::make_shared<std::string>(std::move(body));
        const double every = rule.drip;
        res.set_chunked_content_provider(
            "application/octet-stream", [this, shared, every](size_t offset, httplib::DataSink& sink) {
                if (offset >= shared->size()) {
                    sink.done();
                    return true;
                }
                // One byte per call: a body of 3 bytes is written at offsets 0, 1 and 2, and the
                // call at offset 3 ends the answer.
                if (!sink.write(shared->data() + offset, 1)) return false;
                std::unique_lock<std::mutex> wait(mutex);
                // The wait follows the byte, so the first one leaves at once. Shutdown cuts the
                // wait short, and the false returned then breaks the answer off.
                changed.wait_for(wait, std::chrono::duration<double>(every), [this] { return stopping; });
                return !stopping;
            });
    } else if (rule.chunked) {
        auto shared = std::make_shared<std::string>(std::move(body));
        res.set_chunked_content_provider("application/octet-stream", [shared](size_t offset, httplib::DataSink& sink) {
            // 10000 bytes go out as 4096, 4096 and 1808, the last call also ending the answer; an
            // empty body ends in the first call.
            const size_t n = std::min<size_t>(4096, shared->size() - offset);
            if (n > 0) sink.write(shared->data() + offset, n);
            if (offset + n >= shared->size()) sink.done();
            return true;
        });
    } else {
        res.set_content(body, "application/octet-stream");
    }
}

HttpStub::HttpStub(std::string folder, const std::string& certFile, const std::string& keyFile)
    : state_(std::make_shared<State>()) {
    // The handlers capture a plain pointer: a shared one, stored inside the server that the state
    // owns, would keep the state alive for good.
    State* s = state_.get();
    s->folder = std::move(folder);
    s->tls = !certFile.empty();
    if (s->tls)
        s->server = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
    else
        s->server = std::make_unique<httplib::Server>();
    httplib::Server& server = *s->server;
    // Enough threads for every request a test keeps in flight, held ones included.
    server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    server.set_keep_alive_timeout(1);
    server.Get(".*", [s](const httplib::Request& req, httplib::Response& res) { s->answer(req, res); });
    // The library listens with a backlog of 5: ten connections opened at once would see SYNs
    // dropped and retried a second later. Keep the socket and listen again with room.
    server.set_socket_options([s](socket_t sock) {
        // Setting this callback replaces the library's default options, so they are applied here
        // by hand.
        httplib::default_socket_options(sock);
        s->listenSocket = sock;
    });
    s->port = server.bind_to_any_port("127.0.0.1");
    if (s->port > 0 && s->listenSocket >= 0) ::listen(s->listenSocket, 128);
    // The port is bound before the thread starts, so url() is usable as soon as the constructor
    // returns.
    s->thread = std::thread([s] { s->server->listen_after_bind(); });
    // stop() only reaches a server that is already listening.
    while (s->port > 0 && !server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpStub::~HttpStub() {
    {
        // Set under the mutex, so a waiter that has just checked its predicate cannot miss the
        // notification.
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->stopping = true;
    }
    state_->changed.notify_all();
    state_->server->stop();
    // The handlers use the state through plain pointers, so the server thread must have ended
    // before the state is destroyed.
    if (state_->thread.joinable()) state_->thread.join();
}

int HttpStub::port() const { return state_->port; }

std::string HttpStub::url(const std::string& path) const {
    return std::string(state_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(state_->port) +
           normalised(path);
}

void HttpStub::serveFolder(std::string folder) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->folder = std::move(folder);
}

void HttpStub::setBody(const std::string& path, std::string body) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    auto& r = state_->rules[normalised(path)];
    r.hasBody = true;
    r.body = std::move(body);
}

void HttpStub::setStatus(const std::string& path, int status) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->rules[normalised(path)].status = status;
}

void HttpStub::setChunked(const std::string& path) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->rules[normalised(path)].chunked = true;
}

void HttpStub::setDelay(const std::string& path, double seconds) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->rules[normalised(path)].delay = seconds;
}

void HttpStub::setDrip(const std::string& path, double seconds) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->rules[normalised(path)].drip = seconds;
}

void HttpStub::hold(const std::string& path) { holdUntil(path, std::numeric_limits<double>::infinity()); }

void HttpStub::holdUntil(const std::string& path, double frameTime) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    auto& r = state_->rules[normalised(path)];
    r.held = true;
    r.heldUntil = frameTime;
}

void HttpStub::release(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Uses find, since indexing would add an empty rule for an unknown path. The rule's body,
        // status and delay outlive the release.
        auto it = state_->rules.find(normalised(path));
        if (it != state_->rules.end()) it->second.held = false;
    }
    state_->changed.notify_all();
}

void HttpStub::releaseDue(double frameTime) {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // The time is inclusive: a hold until 2.0 ends at releaseDue(2.0).
        for (auto& entry : state_->rules)
            if (entry.second.held && entry.second.heldUntil <= frameTime) entry.second.held = false;
    }
    state_->changed.notify_all();
}

void HttpStub::releaseAll() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        for (auto& entry : state_->rules) entry.second.held = false;
    }
    state_->changed.notify_all();
}

void HttpStub::reset() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // The folder and the recorded requests stay, so request counts continue across a reset.
        state_->rules.clear();
    }
    state_->changed.notify_all();
}

std::vector<std::string> HttpStub::requests() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->requests;
}

size_t HttpStub::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    size_t n = 0;
    for (const std::string& p : state_->requests)
        if (p == normalised(path)) ++n;
    return n;
}

bool HttpStub::waitForRequests(const std::string& path, size_t count, int ms) const {
    const std::string p = normalised(path);
    std::unique_lock<std::mutex> lock(state_->mutex);
    // Counts from the stub's start, so 3 means the third request in total, not three more. On a
    // timeout the predicate's last result is returned.
    return state_->changed.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        size_t n = 0;
        for (const std::string& r : state_->requests)
            if (r == p) ++n;
        return n >= count;
    });
}

}  // namespace testing
}  // namespace engine
