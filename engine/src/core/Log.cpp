/*
 * Formats messages and passes them to sinks that can be replaced. A plain message goes to the log
 * sink, or to stderr if none is set; a warning goes there too and then to the warning sink. Alerts
 * without a sink and recorded misses become warnings.
 */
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
std::function<void(const std::string&)>& warningSink() {
    static std::function<void(const std::string&)> s;
    return s;
}
std::vector<Miss>& missList() {
    static std::vector<Miss> m;
    return m;
}

std::string format(const char* fmt, va_list ap) {
    char stackBuf[1024];
    va_list copy;
    // The first vsnprintf uses up `ap`, so the second pass for a long line needs its own copy.
    va_copy(copy, ap);
    int n = std::vsnprintf(stackBuf, sizeof stackBuf, fmt, ap);
    std::string line;
    if (n < 0) {
        // A formatting error still logs the raw format text.
        line = fmt;
    } else if (size_t(n) < sizeof stackBuf) {
        line.assign(stackBuf, size_t(n));
    } else {
        // One byte more for the terminating zero, cut off again afterwards: 2000 characters take
        // 2001, then 2000.
        line.resize(size_t(n) + 1);
        std::vsnprintf(&line[0], line.size(), fmt, copy);
        line.resize(size_t(n));
    }
    va_end(copy);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

void emit(const std::string& line) {
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void emitWarning(const std::string& line) {
    emit(line);
    if (warningSink()) warningSink()(line);
}

}  // namespace

void log(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const std::string line = format(fmt, ap);
    va_end(ap);
    emit(line);
}

void warn(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const std::string line = format(fmt, ap);
    va_end(ap);
    emitWarning(line);
}

void setLogSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }
void setWarningSink(std::function<void(const std::string&)> s) { warningSink() = std::move(s); }

void alertBox(const std::string& text, const std::string& title) {
    if (alertSink()) {
        alertSink()(text, title);
    } else {
        emitWarning("[" + title + "] " + text);
    }
}

void setAlertSink(std::function<void(const std::string&, const std::string&)> s) { alertSink() = std::move(s); }

void recordMiss(const std::string& kind, const std::string& name) {
    // Repeated misses are all kept; nothing is merged until clearMisses().
    missList().push_back({kind, name});
    emitWarning("missing " + kind + ": " + name);
}

const std::vector<Miss>& misses() { return missList(); }
void clearMisses() { missList().clear(); }

}  // namespace engine
