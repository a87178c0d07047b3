// The app started on a player's data folder in which one stored file was damaged: cut short,
// random bytes, of the wrong shape, far too big, or a folder in its place. In every case the app
// reaches its hub, the log names what was refused, a copy of a damaged settings, inventory or
// challenge file is kept beside it, and nothing in the other files is lost. Also the stored level numbers
// that are no level of the game.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "HubFixture.h"
#include "SplashFixture.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/PlayerProfile.h"
#include "challenges/SentChallenges.h"
#include "engine/Settings.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/LevelMapFlags.h"
#include "ingame/PreGameScreen.h"
#include "platform/GameAchivements.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "shell/HomeScreen.h"
#include "shell/MainMenu.h"
#include "shell/MapWithCells.h"

using namespace splash_test;
using hubtest::runningLayer;

namespace {

// Writes the files an earlier launch would have left into the data folder, spoils one of them,
// starts the app on the result and steps through the splash to the hub. Builder functions make the
// good contents and damaged() derives a bad version from them; they give the same bytes on every
// call, so a test can build the expected contents again and compare. startOn() ties these
// together, and the checks after it read the app's shared objects and the files on disk. The
// inventory arrays outlive a launch, so startOn() clears them before the next one.
constexpr const char* kSettings = "settings.xml";
constexpr const char* kInventory = "inventory.dat";
constexpr const char* kLevelStart = "LevelStart.plist";
constexpr const char* kAchievements = GameAchivements::kFileName;
constexpr const char* kRecords = "test.xml";
constexpr const char* kOpponents = "PlayerInfo.xml";
constexpr const char* kSent = SentChallenges::kFileName;

// The challenges of the earlier launch: one waiting from Ana, one friend known, one sent.
const std::string kRecordsText =
    "<?xml version=\"1.0\"?>\n<Root><GCM_COUNT gcmcount=\"1\"/><GCM_INFO sendername=\"Ana\" "
    "senderfbid=\"fb7\" mapid=\"11\" targetscore=\"40\" ball=\"12\" playerlevel=\"4\"/></Root>\n";
// The values 3 for matwon and 700 for XP are the ones the damage test looks up again under fb42.
const std::string kOpponentsText =
    "<?xml version=\"1.0\"?>\n<Root><OPP_COUNT oppcount=\"1\"/><OPP_INFO oppid=\"fb42\" matwon=\"3\" "
    "matlost=\"1\" totmat=\"4\" level=\"5\" XP=\"700\" fburl=\"\" name=\"Ravi\" bot=\"0\"/></Root>\n";
const std::string kSentText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>sent</key><array><dict>"
    "<key>id</key><string>fb42</string><key>timestamp</key><string>1798670000</string><key>mapid</key>"
    "<string>12</string><key>target</key><string>50</string><key>balls</key><string>18</string><key>bot</key>"
    "<string>0</string></dict></array></dict></plist>\n";

// The progress goes in as text under both level keys, so a test can store something that is no
// number, such as "abc". The first-launch flags are "0", which makes the start count as a later
// one with no card grant. A launch adds one to sessID, so the default 3 reads back as 4.
std::string settingsText(const std::string& progress, const std::string& pad = {}, const std::string& session = "3") {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    auto entry = [&s](const char* k, const std::string& v) {
        s += "<key>" + std::string(k) + "</key><string>" + v + "</string>";
    };
    entry("isFirstPlayInventory", "0");
    entry("IsLevelLoadedFirstTime", "0");
    entry("fileDownloaded", "1");
    entry("sessID", session);
    entry("CurrentProgress", progress);
    entry("PreGameScreenToOpen", progress);
    if (!pad.empty()) entry("pad", pad);
    return s + "</dict></plist>\n";
}

// The cards of the earlier launch: item i holds 10 + i cards, every card available.
std::string inventoryBytes() {
    // The layout is one version byte, then a count for every slot, then a state for every slot.
    std::string b(1, char(Inventory::version));
    auto u32 = [&b](uint32_t v) {
        // Lowest byte first, whatever the host's byte order: 11 becomes 0b 00 00 00.
        for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xff);
    };
    // Slot 0 is no card and stays 0 in both tables; item 1 holds 11 and item 12 holds 22.
    for (int i = 0; i < Inventory::kSlots; ++i) u32(i == 0 ? 0 : 10 + i);
    for (int i = 0; i < Inventory::kSlots; ++i) u32(i == 0 ? 0u : uint32_t(Inventory::STATE_AVAILABLE));
    return b;
}

