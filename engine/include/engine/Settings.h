#pragma once
// The stored settings: one persistent key-value store of booleans, integers, floats and text.
// Kept in one XML file in the writable folder; flush() writes a temporary file and renames it
// over the old one, so a crash mid-write loses nothing.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Settings {
public:
    static Settings& shared();

    bool boolOf(const std::string& key, bool def = false) const;
    int intOf(const std::string& key, int def = 0) const;
    float floatOf(const std::string& key, float def = 0.f) const;
    std::string textOf(const std::string& key, const std::string& def = {}) const;
    bool has(const std::string& key) const;

    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setText(const std::string& key, const std::string& v);
    void remove(const std::string& key);

    // Writes the file; false when it could not be written (the old file is kept). When nothing
    // changed since this store last wrote the file, and the file still holds what it wrote,
    // there is nothing to write.
    bool flush();
    // Chooses the file and loads it (a missing file is an empty store). A file that is refused
    // (a folder, over StoredFile::kMaxBytes) or is not a property list starts an empty store; a
    // copy of it is kept beside it as "<file>.corrupt" before the next flush replaces it.
    void setFile(std::string fullPath);
    const std::string& file() const { return path_; }
    // Forgets everything in memory (tests) without touching the file.
    void clearMemory();

private:
    std::map<std::string, std::string> values_;
    std::string path_;
    // What the last flush wrote, and the file it left; `written_` is false until a flush writes.
    bool written_ = false;
    std::map<std::string, std::string> writtenValues_;
    std::vector<uint8_t> writtenFile_;
};

}  // namespace engine
