#pragma once
// A text label drawn with a font file. A missing font falls back to DejaVu Sans.
#include <string>

#include "engine/Node.h"

namespace engine {

class Label : public Node {
public:
    static Label* make(const std::string& text, const std::string& font, float fontSize);
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    const std::string& font() const { return font_; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { fontSize_ = s; }

private:
    std::string text_, font_;
    float fontSize_ = 12;
};

}  // namespace engine
