/*
 * Reads stored files under a size bound, keeps a copy of a file found corrupt, and clears
 * temporaries out of a folder. read separates Missing, which a caller can treat as a first start,
 * from Refused, where something is there but cannot be used; out is filled only on Ok.
 * keepCorruptCopy leaves the original in place, and a caller runs it before new content is written
 * over that path.
 */
#include "engine/StoredFile.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kCorruptSuffix = ".corrupt";
constexpr const char* kTempSuffix = ".tmp";

bool endsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    // The strict comparison leaves out a file called just ".tmp". "save.plist.tmp" has 14
    // characters, so the last 4 are compared from position 10.
    return s.size() > n && s.compare(s.size() - n, n, suffix) == 0;
}

bool copyBytes(const std::string& from, const std::string& to) {
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    FILE* out = std::fopen(to.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    char chunk[64 * 1024];
    bool ok = true;
    size_t n;
    while (ok && (n = std::fread(chunk, 1, sizeof chunk, in)) > 0) ok = std::fwrite(chunk, 1, n, out) == n;
    ok = ok && !std::ferror(in);
    std::fclose(in);
    // fclose comes first in the expression so that it runs even after an error; it also writes out
    // buffered bytes, so its failure means an incomplete copy.
    ok = std::fclose(out) == 0 && ok;
    if (!ok) std::remove(to.c_str());
    return ok;
}

}  // namespace

StoredFile::Read StoredFile::read(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    out.clear();
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return Read::Missing;
    if (!S_ISREG(st.st_mode)) {
        warn("stored file: %s is not a file; refused", path.c_str());
        return Read::Refused;
    }
    if (uint64_t(st.st_size) > maxBytes) {
        warn("stored file: %s has %lld bytes, more than the %zu a stored file may have; refused as corrupt",
             path.c_str(), static_cast<long long>(st.st_size), maxBytes);
        return Read::Refused;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        warn("stored file: cannot read %s: %s; refused", path.c_str(), std::strerror(errno));
        return Read::Refused;
    }
    // Read to the end, never past the bound: the file may have grown since it was measured.
    uint8_t chunk[64 * 1024];
    size_t n;
    bool tooBig = false;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        // Checked before the chunk is added, so out never exceeds maxBytes. With a bound of
        // 100000, a first chunk of 65536 leaves room for 34464 more; a second of 34465 is refused,
        // while exactly 100000 bytes pass.
        if (out.size() + n > maxBytes) {
            tooBig = true;
            break;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (tooBig || failed) {
        out.clear();
        warn("stored file: cannot read %s whole%s; refused", path.c_str(), tooBig ? " (it grew past the bound)" : "");
        return Read::Refused;
    }
    return Read::Ok;
}

std::string StoredFile::keepCorruptCopy(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    const std::string copy = path + kCorruptSuffix;
    // One copy is kept per path, the latest. Removing the old entry first also means that a link
    // under that name is replaced, not written through.
    std::remove(copy.c_str());
    if (!copyBytes(path, copy)) {
        warn("stored file: no copy of the corrupt %s could be kept: %s", path.c_str(), std::strerror(errno));
        return {};
    }
    warn("stored file: a copy of the corrupt %s is kept as %s", path.c_str(), copy.c_str());
    return copy;
}

// Must not run while a write into this folder is under way: it would delete the live temporary and
// the rename would then fail. Subfolders are not entered, and the count covers only files really
// removed.
int StoredFile::removeStrayTemporaries(const std::string& folder) {
    if (folder.empty()) return 0;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (!endsWith(name, kTempSuffix)) continue;
        const std::string full = prefix + name;
        struct stat st;
        // lstat does not follow links, so a symbolic link ending in ".tmp" is left alone.
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(full.c_str()) == 0) {
            log("stored file: removed %s, left by an interrupted write", full.c_str());
            ++removed;
        }
    }
    ::closedir(dir);
    return removed;
}

}  // namespace engine
