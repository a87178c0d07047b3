#pragma once
// A real HTTP server on 127.0.0.1 (an ephemeral port) for tests of everything that downloads.
// It serves the files of a folder, and per path: a fixed body, a status, a delay in real time,
// a trickle of one byte at a time, or a hold until the test releases it (now, or once the frame
// clock reaches a time).
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace testing {

class HttpStub {
public:
    // Starts serving at once; `folder` may be empty (then only set bodies are served). With a
    // certificate and key file it serves https.
    explicit HttpStub(std::string folder = {}, const std::string& certFile = {}, const std::string& keyFile = {});
    // Releases every hold and stops the server (waits for its threads).
    ~HttpStub();
    HttpStub(const HttpStub&) = delete;
    HttpStub& operator=(const HttpStub&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" (or https) + path (a leading '/' is added when missing).
    std::string url(const std::string& path) const;

    void serveFolder(std::string folder);
    // Answers `body` for `path` instead of a file.
    void setBody(const std::string& path, std::string body);
    // Answers `status` for `path` (with the path's body or file when there is one).
    void setStatus(const std::string& path, int status);
    // Sends `path`'s answer in chunks without a length (as a streaming server does).
    void setChunked(const std::string& path);
    // Waits this long (real time) before answering `path`.
    void setDelay(const std::string& path, double seconds);
    // Sends `path`'s answer without a length, one byte every `seconds` (real time), as a server
    // that holds a client with a trickle does; stops when the stub is destroyed.
    void setDrip(const std::string& path, double seconds);
    // Requests of `path` wait until release(path) (or releaseDue once `frameTime` is reached).
    void hold(const std::string& path);
    void holdUntil(const std::string& path, double frameTime);
    void release(const std::string& path);
    // Releases the holds whose frame time is reached; a test calls it as it steps frames.
    void releaseDue(double frameTime);
    void releaseAll();
    // Forgets bodies, statuses, delays and holds (the holds are released).
    void reset();

    // Paths requested so far, in arrival order.
    std::vector<std::string> requests() const;
    size_t requestCount(const std::string& path) const;
    // Waits (real time) until `path` has been requested `count` times in total.
    bool waitForRequests(const std::string& path, size_t count, int ms) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace testing
}  // namespace engine
