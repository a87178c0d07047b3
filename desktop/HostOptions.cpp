/*
 * Reads the command line into a HostOptions in two passes: the first looks only for --help, the
 * second takes the options in order and checks each value as it is read. The helpers accept a
 * value whole or not at all. Results gather in a local copy that reaches the caller only after the
 * checks between options, so a failed parse leaves the caller's options as they were.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

bool number(const char* text, double lo, double hi, double& out) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    // Rejects text with no number, text with anything after it ("12px"), overflow, and "inf" or
    // "nan", which strtod itself accepts. The limits are inclusive.
    if (end == text || *end || errno || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool windowSize(const std::string& text, engine::Size& out) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    double w = 0, h = 0;
    // Splits at the first 'x', so "640x960x2" fails: its second part, "960x2", does not end after
    // the number. The whole-number test below turns away "640.5x960".
    if (!number(text.substr(0, x).c_str(), 100, 4096, w) || !number(text.substr(x + 1).c_str(), 100, 4096, h))
        return false;
    if (w != std::floor(w) || h != std::floor(h)) return false;
    out = engine::Size(float(w), float(h));
    return true;
}

// Only a web address: the downloads write what it answers into the game's folder.
bool webHost(const std::string& text, std::string& out) {
    const bool web = text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
    // Without "//" this sum wraps around, but then web is false and the line below returns before
    // rest is used.
    const size_t rest = text.find("//") + 2;
    if (!web || rest >= text.size() || text.size() > 2048) return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    out = text;
    while (!out.empty() && out.back() == '/') out.pop_back();  // the paths bring their own '/'
    return out.size() > rest;
}

}  // namespace

const char* HostOptions::usage() {
    return "usage: tolvaro [--level N] [--window WxH] [--data DIR] [--resources DIR] [--asset-host URL] [--software] "
           "[--log]\n"
           "       tolvaro --headless [--level N] --screenshot FILE [--at SECONDS] [options above]\n"
           "       tolvaro --help\n";
}

bool HostOptions::parse(int argc, const char* const* argv, HostOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help") {
            out = HostOptions{};
            out.help = true;
            return true;
        }
    HostOptions o;
    auto bad = [&error](std::string what) {
        error = std::move(what);
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        // Moves i onto the value, so the loop does not read it as an option. Call it once per
        // option, and only after the hasValue test.
        auto value = [&]() -> const char* { return argv[++i]; };
        double v = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--software") {
            o.software = true;
        } else if (a == "--log") {
            o.log = true;
        } else if (!hasValue && (a == "--level" || a == "--window" || a == "--data" || a == "--resources" ||
                                 a == "--screenshot" || a == "--at" || a == "--asset-host")) {
            return bad(a + " needs a value");
        } else if (a == "--level") {
            if (!number(value(), 1, 100000, v) || v != std::floor(v)) return bad("--level: expected 1..100000");
            o.level = int(v);
        } else if (a == "--window") {
            if (!windowSize(value(), o.window)) return bad("--window: expected WxH, each 100..4096");
        } else if (a == "--at") {
            if (!number(value(), 0, 3600, o.at)) return bad("--at: expected seconds 0..3600");
        } else if (a == "--data") {
            o.data = value();
        } else if (a == "--resources") {
            o.resources = value();
        } else if (a == "--asset-host") {
            if (!webHost(value(), o.assetHost))
                return bad("--asset-host: expected http://host[:port] or https://host[:port]");
        } else if (a == "--screenshot") {
            o.screenshot = value();
        } else {
            return bad("unknown option " + a);
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (o.headless && o.screenshot.empty()) return bad("--headless needs --screenshot FILE");
    if (!o.headless && !o.screenshot.empty()) return bad("--screenshot is for --headless runs");
    out = o;
    return true;
}
