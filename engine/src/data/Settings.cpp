#include "engine/Settings.h"

#include <cstdio>
#include <vector>

#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/StoredFile.h"

namespace engine {
namespace {

// The text rules of the engine's strings: leading integer / leading decimal.
int textToInt(const std::string& s) { return Str(s).intValue(); }
float textToFloat(const std::string& s) { return Str(s).floatValue(); }

}  // namespace

Settings& Settings::shared() {
    static Settings s;
    return s;
}

bool Settings::boolOf(const std::string& key, bool def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : textToInt(it->second) != 0;
}

int Settings::intOf(const std::string& key, int def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : textToInt(it->second);
}

float Settings::floatOf(const std::string& key, float def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : textToFloat(it->second);
}

std::string Settings::textOf(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

bool Settings::has(const std::string& key) const { return values_.count(key) != 0; }

void Settings::setBool(const std::string& key, bool v) { values_[key] = v ? "1" : "0"; }
void Settings::setInt(const std::string& key, int v) { values_[key] = std::to_string(v); }

void Settings::setFloat(const std::string& key, float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));  // 9 digits: reads back to the same float
    values_[key] = buf;
}

void Settings::setText(const std::string& key, const std::string& v) { values_[key] = v; }
void Settings::remove(const std::string& key) { values_.erase(key); }

bool Settings::flush() {
    if (path_.empty()) {
        warn("settings: no file chosen; nothing written");
        return false;
    }
    // Reading the file back is far cheaper than writing it safely (a temporary file, a sync, a
    // rename), and most flushes change nothing.
    std::vector<uint8_t> onDisk;
    if (written_ && values_ == writtenValues_ && Files::shared().readAll(path_, onDisk) && onDisk == writtenFile_)
        return true;  // the file holds these values already
    Dict* d = new Dict;
    for (const auto& kv : values_) d->setText(kv.first, kv.second);
    bool ok = plist::writeDict(d, path_);
    d->release();
    written_ = ok && Files::shared().readAll(path_, writtenFile_);
    if (written_) writtenValues_ = values_;
    if (!ok) warn("settings: could not write %s; the previous file is kept", path_.c_str());
    return ok;
}

void Settings::setFile(std::string fullPath) {
    path_ = std::move(fullPath);
    values_.clear();
    written_ = false;
    std::vector<uint8_t> bytes;
    switch (StoredFile::read(path_, bytes)) {
        case StoredFile::Read::Missing: return;  // first launch: empty store
        case StoredFile::Read::Refused:
            StoredFile::keepCorruptCopy(path_);
            warn("settings: %s was refused; starting empty", path_.c_str());
            return;
        case StoredFile::Read::Ok: break;
    }
    Dict* d = plist::parseDict(bytes.data(), bytes.size(), path_);
    if (!d) {
        StoredFile::keepCorruptCopy(path_);
        warn("settings: %s is corrupt; starting empty", path_.c_str());
        return;
    }
    for (const std::string& k : d->keys())
        if (Str* s = d->str(k)) values_[k] = s->s;
    // parseDict autoreleases; the pool frees the dictionary at the end of the frame.
}

void Settings::clearMemory() { values_.clear(); }

}  // namespace engine
