// The typed look-ups over engine dictionaries and JSON values: every kind of value, missing
// keys, wrong types and indices outside an array, as one table each.
#include <gtest/gtest.h>

#include <functional>

#include "challenges/IQDictionaryHelper.h"
#include "engine/testing/Harness.h"

namespace {

using H = IQDictionaryHelper;

// Checks the typed look-ups of IQDictionaryHelper by tables, where a row pairs a call with the
// text expected from it and check() runs the rows in turn. Small converters turn numbers,
// booleans, strings and pointers into text, so one row type serves every kind of result. The first
// table reads engine dictionaries and objects, where a miss gives 0, false or null. The second
// reads JSON values, where look-ups that take a default hand it back for a missing member. The
// rows capture local data by reference, so that data must outlive the check() call.
struct Row {
    // Printed with a mismatch, as the compared texts alone would not tell which row failed.
    const char* what;
    // A closure, so the look-up runs inside check() and not while the table is being built.
    std::function<std::string()> got;
    std::string want;
};

// Uses EXPECT, not ASSERT, so one failing row does not hide the results of the rows after it.
void check(const std::vector<Row>& rows) {
    for (const Row& r : rows) EXPECT_EQ(r.got(), r.want) << r.what;
}

// Takes a double so that int and float results share it. %g drops trailing zeros and keeps six
// significant digits: 5 gives "5", 2.5 gives "2.5". Values needing more digits would be rounded,
// so rows should keep to short numbers.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
std::string yes(bool b) { return b ? "true" : "false"; }
// The quotes keep a null pointer apart from a string: no string gives null, while a string holding
// that word gives "null" in quotes.
std::string text(const engine::Str* s) { return s ? "\"" + s->s + "\"" : "null"; }
// Tells only whether there is an object, not which one it is.
std::string ptr(const void* p) { return p ? "object" : "null"; }
// Strings come back without quotes, so a JSON string "null" would look the same as a JSON null;
// the test data has no such string. Booleans and arrays both end as "other".
std::string json(const rapidjson::Value& v) {
    if (v.IsNull()) return "null";
    if (v.IsString()) return v.GetString();
    // Works for integers and reals alike, so elements 3 and 4.5 give "3" and "4.5".
    if (v.IsNumber()) return num(v.GetDouble());
    if (v.IsObject()) return "object";
    return "other";
}

}  // namespace

TEST(IQDictionaryHelper, EngineDictionariesAndObjects) {
    // Declared first and so destroyed last, after d has released the dictionary.
    engine::testing::Harness h;
    engine::Ref<engine::Dict> d = engine::Dict::make();
    // Numbers are stored as text, so the look-ups have to parse them: "12" gives 12, "2.5" read as
    // an int is cut to 2, and "abc" gives 0.
    d->setText("n", "12");
    d->setText("f", "2.5");
    d->setText("zero", "0");
    d->setText("three", "3");
    d->setText("text", "abc");
    d->set("sub", engine::Dict::make());
    // The same list is reached in two ways below: by its key in d, and directly through this
    // pointer.
    engine::List* list = engine::List::make();
    d->set("arr", list);
    // Stands for a null dictionary: the look-ups given it answer 0 or null instead of reading
    // through it.
    const engine::Dict* none = nullptr;
    // An object outside any dictionary, for the functions that take the object itself instead of a
    // dictionary and a key.
    engine::Str* seven = engine::Str::make("7");
    // A value of the wrong kind reads the same as a missing one: the int of a dictionary and of an
    // absent key are both 0. A stored "0" gives false just as a missing key does, so only
    // checkObjectExist tells absent from zero. Any other number counts as true, as 3 and 7 show.
    check({
        {"int of a number", [&] { return num(H::getIntValue(d.get(), "n")); }, "12"},
        {"int of a real", [&] { return num(H::getIntValue(d.get(), "f")); }, "2"},
        {"int of a missing key", [&] { return num(H::getIntValue(d.get(), "x")); }, "0"},
        {"int of a text", [&] { return num(H::getIntValue(d.get(), "text")); }, "0"},
        {"int of a dictionary", [&] { return num(H::getIntValue(d.get(), "sub")); }, "0"},
        {"int of no dictionary", [&] { return num(H::getIntValue(none, "n")); }, "0"},
        {"float", [&] { return num(H::getFloatValue(d.get(), "f")); }, "2.5"},
        {"float of a missing key", [&] { return num(H::getFloatValue(d.get(), "x")); }, "0"},
        {"boolean of 0", [&] { return yes(H::getBooleanValue(d.get(), "zero")); }, "false"},
        {"boolean of 3", [&] { return yes(H::getBooleanValue(d.get(), "three")); }, "true"},
        {"boolean of a missing key", [&] { return yes(H::getBooleanValue(d.get(), "x")); }, "false"},
        {"string", [&] { return text(H::getStringValue(d.get(), "text")); }, "\"abc\""},
        {"string of a missing key", [&] { return text(H::getStringValue(d.get(), "x")); }, "null"},
        {"string of a dictionary", [&] { return text(H::getStringValue(d.get(), "sub")); }, "null"},
        {"string of no dictionary", [&] { return text(H::getStringValue(none, "text")); }, "null"},
        {"sub-dictionary", [&] { return ptr(H::getSubDictionary(d.get(), "sub")); }, "object"},
        {"sub-dictionary of an array", [&] { return ptr(H::getSubDictionary(d.get(), "arr")); }, "null"},
        {"sub-dictionary of no dictionary", [&] { return ptr(H::getSubDictionary(none, "sub")); }, "null"},
        {"array", [&] { return ptr(H::getArrayValue(d.get(), "arr")); }, "object"},
        {"array of a text", [&] { return ptr(H::getArrayValue(d.get(), "text")); }, "null"},
        {"exists", [&] { return ptr(H::checkObjectExist(d.get(), "sub")); }, "object"},
        {"exists, missing", [&] { return ptr(H::checkObjectExist(d.get(), "x")); }, "null"},
        {"exists, no dictionary", [&] { return ptr(H::checkObjectExist(none, "n")); }, "null"},
        {"object to int", [&] { return num(H::objectToIntValue(seven)); }, "7"},
        {"object to int of an array", [&] { return num(H::objectToIntValue(list)); }, "0"},
        {"object to int of null", [&] { return num(H::objectToIntValue(nullptr)); }, "0"},
        {"object to float", [&] { return num(H::objectToFloatValue(d->get("f"))); }, "2.5"},
        {"object to float of null", [&] { return num(H::objectToFloatValue(nullptr)); }, "0"},
        {"object to string", [&] { return text(H::objectToStringValue(seven)); }, "\"7\""},
        {"object to string of an array", [&] { return text(H::objectToStringValue(list)); }, "null"},
        {"object to boolean", [&] { return yes(H::objectToBooleanValue(seven)); }, "true"},
        {"object to boolean of 0", [&] { return yes(H::objectToBooleanValue(d->get("zero"))); }, "false"},
        {"object to boolean of null", [&] { return yes(H::objectToBooleanValue(nullptr)); }, "false"},
        {"object to array", [&] { return ptr(H::objectToCCArray(list)); }, "object"},
        {"object to array of a text", [&] { return ptr(H::objectToCCArray(seven)); }, "null"},
        {"object to array of null", [&] { return ptr(H::objectToCCArray(nullptr)); }, "null"},
    });
    // Repeated calls hand out one shared instance.
    EXPECT_EQ(H::sharedHelper(), H::sharedHelper());
    H::purgeIQDictionaryHelper();
    // After a purge the next call has to supply a helper again. The address is not compared, since
    // a new object may land where the old one was.
    EXPECT_NE(H::sharedHelper(), nullptr);
    // Purges once more, because the line above has asked for the helper again.
    H::purgeIQDictionaryHelper();
}

