// Text labels. The font is measured through the font cache; a font file that is not there is
// measured and drawn with DejaVu Sans, so no miss is recorded for it.
#include "engine/Label.h"

#include "engine/Fonts.h"

namespace engine {

Label* Label::make(const std::string& text, const std::string& font, float fontSize) {
    Label* l = engine::make<Label>();
    l->init();
    l->text_ = text;
    l->font_ = font;
    l->fontSize_ = fontSize;
    l->measure();
    return l;
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    measure();
}

void Label::setFont(const std::string& font) {
    if (font == font_) return;
    font_ = font;
    measure();
}

void Label::setFontSize(float s) {
    if (s == fontSize_) return;
    fontSize_ = s;
    measure();
}

void Label::setSize(Size s) {
    fixed_ = true;
    Node::setSize(s);
}

void Label::measure() {
    textSize_ = Fonts::shared().measure(text_, font_, fontSize_);
    if (!fixed_) Node::setSize(textSize_);
}

}  // namespace engine
