// The folders the engine takes from its Java helper at the app's start: the writable folder
// with the settings file in it, and the resource folders ahead of the host's.
#include "engine/HostFolders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/Counted.h"
#include "engine/FakeJavaSide.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"

using namespace engine;

namespace {

// The JNI signature of a method with no arguments that returns a String. Answers are found by
// signature too, so answer() and forget() must both use this one.
constexpr const char* kText = "()Ljava/lang/String;";

// Gives each test a temporary folder tree with a "host" folder already in use, so it shows whether
// adopt() replaced the host's choice or kept it.
class HostFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the six X characters, so this must be a writable
        // array, and root is copied from it only afterwards.
        char pattern[] = "/tmp/tolvaro-host-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root + "/files");
        std::filesystem::create_directories(root + "/assets");
        std::filesystem::create_directories(root + "/host");
        auto f = std::make_unique<FakeJavaSide>();
        fake = f.get();
        Jni::setBackend(std::move(f));
        Files::shared().setWritableFolder(root + "/host");
        Files::shared().setResourceRoots({root + "/host"});
        Settings::shared().setFile({});
        setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    // Files, Settings and the backend are shared by the whole process, so all are reset here. The
    // folder tree goes last, when nothing points into it.
    void TearDown() override {
        setLogSink({});
        Jni::setBackend(nullptr);
        Settings::shared().setFile({});
        Files::shared().setWritableFolder({});
        Files::shared().setResourceRoots({});
        ReleasePool::drain();
        std::error_code ec;
        // The overload with an error code does not throw if the removal fails.
        std::filesystem::remove_all(root, ec);
    }
    // Registered as a static method, since the last argument of the fake's answer is left out.
    void answer(const char* method, const std::string& text) {
        fake->answer(HostFolders::kHelperClass, method, kText, JavaResult::ofText(text));
    }
    bool logged(const std::string& part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::string root;
    FakeJavaSide* fake = nullptr;
    std::vector<std::string> lines;
};

TEST_F(HostFoldersTest, TheHelpersFoldersHoldTheStoredFilesAndTheAppsOwn) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before adopt() reads it.
    std::ofstream(root + "/files/settings.xml")
        << "<plist version=\"1.0\"><dict><key>CurrentProgress</key><string>7</string></dict></plist>";
    answer("getWritableFolder", root + "/files");
    // One string carries the list, with a colon between folders, and their order is kept.
    answer("getResourceFolders", root + "/assets:" + root + "/host");
    EXPECT_TRUE(HostFolders::adopt());
    EXPECT_EQ(Files::shared().writableFolder(), root + "/files/");
    EXPECT_EQ(Settings::shared().file(), root + "/files/settings.xml");
    EXPECT_EQ(Settings::shared().intOf("CurrentProgress"), 7) << "the stored settings are read at once";
    EXPECT_EQ(Files::shared().resourceRoots(), (std::vector<std::string>{root + "/assets", root + "/host"}));

    // Asked again with the same answer (the desktop host sets its folder itself first): the
    // values in memory stay.
    Settings::shared().setInt("CurrentProgress", 9);
    // The file was written with 7, so loading it again would replace the 9 set in memory.
    EXPECT_TRUE(HostFolders::adopt());
    EXPECT_EQ(Settings::shared().intOf("CurrentProgress"), 9);
}

TEST_F(HostFoldersTest, AnswersThatAreNoFolderOfTheDeviceLeaveTheHostsOwn) {
    struct Case {
        const char* what;
        std::string answer;
    };
    const Case cases[] = {
        {"relative", "files"},
        {"missing", root + "/gone"},
        {"a file", root + "/files/settings.xml"},
        {"too long", "/" + std::string(5000, 'a')},
    };
    // The file has to exist so that its row tests a path that is there but is no folder, unlike
    // the "missing" row.
    std::ofstream(root + "/files/settings.xml") << "x";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        answer("getWritableFolder", c.answer);
        // The bad folder comes first and a good one second. Only the bad one is dropped, so assets
        // lands ahead of the host's own root, which the answer does not name.
        answer("getResourceFolders", c.answer + ":" + root + "/assets");
        // Still true, because the host's writable folder stays in use.
        EXPECT_TRUE(HostFolders::adopt());
        EXPECT_EQ(Files::shared().writableFolder(), root + "/host/");
        EXPECT_EQ(Settings::shared().file(), "");
        EXPECT_EQ(Files::shared().resourceRoots(), (std::vector<std::string>{root + "/assets", root + "/host"}));
        EXPECT_TRUE(logged("not a folder of this device"));
        // This pass put assets into the roots, so they are set back for the next row.
        Files::shared().setResourceRoots({root + "/host"});
    }
    // No helper at all (a host that sets everything itself): nothing changes, nothing is said.
    fake->forget(HostFolders::kHelperClass, "getWritableFolder", kText);
    fake->forget(HostFolders::kHelperClass, "getResourceFolders", kText);
    lines.clear();
    EXPECT_TRUE(HostFolders::adopt());
    EXPECT_EQ(Files::shared().writableFolder(), root + "/host/");
    EXPECT_TRUE(lines.empty());
    // And with no folder from anyone the start says so.
    Files::shared().setWritableFolder({});
    // The only false result here: the helper gives no answer and the host's folder has just been
    // cleared.
    EXPECT_FALSE(HostFolders::adopt());
    EXPECT_TRUE(logged("no writable folder"));
}

}  // namespace
