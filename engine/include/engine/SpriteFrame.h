#pragma once
// A region of a texture: rect in the texture, rotated flag, offset of the trimmed region and the
// untrimmed size. Sprite sheets are XML property lists: "frames" (per frame "frame"
// "{{x,y},{w,h}}", "offset" "{x,y}", "rotated", "sourceSize" "{w,h}") and "metadata" ("format",
// "textureFileName").
#include <map>
#include <string>

#include "engine/Counted.h"
#include "engine/Geometry.h"

namespace engine {

class Texture;
class Dict;

class SpriteFrame : public Counted {
public:
    static SpriteFrame* make(Texture* t, Rect rect, bool rotated, Point offset, Size original);
    ~SpriteFrame() override;
    Texture* texture() const { return texture_; }
    Rect rect() const { return rect_; }
    bool rotated() const { return rotated_; }
    Point offset() const { return offset_; }
    Size originalSize() const { return original_; }

private:
    Texture* texture_ = nullptr;  // retained
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size original_;
};

// "{x,y}" / "{w,h}" / "{{x,y},{w,h}}"; false when the text is not of that form.
bool parsePoint(const std::string& text, Point& out);
bool parseSize(const std::string& text, Size& out);
bool parseRect(const std::string& text, Rect& out);

class FrameCache {
public:
    static FrameCache& shared();
    SpriteFrame* find(const std::string& name) const;
    void add(SpriteFrame* frame, const std::string& name);
    // Adds every frame of a sheet; the texture is the metadata's "textureFileName" beside the
    // plist. False (and a log naming the file) when the sheet can't be read.
    bool addSheet(const std::string& plistPath);
    // Builds one frame from a sheet's frame dictionary (format 1 or 2 keys).
    static SpriteFrame* frameFromDict(const Dict* frameDict, Texture* texture, int format);
    void remove(const std::string& name);
    void clear();
    size_t count() const;
};

}  // namespace engine
