// Reading layouts: loaders, member and callback binding on the root, sizes relative to the
// parent, buttons that fire through the real touch path, and faults that give null.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "TestScreen.h"
#include "engine/ClipPlayer.h"
#include "engine/Files.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/SequencePlayer.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;
using layouttest::ChildPanel;
using layouttest::TestScreen;

namespace {

// Each test reads a layout from a data file through read() or from inline JSON through readText(),
// then looks at the nodes built and at what the harness logged.
class LayoutReaderTest : public ::testing::Test {
protected:
    // The roots are shared state and one test below points them elsewhere, so they are set again
    // before each test.
    void SetUp() override { Files::shared().setResourceRoots({TOLVARO_TEST_DATA}); }

    // The game's pattern: a fresh library with the screen's loader, a reader, one read.
    Node* read(const std::string& file, Size parent = {640, 960}) {
        // Library and reader are both released when this returns, so the tree handed back has to
        // stand without them.
        Ref<LoaderLibrary> lib(LoaderLibrary::makeDefault());
        lib->add("TestScreen", LoaderOf<TestScreen>::loader());
        lib->add("ChildPanel", LoaderOf<ChildPanel>::loader());
        Ref<LayoutReader> reader(LayoutReader::make(lib.get()));
        return reader->readFile(file, parent);
    }

    // Reads with the default library only, so a custom class such as TestScreen is unknown here.
    // The name stands in for a file path and is what the log messages carry.
    static Node* readText(const std::string& text, const std::string& name = "inline.ccbi") {
        Ref<LayoutReader> reader(LayoutReader::make(LoaderLibrary::makeDefault()));
        return reader->readBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size(), {640, 960}, name);
    }

    // As a fixture member it is built before SetUp runs and lasts until the test is over.
    Harness h;
};

// Keeps the order of the calls and strips the prefix: "member:popUp" gives "popUp". A member
// offered too early would come out as "popUp(before init)", so comparing the list checks the init
// order as well.
std::vector<std::string> withPrefix(const std::vector<std::string>& calls, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
    return out;
}

TEST_F(LayoutReaderTest, MembersAreBoundOnlyOnTheRootInDocumentOrderAfterInit) {
    // The cast gives null both when the read failed and when the root has another class, so the
    // one assert below covers both.
    auto* screen = dynamic_cast<TestScreen*>(read("ui/screen.ccbi"));
    ASSERT_NE(screen, nullptr);
    // Owner-targeted members never reach the root; members of the child class are the root's.
    EXPECT_EQ(withPrefix(screen->calls, "member:"),
              (std::vector<std::string>{"colorLayer", "popUp", "track1", "levelCount", "decoration", "child",
                                        "childTick", "menu", "spark"}));
    // The child is a MemberBinder too and answers true to whatever it is asked. Its empty list
    // therefore shows that the reader never turned to it, although members sit beneath it.
    auto* child = dynamic_cast<ChildPanel*>(screen->popUp->findByName("child"));
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->asked.empty());
    // Known members are kept with their kinds; the unknown "decoration" changed nothing.
    ASSERT_NE(screen->levelCount, nullptr);
    // These values come through the typed slots that TestScreen filled in bindMember, so they also
    // show that each node arrived fully read.
    EXPECT_EQ(screen->levelCount->text(), "1");
    EXPECT_EQ(screen->levelCount->fontSize(), 48);
    EXPECT_EQ(screen->levelCount->color(), (Color3{255, 200, 0}));
    ASSERT_NE(screen->track1, nullptr);
    EXPECT_EQ(screen->track1->pictureName(), "ui/bar.png");
    ASSERT_NE(screen->colorLayer, nullptr);
    EXPECT_EQ(screen->colorLayer->startColor(), (Color4{0, 0, 0, 160}));
    EXPECT_TRUE(h.alerts().empty());
    // The layout's animation manager is left on the root.
    EXPECT_NE(dynamic_cast<SequencePlayer*>(screen->userObject()), nullptr);
}

