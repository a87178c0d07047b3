#include <gtest/gtest.h>

#include "engine/Jni.h"

using namespace engine;

TEST(Utf16, RoundTripsEveryEncodedLength) {
    // 1, 2, 3 and 4-byte UTF-8: 'A', e-acute, euro sign, grinning face (outside the BMP).
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80!";
    const std::u16string u = utf8ToUtf16(text);
    EXPECT_EQ(u, (std::u16string{u'A', 0x00E9, 0x20AC, 0xD83D, 0xDE00, u'!'}));
    EXPECT_EQ(utf16ToUtf8(u), text);
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16("")), "");
    // NUL stays one character (modified UTF-8 would make it two bytes).
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(utf8ToUtf16(withNul).size(), 3u);
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(withNul)), withNul);
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    const std::u16string fffd(1, char16_t(0xFFFD));
    struct Case {
        std::string in;
        std::u16string want;
    };
    const std::vector<Case> cases = {
        {"\x80", fffd},                                   // stray continuation byte
        {"\xC3", fffd},                                   // truncated
        {"\xF0\x9F\x98", fffd + fffd + fffd},             // truncated 4-byte form
        {"\xC0\xAF", fffd + fffd},                        // overlong '/'
        {"\xED\xA0\xBD", fffd + fffd + fffd},             // an encoded surrogate (modified UTF-8)
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // beyond U+10FFFF
        {"\xFF"
         "a",
         fffd + u"a"},
        {"\xC3(", fffd + u"("},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.in), c.want) << testing::PrintToString(c.in);

    // Lone surrogates on the Java side read as U+FFFD.
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83D}), "\xEF\xBF\xBD");
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xDE00, u'x'}), "\xEF\xBF\xBDx");
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83D, u'x'}), "\xEF\xBF\xBDx");
}
