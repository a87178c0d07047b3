/*
 * Checks the Settings store against real files: values are set in memory, flush() puts them on
 * disk, and a second Settings object opened on the same path plays the next launch. The fixture
 * gives each test its own temporary folder and file path. Many of the tests break something on
 * disk between those steps, such as a left-over temporary file, a read-only folder or a damaged
 * file, and then check what is still readable, both in the file and in memory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>

#include "TempFolder.h"
#include "engine/Counted.h"
#include "engine/Settings.h"
#include "engine/StoredFile.h"

using namespace engine;
using datatest::LogCapture;
using datatest::pathExists;
using datatest::readFile;
using datatest::TempFolder;
using datatest::writeFile;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    // Empties the release pool after each test, so pooled objects do not pile up from one test to
    // the next.
    void TearDown() override { ReleasePool::drain(); }
    // A fresh store reading the file again, as the next launch does.
    void reload(Settings& s) { s.setFile(path); }
    // Has to be declared before path: members are initialised in order of declaration, and path is
    // built from this folder.
    TempFolder tmp;
    std::string path = tmp / "settings.xml";
};

TEST_F(SettingsTest, ValuesSurviveAReload) {
    Settings s;
    s.setFile(path);
    s.setBool("fileDownloaded", true);
    s.setBool("soundOff", false);
    s.setInt("CurrentProgress", 37);
    // The smallest int has no positive counterpart, so code that negates it to write the digits
    // would overflow.
    s.setInt("min", INT_MIN);
    // 0.1 has no exact binary form, so the stored text needs enough digits to give back the same
    // float. 3.4e38 lies just under the largest float.
    s.setFloat("volume", 0.1f);
    s.setFloat("big", 3.4e38f);
    s.setText("name", " <Ann & \"Bo\"> ");
    s.setText("empty", "");
    ASSERT_TRUE(s.flush());
    EXPECT_FALSE(pathExists(path + ".tmp"));

    Settings next;
    next.setFile(path);
    EXPECT_TRUE(next.boolOf("fileDownloaded"));
    // The default is the opposite of the stored value, so false can only have come from the file.
    EXPECT_FALSE(next.boolOf("soundOff", true));
    EXPECT_EQ(next.intOf("CurrentProgress"), 37);
    EXPECT_EQ(next.intOf("min"), INT_MIN);
    EXPECT_EQ(next.floatOf("volume"), 0.1f);  // exactly the same float
    EXPECT_EQ(next.floatOf("big"), 3.4e38f);
    EXPECT_EQ(next.textOf("name"), " <Ann & \"Bo\"> ");
    EXPECT_TRUE(next.has("empty"));
    EXPECT_EQ(next.textOf("empty", "def"), "");
}

TEST_F(SettingsTest, AFlushWritesWhatChangedAndMendsAFileChangedBehindIt) {
    // A rewrite goes through a temporary file renamed over the target, which gives the path
    // another inode. An unchanged number therefore shows that no write took place, which the
    // content alone could not. 0 stands for a file that cannot be examined.
    auto inode = [&] {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    Settings s;
    s.setFile(path);
    s.setInt("CurrentProgress", 3);
    ASSERT_TRUE(s.flush());
    const std::string first = readFile(path);
    const ino_t written = inode();
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(inode(), written) << "nothing changed: the file was not written again";
    // The value ends where it started, so what counts is the difference from the file, not whether
    // a setter was called.
    s.setInt("CurrentProgress", 4);
    s.setInt("CurrentProgress", 3);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(inode(), written) << "changed and changed back";

    // Another writer's file of the same length, or none at all: the store writes its own again.
    std::string other = first;
    // Adding 1 steps over the ">" to the digit itself. The length stays the same, so the store
    // cannot notice the change by size alone.
    other[other.find(">3<") + 1] = '7';
    writeFile(path, other);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(readFile(path), first);
    // With the file gone, a flush has to write although no value in memory has changed.
    std::remove(path.c_str());
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(readFile(path), first);

    s.setText("name", "Ann");
    ASSERT_TRUE(s.flush());
    Settings next;
    next.setFile(path);
    EXPECT_EQ(next.intOf("CurrentProgress"), 3);
    EXPECT_EQ(next.textOf("name"), "Ann");
}

TEST_F(SettingsTest, MissingKeysGiveTheDefaults) {
    Settings s;
    s.setFile(path);  // no file yet: an empty store
    EXPECT_FALSE(s.has("x"));
    EXPECT_TRUE(s.boolOf("x", true));
    EXPECT_EQ(s.intOf("x", 5), 5);
    EXPECT_EQ(s.floatOf("x", 1.5f), 1.5f);
    EXPECT_EQ(s.textOf("x", "d"), "d");
    EXPECT_EQ(s.intOf("x"), 0);
    s.setText("x", "12abc");  // values are text; the number rules read them
    // The leading digits are used and the rest is ignored: the default of 5 is for a missing key,
    // not for text that is only partly a number.
    EXPECT_EQ(s.intOf("x", 5), 12);
    EXPECT_TRUE(s.boolOf("x"));
    s.remove("x");
    EXPECT_EQ(s.intOf("x", 5), 5);
    s.setInt("y", 1);
    s.clearMemory();
    EXPECT_FALSE(s.has("y"));
}

TEST_F(SettingsTest, SurviveACrashBetweenWriteAndRename) {
    Settings s;
    s.setFile(path);
    s.setInt("CurrentProgress", 12);
    s.setText("player", "kept");
    ASSERT_TRUE(s.flush());
    const std::string before = readFile(path);

    // The crash: the next flush had written (part of) its temp file but never renamed it.
    writeFile(path + ".tmp", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CurrentProg");
    Settings relaunched;
    // Only the real file is read. The half-written temporary also names CurrentProgress, but its
    // content plays no part.
    relaunched.setFile(path);
    EXPECT_EQ(relaunched.intOf("CurrentProgress"), 12);
    EXPECT_EQ(relaunched.textOf("player"), "kept");
    EXPECT_EQ(readFile(path), before);

    // The next flush goes through as usual and clears the left-over temp file.
    relaunched.setInt("CurrentProgress", 13);
    ASSERT_TRUE(relaunched.flush());
    EXPECT_FALSE(pathExists(path + ".tmp"));
    Settings third;
    third.setFile(path);
    EXPECT_EQ(third.intOf("CurrentProgress"), 13);
    EXPECT_EQ(third.textOf("player"), "kept");
}

TEST_F(SettingsTest, FailedFlushKeepsTheOldFile) {
    Settings s;
    s.setFile(path);
    s.setInt("CurrentProgress", 12);
    ASSERT_TRUE(s.flush());
    const std::string before = readFile(path);

    // The temp file's place is taken: nothing can be written.
    std::filesystem::create_directories(path + ".tmp");
    // A folder now sits where the temporary file would go, so opening it for writing fails
    // whatever the user's permissions are.
    s.setInt("CurrentProgress", 99);
    {
        LogCapture logs;
        EXPECT_FALSE(s.flush());
        EXPECT_TRUE(logs.mentions("settings.xml"));
    }
    EXPECT_EQ(readFile(path), before);
    Settings next;
    next.setFile(path);
    EXPECT_EQ(next.intOf("CurrentProgress"), 12);
    // The failed flush does not roll the store back: 99 stays in memory while the file still says
    // 12.
    EXPECT_EQ(s.intOf("CurrentProgress"), 99);  // memory keeps the new value for a later flush
}

TEST_F(SettingsTest, FlushIntoAnUnwritableFolderFails) {
    Settings s;
    s.setFile(path);
    s.setBool("fileDownloaded", true);
    ASSERT_TRUE(s.flush());
    const std::string before = readFile(path);
    // Without write permission on the folder no entry can be created or renamed in it, though the
    // existing file can still be read.
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0555), 0);
    s.setBool("fileDownloaded", false);
    // Declared outside the block so that the result can be checked after the folder is writable
    // again.
    bool flushed;
    {
        datatest::ObeyPermissions obey;
        // Some processes, such as those run by root, are not held back by the mode bits. If the
        // probe file can be created, the flush would succeed too and the test would prove nothing,
        // so it is skipped, with the mode restored first.
        if (FILE* probe = std::fopen((tmp / "probe").c_str(), "wb")) {
            std::fclose(probe);
            ::chmod(tmp.path().c_str(), 0755);
            GTEST_SKIP() << "this process may write into a read-only folder";
        }
        LogCapture logs;
        flushed = s.flush();
    }
    ::chmod(tmp.path().c_str(), 0755);
    EXPECT_FALSE(flushed);
    EXPECT_FALSE(pathExists(path + ".tmp"));
    EXPECT_EQ(readFile(path), before);
    Settings next;
    next.setFile(path);
    EXPECT_TRUE(next.boolOf("fileDownloaded"));
}

TEST_F(SettingsTest, TargetThatIsAFolderFailsTheFlush) {
    std::filesystem::create_directories(path);
    Settings s;
    s.setFile(path);
    s.setInt("a", 1);
    LogCapture logs;
    EXPECT_FALSE(s.flush());
    // The flush cannot replace a folder with a file, and it must not leave its temporary behind
    // when it gives up.
    EXPECT_FALSE(pathExists(path + ".tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(SettingsTest, CorruptFileStartsEmptyWithALog) {
    // Cut off inside a closing tag, as a partly written file could be.
    const std::string corrupt = "<?xml version=\"1.0\"?><plist><dict><key>a</key><string>1</str";
    writeFile(path, corrupt);
    Settings s;
    {
        LogCapture logs;
        s.setFile(path);
        EXPECT_TRUE(logs.mentions("settings.xml"));
        EXPECT_TRUE(logs.mentions("settings.xml.corrupt")) << "the kept copy is named";
    }
    EXPECT_FALSE(s.has("a"));
    s.setInt("a", 2);
    // This replaces the damaged file with a good one, so from here on the old bytes exist only in
    // the copy.
    ASSERT_TRUE(s.flush());
    Settings next;
    next.setFile(path);
    EXPECT_EQ(next.intOf("a"), 2);
    EXPECT_EQ(readFile(path + ".corrupt"), corrupt) << "the player's old file can be recovered by hand";
}

TEST_F(SettingsTest, AFileOverTheBoundIsRefusedAsCorrupt) {
    // A valid property list, only far too big: reading and rewriting it at every flush is refused.
    std::string big = "<plist><dict><key>CurrentProgress</key><string>7</string><key>pad</key><string>";
    // The padding alone reaches the limit, and the markup around it pushes the file over.
    big.append(engine::StoredFile::kMaxBytes, 'x');
    big += "</string></dict></plist>";
    writeFile(path, big);
    Settings s;
    {
        LogCapture logs;
        s.setFile(path);
        EXPECT_TRUE(logs.mentions("refused"));
        EXPECT_TRUE(logs.mentions("settings.xml.corrupt"));
    }
    EXPECT_FALSE(s.has("CurrentProgress"));
    // The copy has the full size: the limit applies to reading, not to what is kept.
    EXPECT_EQ(std::filesystem::file_size(path + ".corrupt"), big.size());
    s.setInt("CurrentProgress", 2);
    ASSERT_TRUE(s.flush());
    // Nothing of the refused file was taken over, so the new one holds a single short value and no
    // padding.
    EXPECT_LT(std::filesystem::file_size(path), size_t(1000));
}

TEST_F(SettingsTest, FlushWithoutAFileFails) {
    Settings s;
    // Values can be set without a file; only the flush needs one.
    s.setInt("a", 1);
    LogCapture logs;
    EXPECT_FALSE(s.flush());
}

}  // namespace
