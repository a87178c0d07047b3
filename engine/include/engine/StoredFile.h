#pragma once
// The app's own stored files in the writable folder (settings, inventory, records): read whole
// within a size bound, a copy kept of one found corrupt, and the temporary files that an
// interrupted write-then-rename leaves behind cleared away.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class StoredFile {
public:
    // No stored file of ours comes near this; a bigger one is refused as corrupt.
    static constexpr size_t kMaxBytes = size_t(1) << 20;

    enum class Read {
        Missing,  // nothing at the path: a first launch
        Ok,       // `out` holds the whole file
        Refused,  // something is there but it is not a file we read (a folder, too big, unreadable)
    };
    // Reads the file at `path` whole into `out` (cleared otherwise). A refusal is logged with the
    // file's path and the reason.
    static Read read(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes = kMaxBytes);

    // Keeps one copy of the corrupt file at `path` beside it, "<path>.corrupt" (an older copy is
    // replaced), before the caller's next write replaces the file; logs the copy's name. Answers
    // the copy's path, or empty when there is no regular file to copy or the copy failed.
    static std::string keepCorruptCopy(const std::string& path);

    // Removes the "*.tmp" files directly in `folder` that an interrupted write left; answers how
    // many were removed (each is logged).
    static int removeStrayTemporaries(const std::string& folder);

    StoredFile() = delete;
};

}  // namespace engine
