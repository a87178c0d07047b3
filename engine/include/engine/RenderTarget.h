#pragma once
// An off-screen picture to draw nodes into, read back and save as a PNG (a snapshot of a
// screen). Its pixels are its points: a node is placed in it as in its parent, scale 1.
//   RenderTarget* t = RenderTarget::make(w, h);
//   t->begin({255, 255, 255, 255}); t->draw(node); t->end(); t->save("snapshot.png");
#include <memory>
#include <string>

#include "engine/Counted.h"
#include "engine/Renderer.h"

namespace engine {

class RenderTarget : public Counted {
public:
    // Null (and a log) for a side outside 1..4096.
    static RenderTarget* make(int width, int height);
    ~RenderTarget() override;
    int width() const { return w_; }
    int height() const { return h_; }
    void begin(Color4 clear);
    void draw(Node* node);
    void end();
    // The pixels drawn so far.
    Pixels pixels() const;
    // A relative path is taken in the writable folder. False (and a log) when it can't be written.
    bool save(const std::string& pngPath) const;

private:
    int w_ = 0, h_ = 0;
    std::unique_ptr<Renderer> renderer_;
    Pixels done_;  // read back by end()
    bool drawing_ = false;
};

}  // namespace engine
