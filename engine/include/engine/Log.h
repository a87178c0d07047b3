#pragma once
// The engine's debug log and the record of missing resources.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// printf-style debug text; one line per call (a newline is added when missing).
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// A line that says something went wrong: a file refused or corrupt, a resource missing, a level
// that cannot be loaded. It goes to the log as every line does, and also to the warning sink.
void warn(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Tests capture log lines; the sink gets each line without its newline. Passing an empty
// function restores the default (stderr).
void setLogSink(std::function<void(const std::string&)> sink);
// A host that keeps the log quiet still hears the warnings here (none by default: the default
// log already prints them).
void setWarningSink(std::function<void(const std::string&)> sink);

// A message box. The default host prints it to the log as a warning; tests record it.
void alertBox(const std::string& text, const std::string& title);
void setAlertSink(std::function<void(const std::string& text, const std::string& title)> sink);

// A resource that could not be found: a file, a frame, a clip section, a sequence name. It is
// logged as a warning.
struct Miss {
    std::string kind;  // "file", "frame", "section", "sequence", "sound", ...
    std::string name;
};
void recordMiss(const std::string& kind, const std::string& name);
const std::vector<Miss>& misses();
void clearMisses();

}  // namespace engine
