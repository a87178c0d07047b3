/*
 * Tests the file-level helpers for stored data: a read with a size limit that tells a missing file
 * from a refused one, a copy kept beside a corrupt file, and the removal of temporary files left
 * by interrupted writes. Each test works in a temporary folder and checks both the returned value
 * and what is on disk afterwards.
 */
#include "engine/StoredFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

using datatest::LogCapture;
using datatest::pathExists;
using datatest::readFile;
using datatest::TempFolder;
using datatest::writeFile;
using engine::StoredFile;

namespace {

TEST(StoredFile, ReadsWithinTheBoundAndRefusesWhatIsNotAStoredFile) {
    TempFolder tmp;
    const std::string path = tmp / "inventory.dat";
    // Filled beforehand to show that a read that finds nothing still clears the buffer, so old
    // bytes cannot pass for file content.
    std::vector<uint8_t> out{1, 2, 3};
    EXPECT_EQ(StoredFile::read(path, out), StoredFile::Read::Missing);
    EXPECT_TRUE(out.empty());

    writeFile(path, std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass with a limit of 100 and are refused with 99.
    EXPECT_EQ(StoredFile::read(path, out, 100), StoredFile::Read::Ok);
    EXPECT_EQ(out, std::vector<uint8_t>(100, 'x'));
    {
        LogCapture logs;
        EXPECT_EQ(StoredFile::read(path, out, 99), StoredFile::Read::Refused);
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(logs.mentions(path)) << "the refusal names the file";
    }
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);
    LogCapture logs;
    // Something does exist at the path, so the answer is Refused and not Missing.
    EXPECT_EQ(StoredFile::read(path, out), StoredFile::Read::Refused);
    EXPECT_TRUE(logs.mentions("not a file"));
}

TEST(StoredFile, KeepsOneCopyOfACorruptFileBesideIt) {
    TempFolder tmp;
    const std::string path = tmp / "settings.xml";
    writeFile(path, "first corrupt bytes");
    EXPECT_EQ(StoredFile::keepCorruptCopy(path), path + ".corrupt");
    writeFile(path, "second");
    {
        LogCapture logs;
        EXPECT_EQ(StoredFile::keepCorruptCopy(path), path + ".corrupt");
        EXPECT_TRUE(logs.mentions("settings.xml.corrupt"));
    }
    EXPECT_EQ(readFile(path + ".corrupt"), "second") << "the newest copy replaces the older one";
    EXPECT_EQ(readFile(path), "second") << "the file itself is left for its owner to replace";
    // The copy is a copy: replacing the file in place leaves it alone.
    writeFile(path, "rewritten in place");
    // A hard link would share its bytes with the original and change along with it; a real copy
    // does not.
    EXPECT_EQ(readFile(path + ".corrupt"), "second");

    const std::string folder = tmp / "inventory.dat";
    std::filesystem::create_directories(folder);
    // Neither a folder nor a missing file can be copied, so no path to a copy is returned.
    EXPECT_EQ(StoredFile::keepCorruptCopy(folder), "");
    EXPECT_FALSE(pathExists(folder + ".corrupt"));
    EXPECT_EQ(StoredFile::keepCorruptCopy(tmp / "missing"), "");
}

TEST(StoredFile, RemovesOnlyTheTemporaryFilesOfInterruptedWrites) {
    TempFolder tmp;
    for (const char* name : {"settings.xml.tmp", "inventory.dat.tmp", "x.tmp"}) writeFile(tmp / name, "half");
    // Names that come close but must stay: "tmp" has no dot, ".tmp" has nothing before the suffix,
    // "notes.tmpl" goes on after it, and "sub/a.tmp" lies one folder down, where the clean-up does
    // not look.
    for (const char* name : {"settings.xml", "tmp", ".tmp", "notes.tmpl", "sub/a.tmp"}) writeFile(tmp / name, "keep");
    // The name matches, but it is a folder, and only files are removed.
    std::filesystem::create_directories(tmp / "folder.tmp");
    LogCapture logs;
    EXPECT_EQ(StoredFile::removeStrayTemporaries(tmp.path()), 3);
    EXPECT_TRUE(logs.mentions("settings.xml.tmp"));
    for (const char* name : {"settings.xml.tmp", "inventory.dat.tmp", "x.tmp"}) EXPECT_FALSE(pathExists(tmp / name));
    for (const char* name : {"settings.xml", "tmp", ".tmp", "notes.tmpl", "sub/a.tmp", "folder.tmp"})
        EXPECT_TRUE(pathExists(tmp / name)) << name;
    // A folder that does not exist counts as having nothing to remove.
    EXPECT_EQ(StoredFile::removeStrayTemporaries(tmp / "no-such-folder"), 0);
}

}  // namespace