TEST_F(LayoutReaderTest, CallbacksAreResolvedBeforeMembers) {
    auto* screen = dynamic_cast<TestScreen*>(read("ui/screen.ccbi"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(withPrefix(screen->calls, "callback:"),
              (std::vector<std::string>{"resumeClicked", "quitClicked", "unknownClicked"}));
    // The starting values are the far ends: firstMember begins past the last call so that std::min
    // can pull it down to the first member found. With callbacks at 0 to 2 and members from 3 on,
    // the check is 2 < 3.
    size_t lastCallback = 0, firstMember = screen->calls.size();
    for (size_t i = 0; i < screen->calls.size(); ++i) {
        if (screen->calls[i].rfind("callback:", 0) == 0) lastCallback = i;
        if (screen->calls[i].rfind("member:", 0) == 0) firstMember = std::min(firstMember, i);
    }
    EXPECT_LT(lastCallback, firstMember);
    EXPECT_TRUE(h.logged("ui/screen.ccbi")) << "the unhandled callback is logged with the file";
    EXPECT_TRUE(h.logged("unknownClicked"));
}

// TestScreen's keep() raises the alert and still answers true, so the reader carries on and the
// slot stays null.
TEST_F(LayoutReaderTest, AMemberOfTheWrongKindGoesThroughTheScreensAssertBox) {
    auto* screen = dynamic_cast<TestScreen*>(read("ui/wrong_kind.ccbi"));
    ASSERT_NE(screen, nullptr) << "a wrong kind is the screen's report; the layout still loads";
    EXPECT_EQ(screen->levelCount, nullptr);
    EXPECT_EQ(screen->track1, nullptr);
    const std::vector<std::string> alerts = h.alerts();
    // The count is a hard assert because the loop below would pass on an empty list.
    ASSERT_EQ(alerts.size(), 2u);
    for (const std::string& a : alerts) {
        // Only the start of the text is compared. The line number that follows moves whenever the
        // header is edited, while "keep" is the function in which the macro expands.
        EXPECT_EQ(a.rfind("[Assert error] TestScreen.h function:keep line:", 0), 0u) << a;
    }
}

TEST_F(LayoutReaderTest, ButtonCallbackFiresOnATapThroughTheTouchRouter) {
    auto* screen = dynamic_cast<TestScreen*>(read("ui/screen.ccbi"));
    ASSERT_NE(screen, nullptr);
    // A tap travels through the running scene, so the screen has to be in one and a frame has to
    // pass before the first tap.
    Scene* scene = Scene::make();
    scene->add(screen);
    h.runScene(scene);
    h.step();

    auto* menu = dynamic_cast<Menu*>(screen->findByName("menu"));
    ASSERT_NE(menu, nullptr);
    MenuItem* resume = nullptr;
    MenuItem* unhandled = nullptr;
    // Both items keep their callback name, even the one whose name TestScreen answered with an
    // empty handler. That makes the unhandled button findable here.
    for (Node* n : menu->children()) {
        auto* item = dynamic_cast<MenuItem*>(n);
        if (item && item->callbackName() == "resumeClicked") resume = item;
        if (item && item->callbackName() == "unknownClicked") unhandled = item;
    }
    ASSERT_NE(resume, nullptr);
    ASSERT_NE(unhandled, nullptr);
    EXPECT_EQ(resume->tag(), 1);
    // The tap point is taken from the world box, so the same numbers prove the layout and aim the
    // touch. The centre works out at (20, 230).
    const Rect box = resume->worldBoundingBox();
    // Children sit in their parent's space, whose origin is its lower-left corner: the popUp
    // (400 x 300 about the window's middle) starts at (120, 330); the button is 100 left and
    // 100 below that.
    EXPECT_FLOAT_EQ(box.midX(), 120 - 100);
    EXPECT_FLOAT_EQ(box.midY(), 330 - 100);

    h.tap({box.midX(), box.midY()});
    EXPECT_EQ(screen->clicks, (std::vector<std::string>{"resume"}));
    // The handler receives the button itself as sender, not the menu or the screen.
    EXPECT_EQ(screen->lastSender, resume);

    // A tap beside every button and one on the button nobody handles fire nothing.
    h.tap({box.maxX() + 40, box.midY()});
    // The unhandled button is tapped at its own centre, so the touch does land on it and must
    // still do nothing.
    const Rect other = unhandled->worldBoundingBox();
    h.tap({other.midX(), other.midY()});
    // Still the one click from the first tap.
    EXPECT_EQ(screen->clicks.size(), 1u);
}

TEST_F(LayoutReaderTest, SizesAndPositionsInPercentAreOfTheParent) {
    // Half the usual parent size, so a position worked out from the window instead of the parent
    // would show up.
    auto* screen = dynamic_cast<TestScreen*>(read("ui/screen.ccbi", {320, 480}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->size(), (Size{320, 480}));
    EXPECT_EQ(screen->colorLayer->size(), (Size{320, 480})) << "a colour fill covers its parent by default";
    // The popUp sits at the middle of 320 x 480, while its 400 x 300 size is not scaled down even
    // though it is wider than the parent.
    EXPECT_EQ(screen->popUp->position(), (Point{160, 240}));
    EXPECT_EQ(screen->popUp->size(), (Size{400, 300}));
    EXPECT_EQ(screen->track1->position(), (Point{200, 300})) << "percent of the popUp's 400 x 300";
    EXPECT_EQ(screen->track1->size(), (Size{8, 2})) << "a picture with art takes the art's size";
}

TEST_F(LayoutReaderTest, APictureWithoutArtTakesTheLayoutsSize) {
    // The picture below names a file without art on purpose, so strict mode is switched off before
    // the read.
    h.setStrict(false);
    Node* root = readText(R"({"format": "layout/1", "root": {"type": "panel", "children": [
        {"type": "picture", "id": "p", "file": "ui/not_drawn_yet.png", "size": ["10%", "50%"]}]}})");
    ASSERT_NE(root, nullptr);
    // 10% of the parent's 640 is 64 and 50% of its 960 is 480. The root panel has no size of its
    // own and so covers the whole parent.
    EXPECT_EQ(root->findByName("p")->size(), (Size{64, 480}));
    clearMisses();
}

