// The bridge's text helpers: id lists joined for Java, the ids JSON, first-occurrence
// replacement and reading string members of Java's JSON.
#include <gtest/gtest.h>

#include "platform/Ostrel.h"

namespace {

using Texts = std::vector<std::string>;

// Returned by value, which works because a rapidjson Document can be moved. A syntax error is not
// reported here; it stays in the document, where HasParseError shows it.
rapidjson::Document parse(const char* json) {
    rapidjson::Document d;
    d.Parse(json);
    return d;
}

}  // namespace

// An empty id keeps its place: three entries give two commas even when the middle one is blank.
TEST(BridgeText, VectorToStringJoinsWithOneCommaAndNoBlank) {
    EXPECT_EQ(Ostrel::VectorToString({}), "");
    EXPECT_EQ(Ostrel::VectorToString({"100"}), "100");
    EXPECT_EQ(Ostrel::VectorToString({"100", "200"}), "100,200");
    EXPECT_EQ(Ostrel::VectorToString({"1", "", "3"}), "1,,3");
}

TEST(BridgeText, VectorToJsonEscapesWhatWouldBreakTheJson) {
    struct Case {
        Texts ids;
        const char* json;
    };
    const Case cases[] = {
        {{}, "{\"ids\":[]}"},
        {{"a", "b"}, "{\"ids\":[\"a\",\"b\"]}"},
        {{"1536.4:88_x-y"}, "{\"ids\":[\"1536.4:88_x-y\"]}"},  // ordinary ids: byte for byte
        {{"a\"b"}, "{\"ids\":[\"a\\\"b\"]}"},
        {{"a\\b", "x\ny"}, "{\"ids\":[\"a\\\\b\",\"x\\ny\"]}"},
        {{"\xF0\x9F\x8F\x8F"}, "{\"ids\":[\"\xF0\x9F\x8F\x8F\"]}"},  // UTF-8 passes as it is
    };
    for (const Case& c : cases) {
        const std::string json = Ostrel::vectorToJson("ids", c.ids);
        EXPECT_EQ(json, c.json);
        // Whatever the ids hold, Java gets them back as they were.
        rapidjson::Document d = parse(json.c_str());
        // Must stop the case here, because looking up "ids" in a document that is not an object
        // trips an assertion in rapidjson.
        ASSERT_FALSE(d.HasParseError()) << json;
        ASSERT_EQ(d["ids"].Size(), c.ids.size());
        for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(d["ids"][rapidjson::SizeType(i)].GetString(), c.ids[i]);
    }
}

// The function edits its first argument and also returns the result, so both are compared. An
// empty search text changes nothing, although std::string::find would match it at position 0.
TEST(BridgeText, FindAndReplaceChangesOnlyTheFirstOccurrence) {
    struct Case {
        const char* text;
        const char* search;
        const char* with;
        const char* result;
    };
    const Case cases[] = {
        {"FB|123", "FB|", "", "123"}, {"FB|1FB|2", "FB|", "", "1FB|2"},
        {"123", "FB|", "", "123"},    {"abc", "", "x", "abc"},
        {"", "FB|", "", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const std::string copy = Ostrel::findAndReplace(text, c.search, c.with);
        EXPECT_EQ(text, c.result);
        EXPECT_EQ(copy, c.result);
    }
}

// The blank is a single space, which sets it apart from a member that is present but empty and
// gives "". A number is not turned into text: 5 reads as a space.
TEST(BridgeText, CheckAndGetStringReadsBlankForMissingNullOrWrongType) {
    rapidjson::Document d =
        parse("{\"name\":\"Asha\",\"nul\":null,\"num\":5,\"obj\":{},\"empty\":\"\",\"nulbyte\":\"a\\u0000b\"}");
    EXPECT_EQ(Ostrel::checkAndGetString(d, "name"), "Asha");
    EXPECT_EQ(Ostrel::checkAndGetString(d, "missing"), " ");
    EXPECT_EQ(Ostrel::checkAndGetString(d, "nul"), " ");
    EXPECT_EQ(Ostrel::checkAndGetString(d, "num"), " ");
    EXPECT_EQ(Ostrel::checkAndGetString(d, "obj"), " ");
    EXPECT_EQ(Ostrel::checkAndGetString(d, "empty"), "");
    // The explicit length is needed because a plain literal would end at the zero byte. It also
    // means the value must be copied by its JSON length, not as a C string.
    EXPECT_EQ(Ostrel::checkAndGetString(d, "nulbyte"), std::string("a\0b", 3));
    rapidjson::Document arr = parse("[1,2]");
    // An array has no members to look up, so the helper has to check for an object before it
    // searches.
    EXPECT_EQ(Ostrel::checkAndGetString(arr, "name"), " ");
}