// The achievements of the earlier launch: ids 3 and 7 unlocked.
std::string achievementBytes() {
    std::string b(GameAchivements::kFileSize, '\0');
    b[1] = 3;
    b[3] = 7;
    // Has to agree with the two ids set above; the damage test expects numAchievementsUnlocked to
    // be 2.
    b[b.size() - 2] = 2;
    return b;
}

// Bytes from a fixed seed, the first with its top bit set (no version this build reads).
std::string noise(size_t n) {
    std::string out(n, '\0');
    // The state restarts from this seed on each call, so the same length gives the same bytes, and
    // damaged() can be called again later to check the kept copy. The seed must not be 0, because
    // the shifts and xors below would then yield zeros forever.
    uint32_t x = 2463534242u;
    for (char& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x & 0xff);
    }
    out[0] = char(out[0] | 0x80);
    return out;
}

// One mebibyte of padding, harmless as element text or inside an XML comment, so a padded file
// stays well formed and only its size is wrong.
const std::string kOversizedPad(size_t(1) << 20, 'x');

// Folder is the one kind with no contents: startOn() makes a directory for it instead of writing
// bytes.
enum class Damage { Truncated, Random, WrongShape, Oversized, Folder };

// File `name` of the earlier launch, damaged as asked.
std::string damaged(const std::string& name, Damage d) {
    // Any name not listed here gets the level start file.
    const std::string good = name == kSettings       ? settingsText("7")
                             : name == kInventory    ? inventoryBytes()
                             : name == kAchievements ? achievementBytes()
                             : name == kRecords      ? kRecordsText
                             : name == kOpponents    ? kOpponentsText
                             : name == kSent         ? kSentText
                                                     : startFile(2, {12, 15, 15, 0});
    const bool markup = name == kRecords || name == kOpponents || name == kSent;
    switch (d) {
        case Damage::Truncated: return good.substr(0, good.size() / 2);
        // As long as the good file, so the length alone does not give the damage away.
        case Damage::Random: return noise(good.size());
        case Damage::WrongShape:
            // A well-formed plist whose root holds an array where the settings have a dict.
            if (name == kSettings) return "<plist version=\"1.0\"><array><string>7</string></array></plist>";
            // Readable settings text in a file that should hold something else, so being well
            // formed is not enough to pass.
            if (name == kInventory || name == kAchievements || markup) return settingsText("7");
            return "<plist version=\"1.0\"><dict><key>LevelData</key><string>x</string></dict></plist>";
        case Damage::Oversized:
            if (name == kSettings) return settingsText("7", kOversizedPad);
            // The good bytes come first and 2 MiB of zeros follow, so a reader that looks only at
            // the start would find nothing wrong.
            if (name == kInventory || name == kAchievements) return good + std::string(2 << 20, '\0');
            if (markup) return good + "<!--" + kOversizedPad + "-->\n";
            // Drops 16 characters, the length of the closing dict and plist tags with a newline,
            // and puts the tags back after the padding, which therefore sits inside the dict. This
            // relies on startFile ending its text that way.
            return good.substr(0, good.size() - 16) + "<!--" + kOversizedPad + "--></dict></plist>";
        case Damage::Folder: return {};
    }
    return {};
}

