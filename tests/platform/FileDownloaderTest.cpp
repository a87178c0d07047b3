// Downloads into the writable folder against a real HTTP server on the loopback interface.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "PersistFixtures.h"
#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Http.h"
#include "engine/testing/HttpStub.h"
#include "platform/FileDownloader.h"

using persist_test::fileExists;
using persist_test::readBytes;
using persist_test::ScratchFolder;

namespace {

// The last segment of each path becomes the name of the file on disk, so this one arrives as
// LevelStart.plist in the scratch folder.
constexpr const char* kLevelStart = "/games-assets/Tolvaro/ver14/LevelStart.plist";
constexpr const char* kConstant = "/games-assets/Tolvaro/ver14/Constant.plist";
constexpr const char* kLevel1 = "/games-assets/Tolvaro/ver14/Level1.plist";

// Stands in for the splash scene: the object the completion callback belongs to.
struct Waiter : engine::Counted {
    int calls = 0;
    engine::Counted* sender = nullptr;
    // One entry is added per call, so comparing with a single true checks two things at once: the
    // callback ran once, and every file of the list was on disk by then.
    std::vector<bool> allOnDiskAtCall;
};

// The downloader and the HTTP object are shared by the whole process, so each test starts without
// a downloader and tears both down at the end. The folder, the stub server and the waiter belong
// to one test.
class FileDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops a downloader left from before, so that the next call of downloader() makes one
        // that takes up this test's scratch folder.
        FileDownloader::release();
        waiter = new Waiter();
        for (const char* p : {kLevelStart, kConstant, kLevel1}) stub.setBody(p, bodyOf(p));
    }
    void TearDown() override {
        // The order matters: the downloader goes first and lets go of the waiter, then the open
        // requests are cancelled, then the pool is drained. The test's own reference to the
        // waiter, the one from new, is given up last.
        FileDownloader::release();
        engine::Http::destroyShared();  // cancels what is still in flight
        engine::ReleasePool::drain();
        waiter->release();
    }
    // The path is part of the body, so a reply stored under the wrong name shows up as wrong
    // content.
    static std::string bodyOf(const std::string& path) { return "<plist>" + path + "</plist>"; }
    FileDownloader* downloader() { return FileDownloader::sharedFileDownloader(); }

    // Sets a new list of the stub's paths and starts it, with the waiter registered.
    void start(const std::vector<std::string>& paths, bool listen = true) {
        engine::List* urls = engine::List::make();
        for (const std::string& p : paths) urls->add(engine::Str::make(stub.url(p)));
        downloader()->setUrlList(urls);
        if (listen) {
            // The callback runs long after this function has returned, so it captures copies of
            // the folder path and the list instead of references. The waiter is captured as a
            // plain pointer, which holds because TearDown releases the downloader before the
            // waiter.
            Waiter* w = waiter;
            const std::string dir = folder.path();
            downloader()->setDownloadFinishedCallback(w, [w, dir, paths](engine::Counted* sender) {
                ++w->calls;
                w->sender = sender;
                bool all = true;
                // The bare path gives the same name as the full URL, because only the end of the
                // text counts: "/level?pack=Level7.plist" gives Level7.plist either way.
                for (const std::string& p : paths) all = all && fileExists(dir + FileDownloader::fileNameFromUrl(p));
                w->allOnDiskAtCall.push_back(all);
            });
        }
        downloader()->startDownload();
    }
    // Runs the frame loop's pumps until every reply that can arrive has been delivered.
    void deliverAll() {
        // waitIdle lets the transfers proceed and runAll delivers the finished replies on this
        // thread, which is where the files get written. The 250 rounds bound the loop, so a reply
        // that never comes fails the test instead of hanging it.
        for (int i = 0; i < 250 && engine::Http::shared().pending() > 0; ++i) {
            engine::Http::shared().waitIdle(20);
            engine::FramePumps::runAll();
        }
        // A failed ASSERT leaves only this helper; the test that called it carries on with its
        // next line.
        ASSERT_EQ(engine::Http::shared().pending(), 0u);
    }
    // Delivers until `n` requests are still waiting (the held ones).
    void deliverUntilPending(size_t n) {
        // A held request never leaves the pending count by itself, so waiting for zero would use
        // up all the rounds. The exact comparison after the loop also fails if fewer than n are
        // left, which means a hold did not work.
        for (int i = 0; i < 250 && engine::Http::shared().pending() > n; ++i) {
            engine::Http::shared().waitIdle(20);
            engine::FramePumps::runAll();
        }
        ASSERT_EQ(engine::Http::shared().pending(), n);
    }
    std::string onDisk(const std::string& name) const {
        std::vector<uint8_t> b = readBytes(folder.path() + name);
        return std::string(b.begin(), b.end());
    }

    ScratchFolder folder;  // before the downloader is made: it keeps the writable folder
    engine::testing::HttpStub stub;
    Waiter* waiter = nullptr;
};

