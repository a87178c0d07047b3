#include "engine/HostFolders.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/Files.h"
#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {
namespace {

// The answers come from the Java side: bounded before they are used.
constexpr size_t kMaxPath = 4096;
constexpr size_t kMaxResourceFolders = 8;

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder we can use: absolute, of a sane length, with no NUL, and there.
bool usableFolder(const std::string& path, const char* what) {
    if (path.empty()) return false;
    if (path.size() > kMaxPath || path.front() != '/' || path.find('\0') != std::string::npos || !isFolder(path)) {
        warn("host folders: the %s \"%.200s\" is not a folder of this device; not used", what, path.c_str());
        return false;
    }
    return true;
}

std::string askText(const char* method) {
    const JavaResult r = Jni::callStatic(HostFolders::kHelperClass, method, "()Ljava/lang/String;");
    return r.called ? r.asText() : std::string();
}

}  // namespace

std::string HostFolders::writableFolder() {
    std::string folder = askText("getWritableFolder");
    if (!usableFolder(folder, "writable folder")) return {};
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::vector<std::string> HostFolders::resourceFolders() {
    // One or more folders, in the order they are searched, separated by ':'.
    const std::string answer = askText("getResourceFolders");
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= answer.size() && out.size() < kMaxResourceFolders) {
        size_t to = answer.find(':', from);
        if (to == std::string::npos) to = answer.size();
        const std::string folder = answer.substr(from, to - from);
        if (usableFolder(folder, "resource folder")) out.push_back(folder);
        from = to + 1;
    }
    return out;
}

bool HostFolders::adopt() {
    Files& files = Files::shared();
    const std::vector<std::string> resources = resourceFolders();
    if (!resources.empty()) {
        std::vector<std::string> roots = resources;
        for (const std::string& r : files.resourceRoots())
            if (std::find(roots.begin(), roots.end(), r) == roots.end()) roots.push_back(r);
        files.setResourceRoots(roots);
    }
    const std::string writable = writableFolder();
    if (!writable.empty()) {
        files.setWritableFolder(writable);
        const std::string settingsFile = writable + kSettingsFileName;
        // The host may have chosen the same file already: its values stay as they are.
        if (Settings::shared().file() != settingsFile) Settings::shared().setFile(settingsFile);
    }
    if (files.writableFolder().empty()) {
        warn("host folders: no writable folder; nothing the player does is kept");
        return false;
    }
    return true;
}

}  // namespace engine
