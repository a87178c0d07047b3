// Text labels. The font is a name only until the renderer draws it; a font file that is not
// there falls back to DejaVu Sans when drawn, so no miss is recorded for it.
#include "engine/Label.h"

namespace engine {

Label* Label::make(const std::string& text, const std::string& font, float fontSize) {
    Label* l = engine::make<Label>();
    l->init();
    l->text_ = text;
    l->font_ = font;
    l->fontSize_ = fontSize;
    return l;
}

void Label::setText(const std::string& text) { text_ = text; }

}  // namespace engine