// Two different outcomes: a class nobody registered falls back to the node type with a log line,
// while a registered class of another type than the layout states fails the whole read.
TEST_F(LayoutReaderTest, UnknownClassBuildsTheBaseTypeAndAMismatchedKindIsAFault) {
    Node* plain = readText(R"({"format": "layout/1", "root": {"type": "panel", "class": "Nobody"}})");
    ASSERT_NE(plain, nullptr);
    // The type "panel" alone decides what is built here, and its base type is a Layer.
    EXPECT_NE(dynamic_cast<Layer*>(plain), nullptr);
    EXPECT_TRUE(h.logged("unknown class \"Nobody\""));

    // readText() knows no custom classes, so this part sets up its own library with TestScreen in
    // it.
    Ref<LoaderLibrary> lib(LoaderLibrary::makeDefault());
    lib->add("TestScreen", LoaderOf<TestScreen>::loader());
    Ref<LayoutReader> reader(LayoutReader::make(lib.get()));
    const std::string text = R"({"format": "layout/1", "root": {"type": "element", "class": "TestScreen"}})";
    // The name passed in need not exist as a file; it only has to turn up in the message.
    EXPECT_EQ(reader->readBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size(), {640, 960}, "ui/odd.ccbi"),
              nullptr);
    EXPECT_TRUE(h.logged("layout ui/odd.ccbi: root: class \"TestScreen\" is a panel, the layout says element"));
}

