#pragma once
// Files that come with the app (resource roots searched in order) and the app's writable folder.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Files {
public:
    static Files& shared();

    // Full path of a resource name: absolute paths (the app's own files) stay as they are;
    // otherwise the writable folder is not searched, only the resource roots in order. Empty when
    // not found, and for a relative name with a ".." part, which would climb out of the roots.
    std::string resolve(const std::string& name) const;
    // Full path of a name that comes from outside the app (a message, a download): only a plain
    // name (isPlainName) is looked up, in the resource roots; anything else is refused with a log
    // line. Empty when refused or not found.
    std::string resolveBundled(const std::string& name) const;
    // A relative name of plain parts ("Bots/0.png"): no leading '/', no empty, "." or ".." part,
    // no backslash, no ':' (an address such as "file:///x") and no control character.
    static bool isPlainName(const std::string& name);
    // Called with every name or path that resolve or resolveBundled is asked for (and so exists,
    // empty, readAll and readText), before it is looked up: a test sees what was asked to be
    // opened. An empty function removes it.
    void setWatcher(std::function<void(const std::string&)> watcher) { watcher_ = std::move(watcher); }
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
    std::string lookUp(const std::string& name) const;

    std::vector<std::string> roots_;
    std::string writable_;
    std::function<void(const std::string&)> watcher_;
    mutable std::unordered_map<std::string, std::string> known_;  // name -> full path, found once
};

}  // namespace engine
