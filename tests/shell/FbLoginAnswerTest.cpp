// What the hub reads of a Facebook login answer, whatever the Java side delivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/FbLoginAnswer.h"

// Feeds raw answer texts to FbLoginAnswer::read and compares the four fields it returns. The two
// flags are judged apart: readable holds for a JSON object, while failed is also true for an
// object whose status is missing or not a text. A status other than FAILED passes, and a name or
// picture of the wrong type becomes an empty text.
TEST(FbLoginAnswerTest, ReadsTheStatusAndTheProfileOnlyWhenTheyAreTexts) {
    struct Case {
        std::string text;
        bool readable, failed;
        const char* name;
        const char* picture;
    };
    const std::vector<Case> cases = {
        {R"({"responseStatus":"SUCCESS","data":{"fname":"Asha","imageUrl":"http://p/a.png"}})", true, false, "Asha",
         "http://p/a.png"},
        {R"({"responseStatus":"FAILED","data":{"fname":"Asha","imageUrl":"u"}})", true, true, "Asha", "u"},
        {R"({"responseStatus":"anything else","data":{}})", true, false, "", ""},
        {R"({"data":{"fname":"Asha"}})", true, true, "Asha", ""},                     // no status
        {R"({"responseStatus":7,"data":{"fname":"Asha"}})", true, true, "Asha", ""},  // not a text
        {R"({"responseStatus":null})", true, true, "", ""},
        {R"({"responseStatus":"OK","data":"not an object"})", true, false, "", ""},
        {R"({"responseStatus":"OK","data":{"fname":12,"imageUrl":["x"]}})", true, false, "", ""},
        {R"({"responseStatus":"OK"})", true, false, "", ""},
        {"", false, true, "", ""},
        {"{", false, true, "", ""},
        {"not json", false, true, "", ""},
        {R"(["responseStatus","OK"])", false, true, "", ""},
        {"\"text\"", false, true, "", ""},
        {std::string(200000, '['), false, true, "", ""},
    };
    for (const Case& c : cases) {
        // The longest row has 200000 characters, so the trace keeps the first 80. That row nests
        // arrays so deeply that read must refuse it instead of recursing until the stack runs out.
        SCOPED_TRACE(c.text.substr(0, 80));
        const FbLoginAnswer a = FbLoginAnswer::read(c.text);
        EXPECT_EQ(a.readable, c.readable);
        EXPECT_EQ(a.failed, c.failed);
        EXPECT_EQ(a.firstName, c.name);
        EXPECT_EQ(a.imageUrl, c.picture);
    }
}