TEST_F(LayoutReaderTest, MalformedLayoutsAreLoggedWithTheirPlaceAndGiveNull) {
    // The second field is a fragment of the expected message: usually the path to the faulty
    // value, with indices from 0, and then the reason.
    struct Case {
        const char* text;
        const char* logged;
    };
    // Each row holds one fault. The pos row has a letter O where a zero would stand, so "5O%" is
    // no percentage. In the key rows keys[1][0] is the second key's time, 0.2 after 0.5, and
    // keys[1][2] is its curve name.
    const Case cases[] = {
        {"not json", "inline.ccbi: not JSON"},
        {"[1, 2]", "inline.ccbi: the document is not a JSON object"},
        {R"({"format": "layout/2", "root": {"type": "panel"}})", "format: expected \"layout/1\""},
        {R"({"format": "layout/1"})", "root: missing"},
        {R"({"format": "layout/1", "root": {"type": "box"}})", "root.type: unknown type \"box\""},
        {R"({"format": "layout/1", "root": {"type": "panel", "poss": [0, 0]}})", "root: unknown key \"poss\""},
        {R"({"format": "layout/1", "root": {"type": "panel", "children": [{"type": "button", "normal": "a.png"}]}})",
         "root.children[0]: a button must be a child of buttons"},
        {R"({"format": "layout/1", "root": {"type": "buttons", "children": [{"type": "element"}]}})",
         "root.children[0]: buttons hold only buttons"},
        {R"({"format": "layout/1", "root": {"type": "panel", "pos": ["5O%", 0]}})",
         "root.pos[0]: expected a number or \"N%\""},
        {R"({"format": "layout/1", "root": {"type": "panel", "opacity": 300}})", "root.opacity: expected 0..255"},
        {R"({"format": "layout/1", "root": {"type": "picture"}})", "root: a picture needs one of"},
        {R"({"format": "layout/1", "root": {"type": "panel"}, "sequences": [{"name": "In", "duration": 1,
            "tracks": [{"node": "ghost", "prop": "visible", "keys": [[0, true]]}]}]})",
         "sequences[0].tracks[0].node: no member or id \"ghost\""},
        {R"({"format": "layout/1", "root": {"type": "panel", "id": "p"}, "sequences": [{"name": "In", "duration": 1,
            "tracks": [{"node": "p", "prop": "scale", "keys": [[0.5, 1], [0.2, 2]]}]}]})",
         "sequences[0].tracks[0].keys[1][0]: key times must not decrease"},
        {R"({"format": "layout/1", "root": {"type": "panel", "id": "p"}, "sequences": [{"name": "In", "duration": 1,
            "tracks": [{"node": "p", "prop": "scale", "keys": [[0, 1], [1, 2, "wobble"]]}]}]})",
         "sequences[0].tracks[0].keys[1][2]: unknown curve"},
        {R"({"format": "layout/1", "root": {"type": "panel", "id": "p"}, "sequences": [{"name": "In", "duration": 1,
            "tracks": [{"node": "p", "prop": "frame", "keys": [[0, "a.png"]]}]}]})",
         "sequences[0].tracks[0]: a frame track needs a picture"},
        {R"({"format": "layout/1", "root": {"type": "panel"}, "sequences": [{"name": "A", "duration": 0},
            {"name": "A", "duration": 1}]})",
         "sequences[1].name: sequence \"A\" repeated"},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier row could satisfy the check of a later one.
        h.clearLog();
        EXPECT_EQ(readText(c.text), nullptr) << c.text;
        // File and place are looked for separately, since most fragments leave out the file name.
        EXPECT_TRUE(h.logged(std::string("layout inline.ccbi: ")) && h.logged(c.logged))
            << c.text << "\nexpected a log with: " << c.logged;
    }
}

TEST_F(LayoutReaderTest, FilesThatAreBrokenOrMissingGiveNullAndNameTheFile) {
    // The fault sits in a child's second coordinate, and a fault that deep still makes the whole
    // read give null.
    EXPECT_EQ(read("ui/broken.ccbi"), nullptr);
    EXPECT_TRUE(h.logged("layout ui/broken.ccbi: root.children[0].pos[1]: expected a number or \"N%\""));

    EXPECT_EQ(read("ui/absent.ccbi"), nullptr);
    EXPECT_TRUE(h.logged("layout ui/absent.ccbi: file not found"));
    // One miss after both reads: the absent file is recorded as missing, while the broken one was
    // found and is only logged.
    ASSERT_EQ(misses().size(), 1u);
    EXPECT_EQ(misses()[0].kind, "file");
    EXPECT_EQ(misses()[0].name, "ui/absent.ccbi");
    clearMisses();
}

