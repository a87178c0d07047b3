#pragma once
// The client's worker thread: runs the transfers of one Http client on a curl multi handle and
// queues their results for the main thread. It never touches engine objects (their counts are
// not thread-safe); jobs and results are plain values.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpJob {
    uint64_t id = 0;
    std::string url;
    int connectS = 0;
    int totalS = 0;
    size_t maxBody = 0;
    long lowSpeedBytes = 0;  // a transfer slower than this many bytes per second ...
    long lowSpeedS = 0;      // ... for this many seconds is cut off
};

struct HttpResult {
    uint64_t id = 0;
    bool transportOk = false;
    long status = 0;
    std::vector<uint8_t> body;
    std::string error;
};

class HttpWorker {
public:
    HttpWorker();
    // Cancels every transfer and joins the thread.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(HttpJob job);
    // The results that arrived since the last call, in arrival order.
    std::vector<HttpResult> takeResults();
    // Waits until every submitted job has its result queued; true when none is left.
    bool waitIdle(int ms) { return waitOutstandingAtMost(0, ms); }
    // Waits until at most `n` submitted jobs are without a queued result.
    bool waitOutstandingAtMost(size_t n, int ms);

    // The bytes of all replies held together, from the first byte received until the client
    // says the reply is delivered (release), bodies still arriving and bodies waiting for
    // delivery alike. A transfer that would take them past the limit fails.
    void setHeldLimit(size_t bytes) { maxHeld_ = bytes; }
    size_t held() const { return held_; }
    void release(size_t bytes) { held_ -= bytes; }

private:
    void run();

    void* multi_ = nullptr;  // CURLM*, used by the worker thread only (wakeup aside)
    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<HttpJob> queued_;
    std::vector<HttpResult> done_;
    size_t outstanding_ = 0;  // submitted, result not yet queued
    bool stop_ = false;
    // Added by the worker thread only, taken off by either thread.
    std::atomic<size_t> held_{0};
    std::atomic<size_t> maxHeld_{0};
    std::thread thread_;
};

}  // namespace engine