TEST_F(FileDownloaderTest, AllFilesArriveAndTheCallbackFiresOnce) {
    // The third file has its name in the query, after the '=', and not in the path.
    stub.setBody("/level", bodyOf("query"));
    start({kLevelStart, kConstant, "/level?pack=Level7.plist"});
    deliverAll();
    EXPECT_EQ(onDisk("LevelStart.plist"), bodyOf(kLevelStart));
    EXPECT_EQ(onDisk("Constant.plist"), bodyOf(kConstant));
    EXPECT_EQ(onDisk("Level7.plist"), bodyOf("query"));
    EXPECT_EQ(waiter->calls, 1);
    EXPECT_EQ(waiter->sender, downloader());
    // Completion is announced after the last file is in place, not when its reply comes in; a
    // scene may read the files from inside the callback.
    EXPECT_EQ(waiter->allOnDiskAtCall, std::vector<bool>{true});
    EXPECT_EQ(downloader()->finishedCount(), 3);
    // No temporary file is left beside the finished one.
    EXPECT_FALSE(fileExists(folder.path() + "Constant.plist.tmp"));
}

TEST_F(FileDownloaderTest, OneMissingFileMeansNoCompletion) {
    // The 404 reply is delivered like any other, so pending still falls to zero, but it writes no
    // file and does not count. The count stops at 2 of 3 and the callback stays silent, while the
    // two other files are kept.
    stub.setStatus(kConstant, 404);
    start({kLevelStart, kConstant, kLevel1});
    deliverAll();
    EXPECT_EQ(waiter->calls, 0);
    EXPECT_EQ(onDisk("LevelStart.plist"), bodyOf(kLevelStart));
    EXPECT_EQ(onDisk("Level1.plist"), bodyOf(kLevel1));
    EXPECT_FALSE(fileExists(folder.path() + "Constant.plist"));
    EXPECT_EQ(downloader()->finishedCount(), 2);
}

TEST_F(FileDownloaderTest, LateFileOfAnEarlierListIsWrittenButNotCounted) {
    stub.hold(kConstant);
    start({kLevelStart, kConstant});
    deliverUntilPending(1);
    // Only LevelStart.plist has been counted; Constant.plist is held back by the stub.
    EXPECT_EQ(downloader()->finishedCount(), 1);

    // The splash scene gives up on the first list and starts the next one.
    stub.hold(kLevel1);
    stub.setBody("/Level2.plist", "two");
    start({kLevel1, "/Level2.plist"});
    // The two still waiting are Constant.plist from the first list and Level1.plist from the
    // second.
    deliverUntilPending(2);
    // This 1 is Level2.plist. The new start began again from zero; had the count carried on from
    // the first list, it would be 2 here.
    EXPECT_EQ(downloader()->finishedCount(), 1);

    stub.release(kConstant);  // the late file of the first list
    deliverUntilPending(1);
    EXPECT_EQ(onDisk("Constant.plist"), bodyOf(kConstant));
    // Counting the late file would make 2 of 2 and fire the callback while Level1.plist is still
    // missing.
    EXPECT_EQ(downloader()->finishedCount(), 1);
    EXPECT_EQ(waiter->calls, 0);

    stub.release(kLevel1);
    deliverAll();
    EXPECT_EQ(waiter->calls, 1);
    EXPECT_EQ(waiter->allOnDiskAtCall, std::vector<bool>{true});
    EXPECT_EQ(onDisk("Level1.plist"), bodyOf(kLevel1));
}

TEST_F(FileDownloaderTest, EmptyBodyWritesAnEmptyFileAndCounts) {
    stub.setBody(kConstant, "");
    // The old content tells a real write of zero bytes apart from a reply that was skipped: if it
    // were skipped, "old" would still be there.
    persist_test::writeBytes(folder.path() + "Constant.plist", {'o', 'l', 'd'});
    start({kConstant});
    deliverAll();
    EXPECT_TRUE(fileExists(folder.path() + "Constant.plist"));
    EXPECT_EQ(onDisk("Constant.plist"), "");
    EXPECT_EQ(waiter->calls, 1);
}