TEST(IQDictionaryHelper, JsonValues) {
    rapidjson::Document doc;
    // Two raw literals joined into one text. The members are chosen for their edges: big does not
    // fit in 32 bits, s is a digit in quotes, nul is present but null, and arr holds five elements
    // of different kinds.
    doc.Parse(R"({"a":"x","i":5,"big":5000000000,"d":2.5,"t":true,"f":false,"nul":null,"s":"7",)"
              R"("arr":["s",3,4.5,true,null],"obj":{"k":"v"},"three":[1,2,3]})");
    // Has to stop the test here: looking up members of a document that failed to parse is not
    // allowed in rapidjson.
    ASSERT_FALSE(doc.HasParseError());
    // This and the next are references into doc, not copies, so they hold only while doc lives
    // unchanged.
    const rapidjson::Value& arr = doc["arr"];
    const rapidjson::Value& a = doc["a"];
    // A default-made rapidjson value is null.
    const rapidjson::Value null;
    // The defaults "-" and -1 occur nowhere in the document, so a default cannot be mistaken for a
    // value read. Ints are strict: 2.5, "7" and 5000000000 all give the default, whereas a float
    // look-up accepts the integer 5. Booleans differ: missing and null give the default, but a
    // text gives false even when the default is true. Indices run from 0 to count - 1, so in the
    // five-element arr both 5 and -1 miss. A null member counts as not existing.
    check({
        {"string", [&] { return H::getStringValue_json(doc, "a", "-"); }, "x"},
        {"string of a missing member", [&] { return H::getStringValue_json(doc, "b", ""); }, ""},
        {"string of a number", [&] { return H::getStringValue_json(doc, "i", "-"); }, "-"},
        {"string of null", [&] { return H::getStringValue_json(doc, "nul", "-"); }, "-"},
        {"string of a member of a text", [&] { return H::getStringValue_json(a, "a", "-"); }, "-"},
        {"string of a member of an array", [&] { return H::getStringValue_json(arr, "a", "-"); }, "-"},
        {"int", [&] { return num(H::getIntValue_json(doc, "i", -1)); }, "5"},
        {"int of a missing member", [&] { return num(H::getIntValue_json(doc, "b", -1)); }, "-1"},
        {"int of a text", [&] { return num(H::getIntValue_json(doc, "s", -1)); }, "-1"},
        {"int of a real", [&] { return num(H::getIntValue_json(doc, "d", -1)); }, "-1"},
        {"int beyond 32 bits", [&] { return num(H::getIntValue_json(doc, "big", -1)); }, "-1"},
        {"float", [&] { return num(H::getFloatValue_json(doc, "d", -1)); }, "2.5"},
        {"float of an integer", [&] { return num(H::getFloatValue_json(doc, "i", -1)); }, "5"},
        {"float of a text", [&] { return num(H::getFloatValue_json(doc, "a", -1)); }, "-1"},
        {"boolean true", [&] { return yes(H::getBooleanValue_json(doc, "t", false)); }, "true"},
        {"boolean false, default true", [&] { return yes(H::getBooleanValue_json(doc, "f", true)); }, "false"},
        {"boolean of a missing member", [&] { return yes(H::getBooleanValue_json(doc, "b", true)); }, "true"},
        {"boolean of null", [&] { return yes(H::getBooleanValue_json(doc, "nul", true)); }, "true"},
        {"boolean of a text", [&] { return yes(H::getBooleanValue_json(doc, "a", true)); }, "false"},
        {"array count", [&] { return num(H::getArrayCount_json(doc, "arr", -1)); }, "5"},
        {"array count of an object", [&] { return num(H::getArrayCount_json(doc, "obj", -1)); }, "-1"},
        {"array count of a missing member", [&] { return num(H::getArrayCount_json(doc, "b", -1)); }, "-1"},
        {"string element", [&] { return H::getStringValueFromArray_json(doc, "arr", 0, "-"); }, "s"},
        {"string element of a number", [&] { return H::getStringValueFromArray_json(doc, "arr", 1, "-"); }, "-"},
        {"string element past the end", [&] { return H::getStringValueFromArray_json(doc, "arr", 5, "-"); }, "-"},
        {"string element -1", [&] { return H::getStringValueFromArray_json(doc, "arr", -1, "-"); }, "-"},
        {"string element of no array", [&] { return H::getStringValueFromArray_json(doc, "obj", 0, "-"); }, "-"},
        {"int element", [&] { return num(H::getIntValueFromArray_json(doc, "arr", 1, -1)); }, "3"},
        {"int element of a text", [&] { return num(H::getIntValueFromArray_json(doc, "arr", 0, -1)); }, "-1"},
        {"float element", [&] { return num(H::getFloatValueFromArray_json(doc, "arr", 2, -1)); }, "4.5"},
        {"float element past the end", [&] { return num(H::getFloatValueFromArray_json(doc, "arr", 9, -1)); }, "-1"},
        {"bool element", [&] { return yes(H::getBoolValueFromArray_json(doc, "arr", 3, false)); }, "true"},
        {"bool element of null", [&] { return yes(H::getBoolValueFromArray_json(doc, "arr", 4, true)); }, "true"},
        {"bool element of a text", [&] { return yes(H::getBoolValueFromArray_json(doc, "arr", 0, true)); }, "false"},
        {"element of an array", [&] { return json(H::getSubDictionary_json(arr, 1)); }, "3"},
        {"element past the end", [&] { return json(H::getSubDictionary_json(arr, 5)); }, "null"},
        {"element of no array", [&] { return json(H::getSubDictionary_json(doc, 0)); }, "null"},
        {"element of an array member", [&] { return json(H::getSubDictionary_json(doc, "arr", 0)); }, "s"},
        {"element of a missing member", [&] { return json(H::getSubDictionary_json(doc, "b", 0)); }, "null"},
        {"dictionary from an array", [&] { return json(H::getDictionaryFromArray_json(doc, "arr", 2)); }, "4.5"},
        {"dictionary past the end", [&] { return json(H::getDictionaryFromArray_json(doc, "arr", 7)); }, "null"},
        {"member", [&] { return json(H::getSubDictionary_json(doc, "obj")); }, "object"},
        {"missing member", [&] { return json(H::getSubDictionary_json(doc, "b")); }, "null"},
        {"member of a text", [&] { return json(H::getSubDictionary_json(a, "k")); }, "null"},
        {"exists", [&] { return yes(H::checkObjectExist_json(doc)); }, "true"},
        {"exists, null", [&] { return yes(H::checkObjectExist_json(null)); }, "false"},
        {"exists, index 2 of three", [&] { return yes(H::checkObjectExist_json(doc["three"], 2)); }, "true"},
        {"exists, index 3 of three", [&] { return yes(H::checkObjectExist_json(doc["three"], 3)); }, "false"},
        {"exists, index -1", [&] { return yes(H::checkObjectExist_json(doc["three"], -1)); }, "false"},
        {"exists, index of no array", [&] { return yes(H::checkObjectExist_json(doc, 0)); }, "false"},
        {"exists, member", [&] { return yes(H::checkObjectExist_json(doc, std::string("a"))); }, "true"},
        {"exists, null member", [&] { return yes(H::checkObjectExist_json(doc, std::string("nul"))); }, "false"},
        {"exists, missing member", [&] { return yes(H::checkObjectExist_json(doc, std::string("b"))); }, "false"},
        {"exists, member of a text", [&] { return yes(H::checkObjectExist_json(a, std::string("a"))); }, "false"},
    });
}
