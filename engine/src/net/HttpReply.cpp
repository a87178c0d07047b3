/*
 * Holds what came back for one request; the body and error text are moved in.
 */
#include "engine/HttpReply.h"

namespace engine {

HttpReply::HttpReply(HttpRequest* request, bool transportOk, long status, std::vector<uint8_t> body, std::string error)
    : request_(request), transportOk_(transportOk), status_(status), body_(std::move(body)), error_(std::move(error)) {}

}  // namespace engine
