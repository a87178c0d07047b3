#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "TempFolder.h"
#include "engine/Files.h"

using namespace engine;
using datatest::pathExists;
using datatest::readFile;
using datatest::TempFolder;
using datatest::writeFile;

namespace {

// Each test gets its own Files with two resource roots and a writable folder in a temp folder.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(tmp / "first/a.txt", "first a");
        writeFile(tmp / "second/a.txt", "second a");
        writeFile(tmp / "second/only2.txt", "only in second");
        writeFile(tmp / "second/sheets/cards.plist", "sheet");
        writeFile(tmp / "write/saved.txt", "saved");
        writeFile(tmp / "first/empty.txt", "");
        std::filesystem::create_directories(tmp / "first/folder.txt");
        files.setResourceRoots({tmp / "first", tmp / "second/"});
        files.setWritableFolder(tmp / "write");
    }
    TempFolder tmp;
    Files files;
};

TEST_F(FilesTest, ResourceRootsAreSearchedInOrder) {
    EXPECT_EQ(files.resolve("a.txt"), tmp / "first/a.txt");
    EXPECT_EQ(files.resolve("only2.txt"), tmp / "second/only2.txt");
    EXPECT_EQ(files.resolve("sheets/cards.plist"), tmp / "second/sheets/cards.plist");
    EXPECT_EQ(files.resolve("missing.txt"), "");
    EXPECT_EQ(files.resolve("saved.txt"), "");             // the writable folder is not a root
    EXPECT_EQ(files.resolve("folder.txt"), "");            // a folder is not a file
    EXPECT_EQ(files.resolve("/abs/x.txt"), "/abs/x.txt");  // absolute: as it is
    EXPECT_EQ(files.resolve(""), "");

    std::string text;
    ASSERT_TRUE(files.readText("a.txt", text));
    EXPECT_EQ(text, "first a");
    ASSERT_TRUE(files.readText(files.writableFolder() + "saved.txt", text));
    EXPECT_EQ(text, "saved");
    EXPECT_FALSE(files.readText("missing.txt", text));
    EXPECT_EQ(text, "");
    std::vector<uint8_t> bytes{1, 2};
    EXPECT_FALSE(files.readAll("folder.txt", bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST_F(FilesTest, ExistenceAndEmptiness) {
    EXPECT_TRUE(files.exists("a.txt"));
    EXPECT_TRUE(files.exists(tmp / "write/saved.txt"));
    EXPECT_FALSE(files.exists("missing.txt"));
    EXPECT_FALSE(files.exists("folder.txt"));
    EXPECT_TRUE(files.empty("empty.txt"));
    EXPECT_FALSE(files.empty("a.txt"));
    EXPECT_FALSE(files.empty("missing.txt"));
    EXPECT_FALSE(files.empty("folder.txt"));
}

TEST_F(FilesTest, KnownNamesAreTheFoundOnesAndNewRootsAreLookedUpAfresh) {
    EXPECT_EQ(files.resolveKnown("only2.txt"), tmp / "second/only2.txt");
    EXPECT_TRUE(files.known("a.txt"));
    // Not found is not remembered: a file that comes later is found.
    EXPECT_FALSE(files.known("late.txt"));
    EXPECT_EQ(files.resolveKnown("late.txt"), "");
    writeFile(tmp / "second/late.txt", "late");
    EXPECT_EQ(files.resolveKnown("late.txt"), tmp / "second/late.txt");
    EXPECT_FALSE(files.known("folder.txt"));
    // Absolute paths are what they are, every time.
    EXPECT_TRUE(files.known(tmp / "write/saved.txt"));
    EXPECT_EQ(files.resolveKnown("/abs/x.txt"), "/abs/x.txt");
    EXPECT_FALSE(files.known("/abs/x.txt"));
    std::filesystem::remove(tmp / "write/saved.txt");
    EXPECT_FALSE(files.known(tmp / "write/saved.txt"));
    // Other roots: what was found in the old ones is forgotten.
    files.setResourceRoots({tmp / "second"});
    EXPECT_EQ(files.resolveKnown("a.txt"), tmp / "second/a.txt");
    files.setResourceRoots({tmp / "write"});
    EXPECT_FALSE(files.known("only2.txt"));
}

TEST_F(FilesTest, NamesFromOutsideTheAppAreLookedUpOnlyAsPlainResourceNames) {
    // A file a climbing name would reach from the first root.
    writeFile(tmp / "secret.txt", "secret");
    std::vector<std::string> asked;
    files.setWatcher([&asked](const std::string& name) { asked.push_back(name); });
    struct Row {
        const char* name;
        bool plain;
    };
    const Row rows[] = {
        {"a.txt", true},
        {"sheets/cards.plist", true},
        {"/etc/hostname", false},
        {"../secret.txt", false},
        {"sheets/../a.txt", false},
        {"Bots/../../x", false},
        {"file:///x", false},
        {"./a.txt", false},
        {"sheets//cards.plist", false},
        {"sheets\\cards.plist", false},
        {"a.txt/", false},
        {"a\ntxt", false},
        {"..", false},
        {"", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Files::isPlainName(r.name), r.plain);
        asked.clear();
        const std::string found = files.resolveBundled(r.name);
        EXPECT_EQ(asked, std::vector<std::string>{r.name});
        if (!r.plain) {
            EXPECT_EQ(found, "");
        }
    }
    EXPECT_EQ(files.resolveBundled("sheets/cards.plist"), tmp / "second/sheets/cards.plist");

    // The app's own names: a relative name never climbs out of the roots either.
    std::string text;
    EXPECT_EQ(files.resolve("../secret.txt"), "");
    EXPECT_FALSE(files.readText("../secret.txt", text));
    EXPECT_FALSE(files.exists("sheets/../../secret.txt"));
    writeFile(tmp / "first/..a.txt", "dots");
    EXPECT_EQ(files.resolve("..a.txt"), tmp / "first/..a.txt");  // a part that only starts with dots
    EXPECT_EQ(files.resolveBundled("..a.txt"), tmp / "first/..a.txt");
    EXPECT_TRUE(files.readText(tmp / "secret.txt", text));
    EXPECT_EQ(text, "secret");
    asked.clear();
    files.exists("a.txt");
    EXPECT_EQ(asked, std::vector<std::string>{"a.txt"});
    files.setWatcher(nullptr);
}

TEST_F(FilesTest, FileBesideAnother) {
    const std::string sheet = files.resolve("sheets/cards.plist");
    EXPECT_EQ(files.resolveBeside("cards.png", sheet), tmp / "second/sheets/cards.png");
    EXPECT_EQ(files.resolveBeside("big/cards.png", sheet), tmp / "second/sheets/big/cards.png");
    EXPECT_EQ(files.resolveBeside("/abs/t.png", sheet), "/abs/t.png");
    // Without a folder the other file gives no place: the name is looked up as a resource.
    EXPECT_EQ(files.resolveBeside("only2.txt", "cards.plist"), tmp / "second/only2.txt");
}

TEST_F(FilesTest, WritableFolderEndsWithOneSeparator) {
    EXPECT_EQ(files.writableFolder(), tmp / "write/");
    files.setWritableFolder(tmp / "w2/");
    EXPECT_EQ(files.writableFolder(), tmp / "w2/");
}

TEST_F(FilesTest, WriteAtomicallyReplacesTheFileAndLeavesNoTemp) {
    const std::string path = tmp / "write/state.dat";
    ASSERT_TRUE(Files::writeAtomically(path, "one", 3));
    ASSERT_TRUE(Files::writeAtomically(path, "second", 6));
    EXPECT_EQ(readFile(path), "second");
    EXPECT_FALSE(pathExists(path + ".tmp"));
    ASSERT_TRUE(Files::writeAtomically(path, nullptr, 0));
    EXPECT_EQ(readFile(path), "");

    // A temp file left behind by an earlier crash is simply overwritten.
    writeFile(path + ".tmp", "half of an old wri");
    ASSERT_TRUE(Files::writeAtomically(path, "third", 5));
    EXPECT_EQ(readFile(path), "third");
    EXPECT_FALSE(pathExists(path + ".tmp"));
}

TEST_F(FilesTest, FailedRenameKeepsTheTargetAndRemovesTheTemp) {
    // The target is a folder: the data is written, the rename fails.
    const std::string path = tmp / "write/blocked";
    std::filesystem::create_directories(path);
    writeFile(path + "/inside", "kept");
    EXPECT_FALSE(Files::writeAtomically(path, "new", 3));
    EXPECT_FALSE(pathExists(path + ".tmp"));
    EXPECT_EQ(readFile(path + "/inside"), "kept");
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFile) {
    const std::string path = tmp / "write/state.dat";
    writeFile(path, "old contents");

    // No room for the data: a file-size limit makes the writes fail part way.
    std::string big(256 * 1024, 'x');
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool wrote = Files::writeAtomically(path, big.data(), big.size());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(readFile(path), "old contents");
    EXPECT_FALSE(pathExists(path + ".tmp"));

    // The temp file cannot even be made.
    std::filesystem::create_directories(path + ".tmp");
    EXPECT_FALSE(Files::writeAtomically(path, "new", 3));
    EXPECT_EQ(readFile(path), "old contents");

    EXPECT_FALSE(Files::writeAtomically(tmp / "no/such/folder/x", "new", 3));
}

}  // namespace
