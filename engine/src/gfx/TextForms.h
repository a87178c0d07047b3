#pragma once
// Text forms shared by sheets and particle files (parsePoint/Size/Rect are in SpriteFrame.h).
#include <cstddef>
#include <string>

namespace engine {

// "{a,b,...}" with exactly n numbers; false when the text is not of that form.
bool parseNumberList(const std::string& text, float* out, size_t n);

}  // namespace engine
