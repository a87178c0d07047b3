/*
 * Turns resource names and absolute paths into file paths, reads whole files and replaces files
 * through a temporary. A relative name is checked and then tried under the folders of roots_ in
 * order; an empty string means it was not found or was turned down. exists, empty and the readers
 * resolve their argument afresh on each call, while resolveKnown and known remember hits in known_
 * until the roots change. The watcher, when set, is told of a name even if the name is then
 * rejected.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

// stat follows symbolic links, so a link to a regular file counts, while folders, pipes and
// missing paths do not.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void syncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // "/data/a.plist" gives "/data", "/a.plist" gives "/", and a bare "a.plist" gives the current
    // folder.
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Whether a relative name has a ".." part.
bool climbs(const std::string& name) {
    size_t start = 0;
    // Whole parts between slashes are compared, so "a/../b" and "a/.." are caught while "a..b" is
    // not.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

Files& Files::shared() {
    static Files f;
    return f;
}

bool Files::isPlainName(const std::string& name) {
    // A trailing slash has to be refused here: for "a/" the loop below ends after the part "a" and
    // would not see the empty part behind it. An inner one, as in "a//b", is caught by the loop.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    while (start < name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char ch : part) {
            // Without the unsigned cast, bytes of UTF-8 text from 0x80 up could be negative chars
            // and be taken for control characters.
            const unsigned char c = static_cast<unsigned char>(ch);
            if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
        }
        start = end + 1;
    }
    return true;
}

std::string Files::resolve(const std::string& name) const {
    if (watcher_) watcher_(name);
    if (name.empty()) return {};
    // An absolute path is handed back without looking at the disk, so a non-empty answer does not
    // prove that the file exists.
    if (name.front() == '/') return name;
    if (climbs(name)) {
        log("files: %s leaves the resource folders; not looked up", name.c_str());
        return {};
    }
    return lookUp(name);
}

std::string Files::resolveBundled(const std::string& name) const {
    if (watcher_) watcher_(name);
    if (!isPlainName(name)) {
        log("files: a name from outside the app is not a plain resource name; not looked up");
        return {};
    }
    return lookUp(name);
}

std::string Files::lookUp(const std::string& name) const {
    // The first root that holds the name wins, so the order of the roots is their priority.
    for (const std::string& root : roots_) {
        std::string full = joinPath(root, name);
        if (isRegularFile(full)) return full;
    }
    return {};
}

std::string Files::resolveBeside(const std::string& name, const std::string& besideFull) const {
    if (name.empty()) return {};
    if (name.front() == '/') return name;
    size_t slash = besideFull.rfind('/');
    if (slash == std::string::npos) {
        // The other file has no folder: the name is a resource name of its own.
        std::string found = resolve(name);
        return found.empty() ? name : found;
    }
    // The result is not checked for existence: "b.png" beside "/res/ui/a.plist" gives
    // "/res/ui/b.png" whether or not it is there.
    return besideFull.substr(0, slash + 1) + name;
}

bool Files::exists(const std::string& pathOrName) const { return isRegularFile(resolve(pathOrName)); }

bool Files::empty(const std::string& pathOrName) const {
    std::string full = resolve(pathOrName);
    struct stat st;
    return !full.empty() && ::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

bool Files::readAll(const std::string& pathOrName, std::vector<uint8_t>& out) const {
    out.clear();
    std::string full = resolve(pathOrName);
    if (full.empty()) return false;
    // One open, one size and (as a rule) one read: files are read whole, often several a frame.
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // never waits on a pipe
    if (fd < 0) return false;
    struct stat st;
    // The opened descriptor is measured rather than the path, so the size belongs to the very file
    // being read.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        out.resize(size_t(st.st_size));
        size_t got = 0;
        for (;;) {
            // Only a read of 0 bytes marks the end, so a full buffer needs room for one more read
            // even if the file did not grow. A 10-byte file fills 10, the buffer becomes 65546,
            // the next read gives 0, and the final resize cuts it back to 10.
            if (got == out.size()) out.resize(got + 64 * 1024);  // the file grew since
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            got += size_t(n);
        }
        out.resize(got);
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

bool Files::readText(const std::string& pathOrName, std::string& out) const {
    std::vector<uint8_t> bytes;
    if (!readAll(pathOrName, bytes)) {
        out.clear();
        return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// The data goes to a sibling ".tmp" file, is flushed and synced, and only then renamed over the
// target. Renaming before the sync could leave a truncated file under the real name after a crash.
// On failure the temporary is removed and the target keeps its old content.
bool Files::writeAtomically(const std::string& fullPath, const void* data, size_t size) {
    if (fullPath.empty()) return false;
    const std::string temp = fullPath + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        warn("files: cannot write %s: %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    ok = ok && std::fflush(f) == 0;
    ok = ok && ::fsync(fileno(f)) == 0;
    // Saved at once, because fclose may overwrite errno; fclose itself must run even after a
    // failed write.
    int err = ok ? 0 : errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && std::rename(temp.c_str(), fullPath.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        warn("files: cannot write %s: %s", fullPath.c_str(), std::strerror(err));
        std::remove(temp.c_str());
        return false;
    }
    syncFolderOf(fullPath);
    return true;
}

std::string Files::resolveKnown(const std::string& name) const {
    auto it = known_.find(name);
    if (it == known_.end()) {
        std::string full = resolve(name);  // tells the watcher
        // Misses are not remembered, so a file that appears later is still found. A non-empty full
        // also means name is not empty, which front() needs.
        if (!full.empty() && name.front() != '/') known_.emplace(name, full);
        return full;
    }
    if (watcher_) watcher_(name);
    return it->second;
}

bool Files::known(const std::string& pathOrName) const {
    const std::string full = resolveKnown(pathOrName);
    // An absolute path is taken as it is, so whether it exists is asked every time.
    return !full.empty() && (pathOrName.front() != '/' || isRegularFile(full));
}

void Files::setResourceRoots(std::vector<std::string> roots) {
    if (roots == roots_) return;
    roots_ = std::move(roots);
    // Remembered paths point into the old roots and would otherwise keep overriding the new ones.
    known_.clear();
}

void Files::setWritableFolder(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    writable_ = std::move(folder);
}

}  // namespace engine
