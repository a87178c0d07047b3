#pragma once
// A text label drawn with a font file; a font that is not there is drawn with DejaVu Sans
// (engine/Fonts.h). The label's size is the size of its text at its font size and follows every
// change of text, font size or font, so layouts and touch boxes can use it. A size set from
// outside (a layout's `size`) fixes the box instead; the text is drawn centred in it.
#include <string>

#include "engine/Node.h"

namespace engine {

class Label : public Node {
public:
    static Label* make(const std::string& text, const std::string& font, float fontSize);
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    const std::string& font() const { return font_; }
    void setFont(const std::string& font);
    float fontSize() const { return fontSize_; }
    void setFontSize(float s);
    // The text's own size at the font size (the label's size unless the box is fixed).
    Size textSize() const { return textSize_; }
    bool fixedSize() const { return fixed_; }
    void setSize(Size s) override;

private:
    void measure();
    std::string text_, font_;
    float fontSize_ = 12;
    Size textSize_;
    bool fixed_ = false;
};

}  // namespace engine
