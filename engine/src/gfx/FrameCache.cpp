// The sprite-frame cache and sheet reading. A sheet is read whole before anything is added, so
// a malformed sheet adds no frame at all. A frame that is already cached is never replaced.
#include <map>
#include <utility>
#include <vector>

#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine {
namespace {

std::map<std::string, SpriteFrame*>& frames() {
    static std::map<std::string, SpriteFrame*> all;
    return all;
}

// The sheet's picture: "textureFileName" beside the sheet, or else the sheet's own path with
// ".png" in place of its extension.
std::string texturePathOf(const Dict* sheet, const std::string& full) {
    const Dict* meta = sheet->dict("metadata");
    const std::string name = meta ? meta->textOf("textureFileName") : std::string();
    if (!name.empty()) return Files::shared().resolveBeside(name, full);
    const size_t slash = full.rfind('/');
    const size_t dot = full.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return full + ".png";
    return full.substr(0, dot) + ".png";
}

// Why a frame dictionary can't be used ("" when it can).
std::string frameFault(const Dict* d, Texture* texture, int format, Rect& rect, bool& rotated, Point& offset,
                       Size& original) {
    if (!d) return "not a dictionary";
    if (!parseRect(d->textOf("frame"), rect)) return "\"frame\": expected \"{{x,y},{w,h}}\"";
    if (rect.size.width <= 0 || rect.size.height <= 0 || rect.origin.x < 0 || rect.origin.y < 0)
        return "\"frame\": empty or negative rectangle";
    offset = {};
    if (d->has("offset") && !parsePoint(d->textOf("offset"), offset)) return "\"offset\": expected \"{x,y}\"";
    original = rect.size;
    if (d->has("sourceSize") && !parseSize(d->textOf("sourceSize"), original))
        return "\"sourceSize\": expected \"{w,h}\"";
    if (original.width < 0 || original.height < 0) return "\"sourceSize\": negative size";
    // Only format 2 knows rotation; a rotated frame lies on its side in the texture.
    rotated = format == 2 && d->str("rotated") && d->str("rotated")->boolValue();
    if (texture) {
        const Size t = texture->pixelSize();
        const float w = rotated ? rect.size.height : rect.size.width;
        const float h = rotated ? rect.size.width : rect.size.height;
        if (rect.origin.x + w > t.width || rect.origin.y + h > t.height) return "\"frame\": outside the texture";
    }
    return {};
}

}  // namespace

FrameCache& FrameCache::shared() {
    static FrameCache cache;
    return cache;
}

SpriteFrame* FrameCache::find(const std::string& name) const {
    auto it = frames().find(name);
    return it == frames().end() ? nullptr : it->second;
}

void FrameCache::add(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    frame->retain();
    SpriteFrame*& slot = frames()[name];
    if (slot) slot->release();
    slot = frame;
}

SpriteFrame* FrameCache::frameFromDict(const Dict* frameDict, Texture* texture, int format) {
    Rect rect;
    bool rotated = false;
    Point offset;
    Size original;
    if (!frameFault(frameDict, texture, format, rect, rotated, offset, original).empty()) return nullptr;
    return SpriteFrame::make(texture, rect, rotated, offset, original);
}

bool FrameCache::addSheet(const std::string& plistPath) {
    const std::string full = Files::shared().resolve(plistPath);
    Dict* sheet = plist::readDict(plistPath);  // logs (and records a missing file) itself
    if (!sheet) {
        log("sheet %s: not read", plistPath.c_str());
        return false;
    }
    const Dict* list = sheet->dict("frames");
    if (!list) {
        log("sheet %s: no \"frames\" dictionary", plistPath.c_str());
        return false;
    }
    if (sheet->has("metadata") && !sheet->dict("metadata")) {
        log("sheet %s: \"metadata\" is not a dictionary", plistPath.c_str());
        return false;
    }
    const Dict* meta = sheet->dict("metadata");
    const int format = meta ? meta->intOf("format") : 0;
    Texture* texture = TextureCache::shared().load(texturePathOf(sheet, full));
    if (!texture) {
        log("sheet %s: its texture can't be loaded", plistPath.c_str());
        return false;
    }
    std::vector<std::pair<std::string, Ref<SpriteFrame>>> read;
    for (const std::string& name : list->keys()) {
        Rect rect;
        bool rotated = false;
        Point offset;
        Size original;
        const std::string fault = frameFault(list->dict(name), texture, format, rect, rotated, offset, original);
        if (!fault.empty()) {
            log("sheet %s: frames.%s: %s", plistPath.c_str(), name.c_str(), fault.c_str());
            return false;
        }
        read.emplace_back(name, SpriteFrame::make(texture, rect, rotated, offset, original));
    }
    for (auto& [name, frame] : read)
        if (!find(name)) add(frame.get(), name);
    return true;
}

void FrameCache::remove(const std::string& name) {
    auto it = frames().find(name);
    if (it == frames().end()) return;
    SpriteFrame* f = it->second;
    frames().erase(it);
    f->release();
}

void FrameCache::clear() {
    // Releasing a frame may release its texture, never another frame: take the list first so
    // the cache is empty while they go.
    std::vector<SpriteFrame*> all;
    all.reserve(frames().size());
    for (auto& e : frames()) all.push_back(e.second);
    frames().clear();
    for (SpriteFrame* f : all) f->release();
}

size_t FrameCache::count() const { return frames().size(); }

}  // namespace engine
