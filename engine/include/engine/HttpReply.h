#pragma once
// The reply to one HttpRequest, made on the main thread when it is delivered.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Counted.h"
#include "engine/HttpRequest.h"

namespace engine {

class HttpReply : public Counted {
public:
    // transportOk: the exchange finished (a status line and the whole body were received).
    HttpReply(HttpRequest* request, bool transportOk, long status, std::vector<uint8_t> body, std::string error);

    // The transport finished and the status is 2xx.
    bool succeeded() const { return transportOk_ && status_ >= 200 && status_ < 300; }
    // The HTTP status received, 0 when none was.
    long status() const { return status_; }
    const std::vector<uint8_t>& body() const { return body_; }
    std::string bodyText() const { return std::string(body_.begin(), body_.end()); }
    // Why it failed: the transport's error, or "HTTP status N"; empty on success.
    const std::string& error() const { return error_; }
    HttpRequest* request() const { return request_.get(); }

private:
    Ref<HttpRequest> request_;
    bool transportOk_;
    long status_;
    std::vector<uint8_t> body_;
    std::string error_;
};

}  // namespace engine
