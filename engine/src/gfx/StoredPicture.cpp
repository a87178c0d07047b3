/*
 * Keeps one entry per path in a process-wide map and hands it out as a shared_ptr, so an entry
 * dropped from the map lives on with its holders. open matches the file's stat values against the
 * entry, and on a mismatch reads the file and checks its header. rgba later turns the encoded
 * bytes into pixels, frees those bytes and trims the whole map. The use counter moves only in
 * open, so age is counted from the last open, not from the last call for pixels.
 */
#include "StoredPicture.h"

#include <sys/stat.h>

#include <algorithm>
#include <unordered_map>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

// The pictures by file, and a counter of uses (what "used longest ago" is measured by).
struct StoredPictures {
    std::unordered_map<std::string, std::shared_ptr<StoredPicture>> byFile;
    unsigned long long uses = 0;

    static StoredPictures& shared() {
        static StoredPictures all;
        return all;
    }

    // Forgets the decoded pictures no texture holds, longest unused first, until what is left of
    // them fits the limit.
    void trim() {
        std::vector<StoredPicture*> unused;
        size_t bytes = 0;
        for (auto& kv : byFile) {
            // The map's own pointer counts as one, so a count above 1 means somebody else holds
            // the picture. Entries without pixels would free nothing here and are left alone.
            if (kv.second.use_count() > 1 || kv.second->image_.rgba().empty()) continue;
            unused.push_back(kv.second.get());
            bytes += kv.second->image_.rgba().size();
        }
        if (bytes <= StoredPicture::kKeptBytes) return;
        std::sort(unused.begin(), unused.end(),
                  [](const StoredPicture* a, const StoredPicture* b) { return a->lastUse_ < b->lastUse_; });
        // Five unused pictures of 2048 x 2048 take 16 MiB each, 80 in all: the oldest goes, and
        // the remaining 64 fit the limit exactly.
        for (StoredPicture* p : unused) {
            if (bytes <= StoredPicture::kKeptBytes) break;
            bytes -= p->image_.rgba().size();
            byFile.erase(p->file_);
        }
    }
};

StoredPicture::StoredPicture(std::string file, long long bytes, long long modified, long long inode, int width,
                             int height, std::vector<uint8_t> encoded)
    : file_(std::move(file)),
      bytes_(bytes),
      modified_(modified),
      inode_(inode),
      width_(width),
      height_(height),
      encoded_(std::move(encoded)) {}

std::shared_ptr<StoredPicture> StoredPicture::open(const std::string& full, bool& absent) {
    StoredPictures& all = StoredPictures::shared();
    struct stat st;
    absent = ::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode);
    if (absent) return nullptr;
    const long long bytes = st.st_size;
    // Nanoseconds are kept so that two writes within one second can still be told apart.
    const long long modified = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    const long long inode = (long long)st.st_ino;
    auto it = all.byFile.find(full);
    if (it != all.byFile.end()) {
        if (it->second->bytes_ == bytes && it->second->modified_ == modified && it->second->inode_ == inode) {
            it->second->lastUse_ = ++all.uses;
            return it->second;
        }
        all.byFile.erase(it);  // changed since: textures that hold the old one keep it
    }
    std::vector<uint8_t> encoded;
    if (!Files::shared().readAll(full, encoded)) {
        log("picture %s: cannot read the file", full.c_str());
        return nullptr;
    }
    int w = 0, h = 0;
    // A refused picture is never stored, so the next open reads the file again.
    if (!PixelImage::declaredSize(encoded.data(), encoded.size(), w, h)) {
        log("picture %s: not decoded", full.c_str());
        return nullptr;
    }
    auto p = std::make_shared<StoredPicture>(full, bytes, modified, inode, w, h, std::move(encoded));
    p->lastUse_ = ++all.uses;
    all.byFile[full] = p;
    return p;
}

void StoredPicture::forgetAll() { StoredPictures::shared().byFile.clear(); }

size_t StoredPicture::count() { return StoredPictures::shared().byFile.size(); }

size_t StoredPicture::decodedBytes() {
    size_t n = 0;
    for (auto& kv : StoredPictures::shared().byFile) n += kv.second->image_.rgba().size();
    return n;
}

const std::vector<uint8_t>& StoredPicture::rgba() {
    if (tried_) return image_.rgba();
    // Set before decoding, so a failure is not retried: later calls return the empty pixels at
    // once.
    tried_ = true;
    if (!image_.decode(encoded_.data(), encoded_.size())) {
        log("picture %s: not decoded", file_.c_str());
    } else if (image_.width() != width_ || image_.height() != height_) {
        log("picture %s: %d x %d pixels where the header declared %d x %d", file_.c_str(), image_.width(),
            image_.height(), width_, height_);
        image_ = PixelImage();
    }
    // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
    std::vector<uint8_t>().swap(encoded_);
    // The caller must hold a shared_ptr to this picture during the call; were the map the only
    // owner, trim could destroy it before the return below.
    StoredPictures::shared().trim();
    return image_.rgba();
}

}  // namespace engine
