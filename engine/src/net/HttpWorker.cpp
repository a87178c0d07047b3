#include "HttpWorker.h"

#include <curl/curl.h>

#include <map>
#include <memory>

namespace engine {
namespace {

std::once_flag g_curlInit;

// One running transfer: the easy handle and what it has received so far.
struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    size_t maxBody = 0;
    std::atomic<size_t>* held = nullptr;           // the worker's count of the bytes of all replies
    const std::atomic<size_t>* maxHeld = nullptr;  // and its limit, which may change meanwhile
    size_t limitHit = 0;
    bool overCap = false;
    bool overHeld = false;
    std::vector<uint8_t> body;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

size_t receive(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->maxBody) {
        t->overCap = true;
        return 0;  // aborts the transfer (CURLE_WRITE_ERROR)
    }
    // Only this thread adds to the count, so the check and the addition cannot be overtaken.
    const size_t limit = *t->maxHeld;
    if (*t->held + n > limit) {
        t->overHeld = true;
        t->limitHit = limit;
        return 0;
    }
    t->body.insert(t->body.end(), data, data + n);
    *t->held += n;
    return n;
}

std::unique_ptr<Transfer> start(const HttpJob& job, std::atomic<size_t>& held, const std::atomic<size_t>& maxHeld) {
    auto t = std::make_unique<Transfer>();
    t->id = job.id;
    t->maxBody = job.maxBody;
    t->held = &held;
    t->maxHeld = &maxHeld;
    t->easy = curl_easy_init();
    if (!t->easy) return t;
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, long(job.connectS));
    curl_easy_setopt(e, CURLOPT_TIMEOUT, long(job.totalS));
    // A server that trickles bytes is cut off long before the total limit.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, job.lowSpeedBytes);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, job.lowSpeedS);
    // Cancelling never waits for a name lookup still running on curl's resolver thread.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    // Refuses at once when the announced length is over the cap; the write callback catches
    // bodies without a length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(job.maxBody));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    return t;
}

HttpResult finish(Transfer& t, CURLcode code) {
    HttpResult r;
    r.id = t.id;
    const size_t received = t.body.size();
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "response body over the limit of " + std::to_string(t.maxBody) + " bytes";
    } else if (t.overHeld) {
        r.error = "replies in flight over the limit of " + std::to_string(t.limitHit) + " bytes";
    } else if (code != CURLE_OK) {
        r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    } else {
        r.transportOk = true;
        r.body = std::move(t.body);  // still counted until the client releases it
        if (status < 200 || status >= 300) r.error = "HTTP status " + std::to_string(status);
    }
    *t.held -= received - r.body.size();  // a body not handed on is dropped here
    return r;
}

}  // namespace

HttpWorker::HttpWorker() {
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpWorker::submit(HttpJob job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(std::move(job));
        ++outstanding_;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

std::vector<HttpResult> HttpWorker::takeResults() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<HttpResult> out;
    out.swap(done_);
    return out;
}

bool HttpWorker::waitOutstandingAtMost(size_t n, int ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(ms < 0 ? 0 : ms), [this, n] { return outstanding_ <= n; });
}

void HttpWorker::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    auto deliver = [this](HttpResult r) {
        std::lock_guard<std::mutex> lock(mutex_);
        done_.push_back(std::move(r));
        --outstanding_;
        idle_.notify_all();
    };
    for (;;) {
        std::deque<HttpJob> fresh;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) break;
            fresh.swap(queued_);
        }
        for (const HttpJob& job : fresh) {
            std::unique_ptr<Transfer> t = start(job, held_, maxHeld_);
            if (!t->easy || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
                HttpResult r;
                r.id = job.id;
                r.error = "could not start the request";
                if (t->easy) curl_easy_cleanup(t->easy);
                deliver(std::move(r));
                continue;
            }
            CURL* e = t->easy;
            running.emplace(e, std::move(t));
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* e = msg->easy_handle;
            const CURLcode code = msg->data.result;
            auto it = running.find(e);
            curl_multi_remove_handle(multi, e);
            if (it != running.end()) {
                HttpResult r = finish(*it->second, code);
                running.erase(it);
                deliver(std::move(r));
            }
            curl_easy_cleanup(e);
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Cancelled: drop whatever is still running; its results are never queued.
    for (auto& [e, t] : running) {
        curl_multi_remove_handle(multi, e);
        curl_easy_cleanup(e);
    }
}

}  // namespace engine
