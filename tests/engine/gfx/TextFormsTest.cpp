// The text forms of sheets: "{x,y}", "{w,h}" and "{{x,y},{w,h}}", well-formed and not.
#include <gtest/gtest.h>

#include "engine/SpriteFrame.h"

using namespace engine;

namespace {

// Runs tables of well-formed and malformed texts through parsePoint, parseSize and parseRect,
// checking the returned flag and the value written to the out parameter. The results start from
// negative marker values, so a parser that returned true without writing would be caught.
TEST(TextForms, PointsAndSizes) {
    // Spaces, signs and exponents are accepted, so 4e1 reads as 40. Words such as inf and nan and
    // hex digits are refused, though C's strtof takes them, and so is 1e39, which is beyond the
    // largest float of about 3.4e38.
    struct Case {
        const char* text;
        bool ok;
        float a, b;
    } cases[] = {
        {"{1,2}", true, 1, 2},      {" { -3.5 , 4e1 } ", true, -3.5f, 40},
        {"{+0,.5}", true, 0, 0.5f}, {"{1,2", false, 0, 0},
        {"1,2}", false, 0, 0},      {"{1}", false, 0, 0},
        {"{1,2,3}", false, 0, 0},   {"{1,2}x", false, 0, 0},
        {"{a,2}", false, 0, 0},     {"{inf,2}", false, 0, 0},
        {"{nan,2}", false, 0, 0},   {"{0x10,2}", false, 0, 0},
        {"{1e39,2}", false, 0, 0},  {"", false, 0, 0},
        {"{,}", false, 0, 0},
    };
    for (const Case& c : cases) {
        Point p{-9, -9};
        Size s{-9, -9};
        EXPECT_EQ(parsePoint(c.text, p), c.ok) << c.text;
        EXPECT_EQ(parseSize(c.text, s), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(p, Point(c.a, c.b)) << c.text;
            EXPECT_EQ(s, Size(c.a, c.b)) << c.text;
        } else {
            EXPECT_EQ(p, Point(-9, -9)) << "a malformed text leaves the result alone: " << c.text;
        }
    }
}

TEST(TextForms, Rects) {
    // Braces must balance exactly and the comma between the two pairs is required; a flat list of
    // four numbers is not a rect.
    struct Case {
        const char* text;
        bool ok;
        Rect r;
    } cases[] = {
        {"{{1,2},{3,4}}", true, {1, 2, 3, 4}},
        {"{ {0, 0} , {16.5, 8} }", true, {0, 0, 16.5f, 8}},
        {"{{1,2},{3}}", false, {}},
        {"{{1,2},{3,4}", false, {}},
        {"{{1,2}{3,4}}", false, {}},
        {"{1,2,3,4}", false, {}},
        {"{{1,2},{3,4}}}", false, {}},
        {"{{1,2}}", false, {}},
    };
    for (const Case& c : cases) {
        Rect r{-1, -1, -1, -1};
        EXPECT_EQ(parseRect(c.text, r), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(r, c.r) << c.text;
        }
    }
}

}  // namespace
