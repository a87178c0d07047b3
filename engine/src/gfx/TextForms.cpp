// The text forms of points, sizes and rectangles in sprite sheets and particle files:
// "{x,y}", "{w,h}" and "{{x,y},{w,h}}". Blanks around numbers are allowed; anything else
// (a missing brace, a stray character, a number that is not finite) makes the text malformed.
#include <cmath>
#include <cstdlib>
#include <string>

#include "TextForms.h"
#include "engine/SpriteFrame.h"

namespace engine {
namespace {

struct Cursor {
    const char* p;
    const char* end;
    void blanks() {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    }
    bool take(char c) {
        blanks();
        if (p < end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }
    bool number(float& out) {
        blanks();
        // strtof reads "inf", "nan" and hex floats too: only plain decimals are numbers here.
        const char* q = p;
        if (q < end && (*q == '+' || *q == '-')) ++q;
        if (q >= end || !((*q >= '0' && *q <= '9') || *q == '.')) return false;
        std::string text(p, end);
        char* stop = nullptr;
        const float v = std::strtof(text.c_str(), &stop);
        if (stop == text.c_str() || !std::isfinite(v)) return false;
        for (const char* k = text.c_str(); k < stop; ++k)
            if (*k == 'x' || *k == 'X') return false;
        p += stop - text.c_str();
        out = v;
        return true;
    }
    bool done() {
        blanks();
        return p == end;
    }
};

bool pairOf(Cursor& c, float& a, float& b) {
    return c.take('{') && c.number(a) && c.take(',') && c.number(b) && c.take('}');
}

}  // namespace

bool parseNumberList(const std::string& text, float* out, size_t n) {
    Cursor c{text.data(), text.data() + text.size()};
    if (!c.take('{')) return false;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && !c.take(',')) return false;
        if (!c.number(out[i])) return false;
    }
    return c.take('}') && c.done();
}

bool parsePoint(const std::string& text, Point& out) {
    Cursor c{text.data(), text.data() + text.size()};
    Point p;
    if (!pairOf(c, p.x, p.y) || !c.done()) return false;
    out = p;
    return true;
}

bool parseSize(const std::string& text, Size& out) {
    Cursor c{text.data(), text.data() + text.size()};
    Size s;
    if (!pairOf(c, s.width, s.height) || !c.done()) return false;
    out = s;
    return true;
}

bool parseRect(const std::string& text, Rect& out) {
    Cursor c{text.data(), text.data() + text.size()};
    Rect r;
    if (!c.take('{') || !pairOf(c, r.origin.x, r.origin.y) || !c.take(',') || !pairOf(c, r.size.width, r.size.height) ||
        !c.take('}') || !c.done())
        return false;
    out = r;
    return true;
}

}  // namespace engine