// Starts the app on a prepared folder, as often as a test needs. Tests call startOn() or
// startUndamaged() and then inspect the hub, the log and the files.
class DataFolder : public SplashLaunch {
protected:
    void SetUp() override {
        SplashLaunch::SetUp();
        stub.setStatus(kStart, 404);  // the downloaded copy on disk is the one read
        HomeScreen::maxLifes = 5;
        LevelMapFlags::showPreGameScreen = true;
    }
    void write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the app is launched.
        std::ofstream(folder + name, std::ios::binary) << bytes;
    }
    // A fresh launch on a folder that holds what an earlier launch left, `name` as given.
    void startOn(const std::string& name, Damage d, const std::string& progress = "7") {
        // The previous launch goes first, so the folder is emptied and refilled while no harness
        // is running.
        harness.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder);
        write(kSettings, settingsText(progress));
        write(kInventory, inventoryBytes());
        write(kLevelStart, startFile(2, {12, 15, 15, 0}));
        write(kAchievements, achievementBytes());
        write(kRecords, kRecordsText);
        write(kOpponents, kOpponentsText);
        write(kSent, kSentText);
        // Written after the standard files, so an extra with the same name replaces one of them,
        // as the session count test does with the settings.
        for (const auto& [extra, bytes] : extras) write(extra, bytes);
        // An empty name means no damage, and `d` is then ignored.
        if (!name.empty()) {
            // The good file has to go first, since no directory can be created where a plain file
            // stands.
            std::filesystem::remove(folder + name);
            if (d == Damage::Folder) {
                // The inner folder keeps the outer one from being empty, so a plain remove cannot
                // clear it out of the way.
                std::filesystem::create_directories(folder + name + "/inside");
            } else {
                write(name, damaged(name, d));
            }
        }
        // These arrays are static and would still hold the cards of the previous round, which
        // could make a failed read look like a good one.
        std::memset(Inventory::ItemCounts, 0, sizeof Inventory::ItemCounts);
        std::memset(Inventory::CardStates, 0, sizeof Inventory::CardStates);
        launchHarness();
        // A failed ASSERT leaves only startOn(), so callers that go on to use the app test
        // HasFatalFailure() themselves.
        ASSERT_NE(launch(), nullptr);
        settle();
        stepToFrame(520);
    }
    void startUndamaged(const std::string& progress = "7") { startOn("", Damage::Truncated, progress); }
    // The file name and one of the words must stand on the same log line; a refusal of some other
    // file does not count.
    bool refusalLogged(const std::string& name) {
        for (const std::string& line : h().logLines()) {
            if (line.find(name) == std::string::npos) continue;
            for (const char* word : {"refused", "corrupt", "not usable", "empty", "short", "not read"})
                if (line.find(word) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::pair<std::string, std::string>> extras;  // more files of the earlier launch
    // A file that is missing or cannot be opened reads as an empty string, so a missing copy fails
    // a comparison with non-empty contents.
    std::string readBack(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(DataFolder, EachDamagedStoredFileIsRefusedAndNothingElseIsLost) {
    const Damage damages[] = {Damage::Truncated, Damage::Random, Damage::WrongShape, Damage::Oversized, Damage::Folder};
    // Runs parallel to `damages` by index; a new kind needs an entry at the same place in both.
    const char* names[] = {"truncated", "random", "wrong shape", "oversized", "a folder"};
    // Seven files with five kinds of damage make 35 launches. Each name is turned into a
    // std::string, so the comparisons below go by content and not by pointer.
    for (const std::string file : {kSettings, kInventory, kLevelStart, kAchievements, kRecords, kOpponents, kSent}) {
        for (size_t k = 0; k < std::size(damages); ++k) {
            const Damage d = damages[k];
            SCOPED_TRACE(file + " " + names[k]);
            startOn(file, d);
            if (HasFatalFailure()) return;
            ASSERT_NE(runningLayer<HomeScreen>(), nullptr) << "the app starts";
            EXPECT_TRUE(refusalLogged(file)) << "the log says what was refused";
            engine::Settings& settings = engine::Settings::shared();
            if (file != kSettings) {
                // Stored as 3 and raised by one in this launch; settings that were not read would
                // not give 4.
                EXPECT_EQ(settings.intOf("sessID"), 4) << "the settings were read";
                EXPECT_EQ(settings.intOf("CurrentProgress"), 7);
            }
            if (file != kInventory) {
                for (int item = 1; item <= 12; ++item)
                    EXPECT_EQ(Inventory::getItemCount(Inventory::Items(item)), 10 + item) << "item " << item;
                // Compares the whole file, so a rewrite that changed a count or a state would show
                // even if the counts in memory looked right.
                EXPECT_EQ(readBack(folder + kInventory), inventoryBytes()) << "the cards were not granted again";
            }
            if (file != kAchievements) {
                EXPECT_EQ(GameAchivements::numAchievementsUnlocked, 2) << "the unlocked achievements were read";
            }
            ChallengeEngine* challenges = ChallengeEngine::getInstance();
            if (file != kRecords) {
                EXPECT_EQ(challenges->records.size(), 1u) << "the waiting challenge was read";
                EXPECT_EQ(challenges->getValueInGCM(0, "sendername"), "Ana");
            }
            if (file != kOpponents) {
                const PlayerInfo* ravi = PlayerProfile::getInstance()->getOpponentInfo("fb42");
                // Stops before the pointer is used below if the friend was not found.
                ASSERT_NE(ravi, nullptr) << "the known friend was read";
                EXPECT_EQ(ravi->matwon, 3);
                EXPECT_EQ(ravi->XP, 700);
            }
            if (file != kSent) {
                EXPECT_EQ(challenges->sentChallenges.entries().size(), 1u) << "the sent challenge was read";
            }
            if (file == kLevelStart) {
                // The two maps differ in size, so the total tells which one was loaded: 50 for the
                // bundled map, 42 (12 + 15 + 15) for the downloaded one.
                EXPECT_EQ(LevelFileStarter::getInstance()->m_TotalLevels, 50) << "the bundled level map";
            } else if (file == kInventory) {
                EXPECT_EQ(LevelFileStarter::getInstance()->m_TotalLevels, 42) << "the downloaded level map";
            }
            // A copy of a damaged file that the app replaces stays beside it, for the player's sake.
            if (file != kLevelStart && file != kAchievements && d != Damage::Folder) {
                // damaged() builds the same bytes a second time for the comparison. EXPECT_TRUE on
                // the result keeps a failure from printing both contents, which can be binary or
                // megabytes long.
                EXPECT_TRUE(readBack(folder + file + ".corrupt") == damaged(file, d)) << "no copy of the damaged file";
            }
        }
    }
}

TEST_F(DataFolder, AStoredCountAtTheTopOfItsRangeStaysThere) {
    // The largest value of a signed 32-bit int: the step that turns 3 into 4 elsewhere would
    // overflow here, so the count has to stay put.
    extras = {{kSettings, settingsText("7", {}, "2147483647")}};
    startUndamaged();
    ASSERT_NE(runningLayer<HomeScreen>(), nullptr);
    EXPECT_EQ(engine::Settings::shared().intOf("sessID"), 2147483647);
}

TEST_F(DataFolder, TheTemporaryFilesOfAnInterruptedWriteAreRemovedAtTheStart) {
    // Both are cut-off leftovers beside intact settings and inventory files, which startOn()
    // writes as usual.
    extras = {{"settings.xml.tmp", "<plist version=\"1.0\"><di"}, {"inventory.dat.tmp", "\x01\x02"}};
    startUndamaged();
    ASSERT_NE(runningLayer<HomeScreen>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder + "settings.xml.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder + "inventory.dat.tmp"));
    EXPECT_TRUE(h().logged("inventory.dat.tmp"));
}

TEST_F(DataFolder, StoredLevelNumbersAreReadAsTheNearestLevelOfTheGame) {
    // The downloaded level map has 42 levels, in areas of 12, 15 and 15.
    struct Case {
        const char* stored;
        int level, area;
    };
    // Text that is no number and numbers below 1 give level 1; numbers past the end give 42, also
    // when they do not fit in 32 bits. Level 20 is valid and kept: the first area ends at 12, so
    // it is the eighth level of area 2.
    const Case cases[] = {{"abc", 1, 1}, {"-7", 1, 1}, {"99999999999", 42, 3}, {"43", 42, 3}, {"20", 20, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        startUndamaged(c.stored);
        if (HasFatalFailure()) return;
        ASSERT_NE(runningLayer<HomeScreen>(), nullptr) << "the hub is built";
        ASSERT_TRUE(h().press("careerClicked"));
        h().advance(2.3);
        MainMenu* map = runningLayer<MainMenu>();
        ASSERT_NE(map, nullptr);
        // The page total is 4 because the level map lists a fourth area, though with 0 levels;
        // level 20 shows "2/4".
        EXPECT_EQ(map->mapWithCells->pageNumberText->text(), std::to_string(c.area) + "/4");
        auto* popUp = dynamic_cast<PreGameScreen*>(map->childByTag(MainMenu::kPreGameTag));
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->levelToPlay, c.level) << "the level start pop-up opens a level that loads";
        // The log line is expected exactly when the stored text differs from the level used, so
        // "20" must not produce it. As that case runs last, it also depends on the log starting
        // anew with each launch.
        EXPECT_EQ(std::to_string(c.level) != c.stored, h().logged("is not a level of the game"));
    }
}

}  // namespace
