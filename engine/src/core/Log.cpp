#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> s;
    return s;
}
std::function<void(const std::string&, const std::string&)>& alertSink() {
    static std::function<void(const std::string&, const std::string&)> s;
    return s;
}
std::vector<Miss>& missList() {
    static std::vector<Miss> m;
    return m;
}

}  // namespace

void log(const char* fmt, ...) {
    char stackBuf[1024];
    va_list ap;
    va_start(ap, fmt);
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(stackBuf, sizeof stackBuf, fmt, ap);
    va_end(ap);
    std::string line;
    if (n < 0) {
        line = fmt;
    } else if (size_t(n) < sizeof stackBuf) {
        line.assign(stackBuf, size_t(n));
    } else {
        line.resize(size_t(n) + 1);
        std::vsnprintf(&line[0], line.size(), fmt, copy);
        line.resize(size_t(n));
    }
    va_end(copy);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setLogSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

void alertBox(const std::string& text, const std::string& title) {
    if (alertSink()) {
        alertSink()(text, title);
    } else {
        log("[%s] %s", title.c_str(), text.c_str());
    }
}

void setAlertSink(std::function<void(const std::string&, const std::string&)> s) { alertSink() = std::move(s); }

void recordMiss(const std::string& kind, const std::string& name) {
    missList().push_back({kind, name});
    log("missing %s: %s", kind.c_str(), name.c_str());
}

const std::vector<Miss>& misses() { return missList(); }
void clearMisses() { missList().clear(); }

}  // namespace engine
