/*
 * Drives the property list reader and writer end to end: XML is parsed from memory or from disk
 * into trees of Dict, List and Str, and dictionaries are written out and read back. Small helpers
 * wrap a body in a plist document, parse it and walk to one leaf. The fixture notes how many
 * Counted objects are alive before a test and compares after draining the release pool, which is
 * why the tests hold plain pointers and do not release them. Tests that expect a failure set up a
 * LogCapture before the call, then look for the file's name in what was logged.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TempFolder.h"
#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"

using namespace engine;
using datatest::LogCapture;
using datatest::TempFolder;

namespace {

// The body goes between the plist tags unchanged and unescaped, so a case can hold broken markup
// as easily as valid XML.
std::string doc(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

// The XML may be a temporary: callers pass doc(...) directly and use the tree after that string is
// gone. The name is what a failure is logged under, so it matters only to cases that search the
// log.
Dict* parse(const std::string& xml, const std::string& name = "case.plist") {
    return plist::parseDict(reinterpret_cast<const uint8_t*>(xml.data()), xml.size(), name);
}

// Follows "a/b/0" through dictionaries (by key) and arrays (by index).
Counted* at(Counted* root, const std::string& path) {
    Counted* cur = root;
    size_t from = 0;
    // Each round consumes one part of the path. For "level/rows/0/1" the parts are "level",
    // "rows", "0" and "1", and cur moves down one object each time. A lookup that gives null ends
    // the walk with null.
    while (cur && from <= path.size()) {
        size_t slash = path.find('/', from);
        std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (auto* d = dynamic_cast<Dict*>(cur)) {
            cur = d->get(part);
        } else if (auto* l = dynamic_cast<List*>(cur)) {
            // atoi gives 0 for text that is not a number, so a mistyped index reads the first
            // element instead of failing.
            cur = l->at(size_t(std::atoi(part.c_str())));
        } else {
            // The path goes on but cur is a leaf, which has nothing to descend into.
            return nullptr;
        }
        // That was the last part, so cur is already the object asked for.
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return cur;
}

// One document with the leaf to look up in it and the two readings expected of that leaf, as text
// and as an integer.
struct Readable {
    const char* what;
    std::string body;
    const char* path;
    const char* text;  // the leaf's text ("" also for a missing leaf)
    // Text that does not start with a number reads as 0, and a real loses its fraction: "2.50"
    // gives 2.
    int intValue;
};

// Wraps every plist test in a leak check. The comparison is relative, so objects that were alive
// before the test do not disturb it.
class PlistTest : public ::testing::Test {
protected:
    void SetUp() override { live_ = Counted::live(); }
    void TearDown() override {
        // Must come before the count: objects waiting in the pool are still alive and would look
        // like leaks.
        ReleasePool::drain();
        EXPECT_EQ(Counted::live(), live_) << "a parsed object was leaked or over-released";
    }
    size_t live_ = 0;
};

TEST_F(PlistTest, LeavesReadAsText) {
    // Whatever the element was, the leaf is reached as a Str. Numbers keep the text they were
    // written with, true and false turn into "1" and "0", and the integer is worked out from the
    // text when asked for.
    const Readable cases[] = {
        {"integer from a number", "<dict><key>n</key><integer>7</integer></dict>", "n", "7", 7},
        {"integer from text", "<dict><key>n</key><string>7</string></dict>", "n", "7", 7},
        {"negative integer", "<dict><key>n</key><integer>-3</integer></dict>", "n", "-3", -3},
        {"real keeps its literal", "<dict><key>r</key><real>2.50</real></dict>", "r", "2.50", 2},
        {"missing integer", "<dict><key>n</key><integer>7</integer></dict>", "absent", "", 0},
        {"true is 1", "<dict><key>on</key><true/></dict>", "on", "1", 1},
        {"false is 0", "<dict><key>on</key><false/></dict>", "on", "0", 0},
        {"empty string", "<dict><key>s</key><string/></dict>", "s", "", 0},
        {"entities and blanks kept", "<dict><key>s</key><string> a &amp; b </string></dict>", "s", " a & b ", 0},
        {"CDATA", "<dict><key>s</key><string><![CDATA[<x>]]></string></dict>", "s", "<x>", 0},
        {"repeated key: last wins", "<dict><key>n</key><integer>1</integer><key>n</key><integer>2</integer></dict>",
         "n", "2", 2},
        {"nested dictionary and arrays",
         "<dict><key>level</key><dict><key>rows</key><array><array><string>em</string>"
         "<integer>3</integer></array></array></dict></dict>",
         "level/rows/0/1", "3", 3},
        {"blank text between elements", "\n  <dict>\n    <key>k</key>\n    <string>v</string>\n  </dict>\n", "k", "v",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dict* d = parse(doc(c.body));
        ASSERT_NE(d, nullptr);
        Counted* leaf = at(d, c.path);
        // A cast of null gives null, so a missing leaf and one that is not a Str both take the
        // fallbacks below.
        Str* s = dynamic_cast<Str*>(leaf);
        EXPECT_EQ(s ? s->s : std::string(), c.text);
        EXPECT_EQ(s ? s->intValue() : 0, c.intValue);
        // textOf and intOf take one key of the top dictionary, not a path, so the nested case is
        // checked only through at().
        if (std::string(c.path).find('/') == std::string::npos) {
            EXPECT_EQ(d->textOf(c.path), c.text);
            EXPECT_EQ(d->intOf(c.path), c.intValue);
        }
    }
}

TEST_F(PlistTest, ShapesKeepOrderAndCounts) {
    // An empty dictionary is a valid result with no entries, distinct from the null that stands
    // for failure.
    Dict* empty = parse(doc("<dict/>"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->count(), 0u);

    Dict* d =
        parse(doc("<dict><key>z</key><array/><key>a</key><dict/><key>m</key>"
                  "<array><true/><string>x</string><dict><key>k</key><real>1.5</real></dict></array></dict>"));
    ASSERT_NE(d, nullptr);
    // The keys come back in document order. Sorted keys would give a, m, z instead.
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"z", "a", "m"}));
    ASSERT_NE(d->list("z"), nullptr);
    EXPECT_EQ(d->list("z")->count(), 0u);
    ASSERT_NE(d->dict("a"), nullptr);
    ASSERT_NE(d->list("m"), nullptr);
    EXPECT_EQ(d->list("m")->count(), 3u);
    // Index 2 is the dictionary: the true element and the string before it take up 0 and 1.
    EXPECT_FLOAT_EQ(d->list("m")->atAs<Dict>(2)->floatOf("k"), 1.5f);

    // Kept in a variable because data() and size() have to come from the same string.
    std::string xml = doc("<array><string>a</string><integer>2</integer></array>");
    // An array at the root is read through parseList; parseDict refuses such a document.
    List* l = plist::parseList(reinterpret_cast<const uint8_t*>(xml.data()), xml.size());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->count(), 2u);
    EXPECT_EQ(l->atAs<Str>(1)->intValue(), 2);
}

// Builds depth arrays, each the only element of the one around it: nested(2) is
// "<array><array></array></array>".
std::string nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "<array>";
    for (int i = 0; i < depth; ++i) s += "</array>";
    return s;
}

TEST_F(PlistTest, UnreadableDocumentsAreALoggedNullNamingTheFile) {
    struct Unreadable {
        const char* what;
        std::string xml;
    };
    // The rows cover broken XML, a wrong or absent root, refused element types, keys and values
    // that do not pair up, and excessive depth. One bad element refuses the whole document, even
    // deep inside; it is not skipped. The fixture's count also covers objects built before the
    // fault was met, so a refusal has to free them. With 200000 levels, a reader that recursed
    // without a limit could run out of stack and take the test program down.
    const Unreadable cases[] = {
        {"malformed XML", doc("<dict><key>a</key><string>b</dict>")},
        {"truncated", "<?xml version=\"1.0\"?><plist><dict><key>a</key>"},
        {"not XML at all", "hello"},
        {"no bytes", ""},
        {"root is an array", doc("<array><string>a</string></array>")},
        {"root is a leaf", doc("<string>a</string>")},
        {"no plist element", "<dict><key>a</key><string>b</string></dict>"},
        {"plist without a value", doc("")},
        {"date refused", doc("<dict><key>d</key><date>2020-01-01T00:00:00Z</date></dict>")},
        {"data refused", doc("<dict><key>d</key><data>AAAA</data></dict>")},
        {"date deep inside", doc("<dict><key>a</key><array><dict><key>d</key><date>x</date></dict></array></dict>")},
        {"key without a value", doc("<dict><key>a</key></dict>")},
        {"value without a key", doc("<dict><string>a</string></dict>")},
        {"unknown element", doc("<dict><key>a</key><number>1</number></dict>")},
        {"nesting past the reader's cap", doc("<dict><key>a</key>" + nested(80) + "</dict>")},
        {"huge nesting", doc("<dict><key>a</key>" + nested(200000) + "</dict>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so a line logged by an earlier one cannot satisfy the check
        // below.
        LogCapture logs;
        EXPECT_EQ(parse(c.xml, "Broken.plist"), nullptr);
        EXPECT_TRUE(logs.mentions("Broken.plist")) << (logs.lines.empty() ? "no log" : logs.lines.back());
    }
    // Together with the 80 levels refused above, this pins the cap only to a range: 40 arrays
    // under a dictionary must pass.
    Dict* deep = parse(doc("<dict><key>a</key>" + nested(40) + "</dict>"));  // well within the cap
    EXPECT_NE(deep, nullptr);
}

TEST_F(PlistTest, FilesAreFoundThroughTheResourceRoots) {
    TempFolder tmp;
    datatest::writeFile(tmp / "res/LevelData/Level1.plist", doc("<dict><key>moves</key><integer>20</integer></dict>"));
    datatest::writeFile(tmp / "res/List.plist", doc("<array><string>x</string></array>"));
    Files& files = Files::shared();
    // The roots live in a shared object that later tests use too, so they are saved here and put
    // back at the end.
    const auto savedRoots = files.resourceRoots();
    files.setResourceRoots({tmp / "res"});
    // The list of misses is shared as well. Starting from an empty one lets the checks below count
    // only what this test causes.
    clearMisses();

    // A relative name is looked up under the resource root, here tmp/res; an absolute path further
    // down is used as it is.
    Dict* level = plist::readDict("LevelData/Level1.plist");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->intOf("moves"), 20);
    EXPECT_NE(plist::readDict(tmp / "res/LevelData/Level1.plist"), nullptr);  // absolute
    ASSERT_NE(plist::readList("List.plist"), nullptr);
    // Neither the relative nor the absolute reads that succeeded may leave a miss behind.
    EXPECT_TRUE(misses().empty());

    {
        LogCapture logs;
        EXPECT_EQ(plist::readDict("LevelData/Level9.plist"), nullptr);
        ASSERT_EQ(misses().size(), 1u);  // a missing resource is recorded for strict tests
        EXPECT_EQ(misses()[0].kind, "file");
        EXPECT_EQ(misses()[0].name, "LevelData/Level9.plist");
        EXPECT_TRUE(logs.mentions("LevelData/Level9.plist"));
    }
    {
        LogCapture logs;
        EXPECT_EQ(plist::readDict(tmp / "nowhere.plist"), nullptr);
        EXPECT_TRUE(logs.mentions("nowhere.plist"));
        // The file exists and parses, but its root is an array, so reading it as a dictionary
        // gives null and a log line.
        EXPECT_EQ(plist::readDict(tmp / "res/List.plist"), nullptr);  // wrong root type
        EXPECT_TRUE(logs.mentions("List.plist"));
    }
    // The misses above were provoked on purpose and must not be counted against a later test.
    clearMisses();
    files.setResourceRoots(savedRoots);
}

TEST_F(PlistTest, AFileReadAgainGivesObjectsOfItsOwnAndWhatTheFileHoldsNow) {
    TempFolder tmp;
    const std::string path = tmp / "pack.plist";
    datatest::writeFile(path, doc("<dict><key>rows</key><array><string>a</string><string>b</string></array>"
                                  "<key>moves</key><integer>20</integer></dict>"));
    Dict* first = plist::readDict(path);
    ASSERT_NE(first, nullptr);
    // Both kinds of change are tried, one inside a nested list and one on the dictionary itself,
    // so sharing at either level would show in the second read.
    first->list("rows")->replaceAt(0, Str::make("changed"));
    first->setText("moves", "1");
    Dict* second = plist::readDict(path);
    ASSERT_NE(second, nullptr);
    // The first tree is still alive, as the pool has not been drained, so different addresses
    // really mean different objects.
    EXPECT_NE(second, first);
    EXPECT_NE(second->list("rows"), first->list("rows"));
    EXPECT_EQ(second->list("rows")->atAs<Str>(0)->s, "a") << "a change to one read is not in the next";
    EXPECT_EQ(second->keys(), (std::vector<std::string>{"rows", "moves"}));
    EXPECT_EQ(second->intOf("moves"), 20);

    // Rewritten with the same number of bytes: the next read has the new value.
    datatest::writeFile(path, doc("<dict><key>rows</key><array><string>a</string><string>b</string></array>"
                                  "<key>moves</key><integer>30</integer></dict>"));
    // 20 and 30 are both two digits long, so a reader that kept old results and compared only file
    // sizes would still answer 20.
    EXPECT_EQ(plist::readDict(path)->intOf("moves"), 30);
    {
        LogCapture logs;
        datatest::writeFile(path, doc("<dict><key>moves</key>"));
        EXPECT_EQ(plist::readDict(path), nullptr);
        EXPECT_TRUE(logs.mentions("pack.plist"));
    }
    {
        // The log line has to come from this second read, hence a capture of its own: a remembered
        // failure that stayed silent would not pass.
        LogCapture logs;
        EXPECT_EQ(plist::readDict(path), nullptr) << "a broken file is found broken on every read";
        EXPECT_TRUE(logs.mentions("pack.plist"));
    }
}

TEST_F(PlistTest, WrittenDictionaryReadsBackTheSame) {
    TempFolder tmp;
    Dict* d = Dict::make();
    // Leading and trailing blanks, angle brackets, the ampersand and quotes all have to survive
    // escaping on the way out and parsing on the way in.
    d->setText("name", "  <Tom & \"Jerry\"> ");
    d->setText("empty", "");
    d->setText("score", "1200");
    Dict* inner = Dict::make();
    inner->setText("k", "v");
    List* rows = List::make();
    rows->add(Str::make("em"));
    rows->add(inner);
    rows->add(List::make());
    // The list mixes a string, a dictionary and an empty list, so each kind is written at least
    // once as an array element.
    d->set("rows", rows);
    const std::string path = tmp / "out.plist";
    ASSERT_TRUE(plist::writeDict(d, path));
    // A successful write leaves no temporary file next to the target.
    EXPECT_FALSE(datatest::pathExists(path + ".tmp"));

    Dict* back = plist::readDict(path);
    ASSERT_NE(back, nullptr);
    // Comparing the key lists checks their order as well as their names.
    EXPECT_EQ(back->keys(), d->keys());
    EXPECT_EQ(back->textOf("name"), "  <Tom & \"Jerry\"> ");
    EXPECT_EQ(back->textOf("empty"), "");
    EXPECT_EQ(back->intOf("score"), 1200);
    ASSERT_NE(back->list("rows"), nullptr);
    EXPECT_EQ(back->list("rows")->atAs<Str>(0)->s, "em");
    EXPECT_EQ(back->list("rows")->atAs<Dict>(1)->textOf("k"), "v");
    EXPECT_EQ(back->list("rows")->atAs<List>(2)->count(), 0u);
}

TEST_F(PlistTest, ControlCharactersDoNotCostTheRestOfTheFile) {
    // XML cannot carry most control characters: one in a stored name must not turn the whole
    // file into one that no longer reads.
    TempFolder tmp;
    Dict* d = Dict::make();
    // Tab and line feed are among the few control characters XML 1.0 allows, so they must come
    // back unchanged, while \x01 and \x1f cannot be written as they are.
    d->setText("myName", "Tom\x01\x1f\tJr\n");
    d->setText("CurrentProgress", "12");
    const std::string path = tmp / "settings.plist";
    ASSERT_TRUE(plist::writeDict(d, path));
    Dict* back = plist::readDict(path);
    ASSERT_NE(back, nullptr);
    // Each forbidden character turns into one U+FFFD, the bytes EF BF BD in UTF-8, so two of them
    // stand between "Tom" and the tab.
    EXPECT_EQ(back->textOf("myName"), "Tom\xEF\xBF\xBD\xEF\xBF\xBD\tJr\n");
    EXPECT_EQ(back->intOf("CurrentProgress"), 12);
}

TEST_F(PlistTest, CarriageReturnsReadAndWriteAsLineFeeds) {
    // A character reference can put a carriage return into a value that a raw one in the written
    // file would not give back (XML reads it as a line feed): both read as the line feed.
    const std::string text = "<plist><dict><key>name</key><string>a&#13;b&#13;&#10;c</string></dict></plist>";
    Dict* d = plist::parseDict(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_NE(d, nullptr);
    // A lone carriage return and a carriage return with its line feed each become one line feed,
    // so the pair does not produce an empty line.
    EXPECT_EQ(d->textOf("name"), "a\nb\nc");
    Dict* written = Dict::make();
    // The same two forms, this time set in memory, so the folding is checked on the way through
    // the writer.
    written->setText("name", "x\ry\r\nz");
    TempFolder tmp;
    ASSERT_TRUE(plist::writeDict(written, tmp / "cr.plist"));
    Dict* back = plist::readDict(tmp / "cr.plist");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->textOf("name"), "x\ny\nz");
}

TEST_F(PlistTest, ControlCharactersThatTheParserLetsThroughReadAsTheyWouldBeWritten) {
    // A file from elsewhere may carry them, raw or as character references: they read as U+FFFD,
    // so writing the list back and reading it again gives the same values.
    const std::string text =
        "<plist><dict><key>k&#1;</key><string>a&#2;b\x03"
        "c</string>"
        "<key>tab</key><string>\tx\ny</string></dict></plist>";
    Dict* d = plist::parseDict(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_NE(d, nullptr);
    // Keys are cleaned by the same rule as values, so a lookup has to use the replaced form of the
    // key.
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"k\xEF\xBF\xBD", "tab"}));
    // The literal is split because a hex escape takes in every hex digit after it: "\xBD" followed
    // directly by "b" would be read as one longer escape.
    EXPECT_EQ(d->textOf("k\xEF\xBF\xBD"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD"
              "c");
    EXPECT_EQ(d->textOf("tab"), "\tx\ny");
    TempFolder tmp;
    ASSERT_TRUE(plist::writeDict(d, tmp / "again.plist"));
    Dict* back = plist::readDict(tmp / "again.plist");
    ASSERT_NE(back, nullptr);
    // Nothing is left to replace on the second pass, so keys and values must match the first read
    // exactly.
    EXPECT_EQ(back->keys(), d->keys());
    EXPECT_EQ(back->textOf("k\xEF\xBF\xBD"), d->textOf("k\xEF\xBF\xBD"));
    EXPECT_EQ(back->textOf("tab"), d->textOf("tab"));
}

TEST_F(PlistTest, WritingADictionaryThatHoldsItselfFailsWithoutTouchingTheFile) {
    TempFolder tmp;
    const std::string path = tmp / "out.plist";
    datatest::writeFile(path, "old");
    Dict* d = Dict::make();
    // A writer that simply followed the values would never reach the end of this dictionary.
    d->set("me", d);
    LogCapture logs;
    EXPECT_FALSE(plist::writeDict(d, path));
    EXPECT_TRUE(logs.mentions("out.plist"));
    // While the dictionary holds itself, draining the pool cannot free it and the fixture would
    // report a leak.
    d->erase("me");  // break the cycle
    // The old content is intact, so the failure came before the target was replaced.
    EXPECT_EQ(datatest::readFile(path), "old");
}

}  // namespace