TEST_F(FileDownloaderTest, FileThatCannotBeWrittenDoesNotCount) {
    // Level1.plist cannot replace a folder of that name; Constant.plist breaks off when the
    // disk fills up. The old Constant.plist must survive.
    ASSERT_EQ(::mkdir((folder.path() + "Level1.plist").c_str(), 0755), 0);
    persist_test::writeBytes(folder.path() + "Constant.plist", {'o', 'l', 'd'});
    // 4096 bytes are well over the 1000-byte limit set below, while the body for Level1.plist is
    // only 55 bytes. That one therefore fails because of the folder in its place and not because
    // of the limit.
    stub.setBody(kConstant, std::string(4096, 'c'));
    start({kLevel1, kConstant});
    // Both replies are received before the limit is set, and the files are written when the pumps
    // run inside it. The limit thus hits the file writes alone.
    ASSERT_TRUE(engine::Http::shared().waitIdle(5000));
    persist_test::withFileSizeLimit(1000, [] {
        engine::FramePumps::runAll();
        return 0;
    });
    EXPECT_EQ(engine::Http::shared().pending(), 0u);
    EXPECT_EQ(downloader()->finishedCount(), 0);
    EXPECT_EQ(waiter->calls, 0);
    // The write broke off in the temporary file, so the old file was never touched, and the
    // remains are removed for both names.
    EXPECT_EQ(onDisk("Constant.plist"), "old");
    EXPECT_FALSE(fileExists(folder.path() + "Constant.plist.tmp"));
    EXPECT_FALSE(fileExists(folder.path() + "Level1.plist.tmp"));

    // The next start fetches them again.
    ASSERT_EQ(::rmdir((folder.path() + "Level1.plist").c_str()), 0);
    start({kLevel1, kConstant});
    deliverAll();
    EXPECT_EQ(waiter->calls, 1);
    EXPECT_EQ(onDisk("Constant.plist"), std::string(4096, 'c'));
}

TEST_F(FileDownloaderTest, ClearedCallbackStillWritesTheFiles) {
    // Holding one file keeps the list unfinished, so the callback is cleared in the middle of a
    // download.
    stub.hold(kConstant);
    start({kLevelStart, kConstant});
    deliverUntilPending(1);
    downloader()->setDownloadFinishedCallback(nullptr, nullptr);
    EXPECT_EQ(waiter->uses(), 1);  // the downloader let go of it
    stub.release(kConstant);
    deliverAll();
    EXPECT_EQ(onDisk("Constant.plist"), bodyOf(kConstant));
    EXPECT_EQ(waiter->calls, 0);
}

TEST_F(FileDownloaderTest, ReleaseCancelsWhatIsStillInFlight) {
    stub.hold(kConstant);
    start({kLevelStart, kConstant});
    // LevelStart.plist has already been delivered, so the release below meets exactly one open
    // request.
    deliverUntilPending(1);
    FileDownloader::release();
    EXPECT_EQ(FileDownloader::existing(), nullptr);
    EXPECT_EQ(waiter->uses(), 1);  // the downloader is gone and let go of it
    stub.release(kConstant);
    engine::FramePumps::runAll();
    EXPECT_FALSE(fileExists(folder.path() + "Constant.plist"));
    EXPECT_EQ(waiter->calls, 0);
}

TEST(FileDownloaderNames, FileNameIsTheLastSegment) {
    // The name is what follows the last '/' or '=', whichever comes later. In
    // "get?f=a/b=Level4.plist" that is the second '=', and in "a=b/Level5.plist" it is the slash.
    // A text that ends in either one has an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"http://host/games-assets/Tolvaro/ver14/Constant.plist", "Constant.plist"},
        {"http://host/get/file=Level3.plist", "Level3.plist"},
        {"http://host/get?f=a/b=Level4.plist", "Level4.plist"},
        {"http://host/a=b/Level5.plist", "Level5.plist"},
        {"Constant.plist", "Constant.plist"},
        {"/Constant.plist", "/Constant.plist"},  // the first character is not examined
        {"http://host/dir/", ""},
        {"http://host/x=", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FileDownloader::fileNameFromUrl(c.first), c.second) << c.first;
}

TEST(FileDownloaderFiles, ReadFileAnswersTheBytesOrNull) {
    ScratchFolder folder;
    FileDownloader::release();
    // Making the downloader is what sets m_WriteDir, so the scratch folder has to exist before
    // this call.
    FileDownloader::sharedFileDownloader();
    EXPECT_EQ(FileDownloader::m_WriteDir, folder.path());
    // 77 is a marker: a failed read must leave the caller's size as it was, so a null result is
    // the only sign of failure.
    unsigned long size = 77;
    EXPECT_EQ(FileDownloader::readFile("missing.plist", size), nullptr);
    EXPECT_EQ(size, 77u);
    // An empty name and ".." do not name a file in the folder and are refused.
    EXPECT_FALSE(FileDownloader::writeFile("", "x"));
    EXPECT_FALSE(FileDownloader::writeFile("..", "x"));
    // The length is given because the text has a zero byte in the middle; without it the string
    // would end after "a". Reading back 3 bytes shows that neither direction treats the data as C
    // text.
    ASSERT_TRUE(FileDownloader::writeFile("a.plist", std::string("a\0b", 3)));
    auto data = FileDownloader::readFile("a.plist", size);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(size, 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), 3), std::string("a\0b", 3));
    // This test has no fixture to clean up after it, so it drops the shared downloader itself.
    FileDownloader::release();
}

}  // namespace
