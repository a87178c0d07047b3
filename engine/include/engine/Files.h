#pragma once
// Files that come with the app (resource roots searched in order) and the app's writable folder.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Files {
public:
    static Files& shared();

    // Full path of a resource name: absolute paths stay as they are; otherwise the writable
    // folder is not searched, only the resource roots in order. Empty when not found.
    std::string resolve(const std::string& name) const;
    // The file `name` next to the file `besideFull` (a sheet's texture next to its plist):
    // the folder of `besideFull` followed by `name`, whether or not it exists, so the caller's
    // load reports the path it expected. Absolute names stay as they are.
    std::string resolveBeside(const std::string& name, const std::string& besideFull) const;
    // Absolute path with a trailing '/'.
    const std::string& writableFolder() const { return writable_; }
    bool exists(const std::string& pathOrName) const;
    // resolve() and exists() for checks made over and over (a missing sound or picture is
    // recorded as a miss every time it is asked for): a resource name found once is remembered,
    // since the app's resources do not go away while it runs, and costs nothing the next time.
    // A name not found is looked for every time, and absolute paths are taken as resolve() and
    // exists() take them. Forgotten when the resource roots change.
    std::string resolveKnown(const std::string& name) const;
    bool known(const std::string& pathOrName) const;
    // True when the file exists and has no bytes.
    bool empty(const std::string& pathOrName) const;
    bool readAll(const std::string& pathOrName, std::vector<uint8_t>& out) const;
    bool readText(const std::string& pathOrName, std::string& out) const;
    // Writes through a temporary file, checks every write and the close, then renames it over
    // the old file; the old file survives any failure.
    static bool writeAtomically(const std::string& fullPath, const void* data, size_t size);

    void setResourceRoots(std::vector<std::string> roots);
    const std::vector<std::string>& resourceRoots() const { return roots_; }
    void setWritableFolder(std::string folder);  // a '/' is appended when missing

private:
    std::vector<std::string> roots_;
    std::string writable_;
    mutable std::unordered_map<std::string, std::string> known_;  // name -> full path, found once
};

}  // namespace engine
