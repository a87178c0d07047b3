#pragma once
// A picture on screen: from a file, from a cached frame name, or empty. The frame and texture
// types come with the picture caches; until a picture is found the sprite keeps its name (and a
// missing picture is recorded as a miss).
#include <string>

#include "engine/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    static Sprite* make();
    static Sprite* fromFile(const std::string& file);
    static Sprite* fromFrame(const std::string& frameName);
    static Sprite* fromFrame(SpriteFrame* frame);
    static Sprite* fromBitmap(Texture* texture);
    ~Sprite() override;

    bool resetFromFile(const std::string& file);
    bool setFrameName(const std::string& frameName);
    void setFrame(SpriteFrame* frame);
    SpriteFrame* frame() const { return frame_; }
    Texture* bitmap() const { return texture_; }
    // The file or frame name the sprite shows.
    const std::string& pictureName() const { return picture_; }
    // Mirrored about the sprite's centre, left to right / top to bottom.
    void setFlipX(bool f) { flipX_ = f; }
    bool flipX() const { return flipX_; }
    void setFlipY(bool f) { flipY_ = f; }
    bool flipY() const { return flipY_; }

private:
    std::string picture_;
    SpriteFrame* frame_ = nullptr;  // retained
    Texture* texture_ = nullptr;    // retained
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