TEST_F(LayoutReaderTest, AFileReadAgainBuildsNewNodesAndAFileWrittenSinceIsReadAfresh) {
    // The file is rewritten during the test, so the root moves from the test data to the harness's
    // writable directory. The name is appended directly, so that path has to end in a separator.
    Files::shared().setResourceRoots({h.writable()});
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next read.
    auto write = [&](const std::string& text) { std::ofstream(h.writable() + "again.ccbi") << text; };
    // The member name also serves as the name that findByName looks for, which lets the test tell
    // the versions of the file apart.
    auto layout = [](const char* member, const char* size) {
        return std::string(R"({"format": "layout/1", "root": {"type": "panel", "children": [)") +
               R"({"type": "element", "member": ")" + member + R"(", "size": [)" + size + "]}]}}";
    };
    write(layout("first", "10, 20"));
    // Both trees are held by Ref, so the first is still alive when the pointers are compared and
    // its address cannot have been reused for the second.
    Ref<Node> a(read("again.ccbi"));
    Ref<Node> b(read("again.ccbi"));
    ASSERT_TRUE(a && b);
    ASSERT_NE(a.get(), b.get());
    Node* inA = a->findByName("first");
    ASSERT_NE(inA, nullptr);
    EXPECT_NE(inA, b->findByName("first"));
    // Moving the node in one tree and finding the other still at (0, 0) shows that the nodes are
    // separate objects, not two views of one.
    inA->setPosition(5, 5);
    EXPECT_EQ(b->findByName("first")->position(), Point(0, 0)) << "the reads share no node";
    EXPECT_EQ(b->findByName("first")->size(), Size(10, 20));

    // The same length of text, another member: what the file holds now is what is built.
    write(layout("other", "30, 40"));
    // "first" and "other" have five letters each and the sizes six characters each, so a cache
    // that compared only file lengths would hand back the old layout here.
    Ref<Node> c(read("again.ccbi"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->findByName("first"), nullptr);
    ASSERT_NE(c->findByName("other"), nullptr);
    EXPECT_EQ(c->findByName("other")->size(), Size(30, 40));

    // A fault is found (and logged) on every read, and a mended file reads again.
    write(R"({"format": "layout/1", "root": {"type": "panel", "pos": [1]}})");
    EXPECT_EQ(read("again.ccbi"), nullptr);
    // Clearing between the two reads makes the second one prove that it logs the fault itself.
    h.clearLog();
    EXPECT_EQ(read("again.ccbi"), nullptr);
    EXPECT_TRUE(h.logged("layout again.ccbi: root.pos"));
    // The failed reads must leave nothing behind that would block this one.
    write(layout("first", "10, 20"));
    EXPECT_NE(read("again.ccbi"), nullptr);
}

TEST_F(LayoutReaderTest, ClipsInALayoutArePlayersAndAMissingOneLeavesAnEmptyNode) {
    auto* screen = dynamic_cast<TestScreen*>(read("ui/screen.ccbi"));
    ASSERT_NE(screen, nullptr);
    auto* spark = dynamic_cast<ClipPlayer*>(screen->findByName("spark"));
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->clipId(), 4);
    EXPECT_EQ(spark->position(), (Point{10, 20}));
    EXPECT_TRUE(spark->hasSection("Glow"));

    const std::string text = R"({"format": "layout/1", "root": {"type": "panel", "children": [
        {"type": "clip", "id": "gone", "file": "ui/absent.sam"}]}})";
    Node* root = readText(text);
    ASSERT_NE(root, nullptr);
    // The node keeps its id although its clip is absent, so code that looks it up by name still
    // finds something to work with.
    Node* gone = root->findByName("gone");
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(dynamic_cast<ClipPlayer*>(gone), nullptr);
    // The read succeeds, so this record is where the absent clip shows.
    ASSERT_EQ(misses().size(), 1u);
    EXPECT_EQ(misses()[0].name, "ui/absent.sam");
    clearMisses();
}

TEST_F(LayoutReaderTest, EmittersComeFromThePluggedInMaker) {
    const std::string text =
        R"({"format": "layout/1", "root": {"type": "panel", "children": [
            {"type": "emitter", "id": "sparks", "file": "ui/star.png", "pos": [5, 6]}]}})";
    std::vector<std::string> asked;
    // The maker is set on the class, not on a reader, and so applies to every later read. It
    // returns a Sprite so that its node can be told from a plain one by kind.
    LayoutReader::setEmitterMaker([&asked](const std::string& file) {
        asked.push_back(file);
        return Sprite::fromFile(file);
    });
    Node* root = readText(text);
    // Unset before the asserts: a failed ASSERT leaves the test at once, and the maker would then
    // stay installed with a reference to the dead local list.
    LayoutReader::setEmitterMaker(nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"ui/star.png"}));
    Node* sparks = root->findByName("sparks");
    ASSERT_NE(dynamic_cast<Sprite*>(sparks), nullptr);
    // The maker only builds the node; the reader puts it in its place afterwards.
    EXPECT_EQ(sparks->position(), (Point{5, 6}));

    // Without a maker an emitter is a plain node in its place.
    Node* again = readText(text);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(dynamic_cast<Sprite*>(again->findByName("sparks")), nullptr);
    EXPECT_NE(again->findByName("sparks"), nullptr);
}

}  // namespace
