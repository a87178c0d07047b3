// The challenge engine's records: what arrives through the push paths, the records file, the
// record operations, the difficulty and the numbers read from a record.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <set>

#include "challenges/ChallengeEngine.h"
#include "engine/FakeJavaSide.h"
#include "engine/Files.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "platform/JavaJson.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"

namespace {

// A push message as the Java side delivers it: every data member as text, and the members of
// the push itself beside them.
std::string pushed(const std::string& name, const std::string& mapid, const std::string& more = "") {
    // The arguments are pasted in unescaped: a quote within `name` must come already escaped for
    // JSON, and `more` must start with a comma because it follows the last member.
    return R"({"mtype":"CHALLENGE","title":"Tolvaro New Challenge","message":"x has challenged you","from":"4711",)"
           R"("sendername":")" +
           name + R"(","collapse_key":"ck","mapid":")" + mapid +
           R"(","targetscore":"41","challengetype":"2","senderfbid":"fb7","ball":"12","fbimgurl":"http://p/a.png",)"
           R"("timestamp":"1798675200","balldiff":"3","rundiff":"12","playerlevel":"9")" +
           more + "}";
}

// Sets what the fake Java side answers when asked for its notifications; call it before
// parseNotifications.
void pending(engine::testing::Harness& h, const std::string& json) {
    h.java()->answer(LeanPlumVariable::kActivityClass, "getAllNotifications", "()Ljava/lang/String;",
                     engine::JavaResult::ofText(json));
}

std::set<std::string> keysOf(const ChallengeRecord& r) {
    std::set<std::string> keys;
    for (const auto& [k, v] : r) keys.insert(k);
    return keys;
}

// Built once and returned by reference. The two calls supply one iterator pair, so recordKeys()
// must return the same container each time.
const std::set<std::string>& recordKeySet() {
    static const std::set<std::string> keys(ChallengeEngine::recordKeys().begin(), ChallengeEngine::recordKeys().end());
    return keys;
}

// The attributes of every GCM_INFO element of the records file, in order.
std::vector<std::vector<std::pair<std::string, std::string>>> fileRecords(const std::string& path, int* count) {
    // Reads the file with the XML library rather than through the engine, so a mistake shared by
    // the engine's save and load cannot hide. Pairs in a vector keep the attribute order, which a
    // map would lose.
    std::vector<std::vector<std::pair<std::string, std::string>>> out;
    tinyxml2::XMLDocument doc;
    // A missing or malformed file gives an empty list and leaves `count` untouched.
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) return out;
    const tinyxml2::XMLElement* root = doc.FirstChildElement("Root");
    if (!root) return out;
    // A caller that asks for the count needs a GCM_COUNT element in the file; -1 stands for an
    // element without the attribute.
    if (count) *count = root->FirstChildElement("GCM_COUNT")->IntAttribute("gcmcount", -1);
    // Walks the elements themselves and ignores the stated count, so a test can compare the two.
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("GCM_INFO"); e;
         e = e->NextSiblingElement("GCM_INFO")) {
        out.emplace_back();
        for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next())
            out.back().emplace_back(a->Name(), a->Value());
    }
    return out;
}

// The temporary stream closes at the end of the statement, so the text is in the file on return.
// Earlier content is replaced.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class Records : public ::testing::Test {
protected:
    // Declared first because members are built in declaration order: the engine instance and its
    // path must come from this harness's writable folder. It is also destroyed last.
    engine::testing::Harness h;
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    std::string path = challenges->recordsPath;
};

}  // namespace

TEST_F(Records, BothPushPathsStoreExactlyTheThirteenKeysNotYetSettled) {
    EXPECT_EQ(path, h.writable() + "test.xml");
    // A message as it arrives while the game runs (the newGcm export hands it over).
    GameSharedData::getSharedInstance();
    // The message brings a key that records do not have and an isDirty of "true"; the checks below
    // expect the first dropped and the second stored as "false".
    Ostrel::onNewGcm("[" + pushed("Ana", "23", R"(,"extra":"e","isDirty":"true")") + "]");
    ASSERT_EQ(challenges->records.size(), 1u);
    // The hub's merge: the file has content now, so the pending message is appended to it.
    pending(h, "[" + pushed("Bo", "11") + R"(,{"sendername":"Cy","mapid":"1","ball":6,"timestamp":null}])");
    // Adds two records to the one already stored. The second of them has a number for ball, null
    // for timestamp and no playerlevel, yet it is kept because its mapid is valid text.
    challenges->parseNotifications();
    ASSERT_EQ(challenges->records.size(), 3u);
    for (const ChallengeRecord& r : challenges->records) {
        // Compares the whole key set, so both a missing key and a surplus one fail.
        EXPECT_EQ(keysOf(r), recordKeySet());
        EXPECT_EQ(r.at("isDirty"), "false");
    }
    EXPECT_EQ(challenges->getValueInGCM(0, "sendername"), "Ana");
    EXPECT_EQ(challenges->getValueInGCM(0, "rundiff"), "12");
    EXPECT_EQ(challenges->getValueInGCM(1, "collapse_key"), "ck");
    // Members that are no strings read as empty texts.
    EXPECT_EQ(challenges->getValueInGCM(2, "ball"), "");
    EXPECT_EQ(challenges->getValueInGCM(2, "timestamp"), "");
    EXPECT_EQ(challenges->getValueInGCM(2, "playerlevel"), "");

    int count = 0;
    const auto file = fileRecords(path, &count);
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(count, 3);
    for (const auto& attributes : file) {
        std::vector<std::string> names;
        for (const auto& [name, value] : attributes) names.push_back(name);
        // Compared as a list: the attributes must stand in the file in the order of recordKeys().
        EXPECT_EQ(names, ChallengeEngine::recordKeys());
    }
    // isDirty is the tenth key, hence index 9; a change to the key order has to be followed here.
    EXPECT_EQ(file[0][9], (std::pair<std::string, std::string>("isDirty", "false")));
}

TEST_F(Records, AMessageThatArrivesBeforeTheFileWasReadJoinsTheStoredRecords) {
    // An earlier launch stored two challenges; the hub has not read them yet.
    writeFile(path, R"(<Root><GCM_COUNT gcmcount="2"/><GCM_INFO sendername="A" mapid="1"/>)"
                    R"(<GCM_INFO sendername="B" mapid="11"/></Root>)");
    // Nothing has loaded the file at this point, so the list in memory is still empty when the
    // first message arrives.
    GameSharedData::getSharedInstance();
    Ostrel::onNewGcm("[" + pushed("C", "21") + "]");
    Ostrel::onNewGcm("[" + pushed("D", "22") + "]");
    std::vector<std::string> senders;
    for (const auto& attributes : fileRecords(path, nullptr))
        for (const auto& [name, value] : attributes)
            if (name == "sendername") senders.push_back(value);
    // Were the new message saved without reading the file first, A and B would be overwritten. The
    // order also shows that new records go to the end.
    EXPECT_EQ(senders, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(challenges->records.size(), 4u);
}

TEST_F(Records, TheFirstMergeWritesTheFileFromThePendingMessages) {
    // The same message twice, to show that nothing filters out duplicates.
    pending(h, "[" + pushed("Ana", "1") + "," + pushed("Ana", "1") + "]");
    challenges->parseNotifications();
    // These two lines show that the merge took the path for a missing file.
    EXPECT_TRUE(h.logged("File Does not exist!! while parsing"));
    EXPECT_TRUE(h.logged("Success Very First Time"));
    // Two deliveries of one message are two records.
    ASSERT_EQ(challenges->records.size(), 2u);
    EXPECT_EQ(keysOf(challenges->records[1]), recordKeySet());
    EXPECT_EQ(fileRecords(path, nullptr).size(), 2u);

    // "[]", an empty answer and malformed or deeply nested texts leave list and file alone.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text :
         {std::string("[]"), std::string(), std::string("{"), std::string("[{\"mapid\":\"1\""), deep,
          std::string(R"({"sendername":"x","mapid":"1"})")}) {
        // Each text goes through both entrances, the pending answer and the direct append. The
        // last one is a valid object, but not inside an array.
        pending(h, text);
        challenges->parseNotifications();
        challenges->appendGCMsToTheDict(text);
        EXPECT_EQ(challenges->records.size(), 2u) << text.substr(0, 40);
        EXPECT_EQ(fileRecords(path, nullptr).size(), 2u) << text.substr(0, 40);
    }
    // The log was not cleared between the texts, so one of them producing each line is enough.
    EXPECT_TRUE(h.logged("read json file error!"));
    EXPECT_TRUE(h.logged("GetParseError "));
}

TEST_F(Records, AMessageForNoChallengeLevelIsRefusedWithALogLineAndNoToast) {
    // The accepted levels are 1, 11 to 20 and 21 to 30, so 0, 2, 10 and 31 are their nearest
    // neighbours outside. The rest are not plain whole numbers: a sign, a fraction, spaces,
    // hexadecimal, or a value past 64 bits.
    const std::vector<std::string> refused = {"0", "2",    "10",  "31",  "-1",   "",
                                              "x", "11.0", " 12", "12 ", "0x10", "99999999999999999999"};
    // The ends of the accepted ranges; 20 and 21 lie on either side of the step from medium to
    // hard.
    const std::vector<std::string> kept = {"1", "11", "20", "21", "30"};
    for (const std::string& mapid : refused) {
        // Cleared each round, so the line found below belongs to this mapid and not to an earlier
        // one.
        h.clearLog();
        challenges->appendGCMsToTheDict("[" + pushed("Ana", mapid) + "]");
        EXPECT_TRUE(challenges->records.empty()) << mapid;
        EXPECT_TRUE(h.logged("A challenge message for no challenge level was refused")) << mapid;
    }
    // A number that is no text, and an element that is no object, have no map either.
    challenges->appendGCMsToTheDict(R"([{"sendername":"Ana","mapid":12},"x",7,null,[]])");
    EXPECT_TRUE(challenges->records.empty());
    for (const std::string& mapid : kept) challenges->appendGCMsToTheDict("[" + pushed("Ana", mapid) + "]");
    ASSERT_EQ(challenges->records.size(), kept.size());
    // The records keep the order in which the messages were appended.
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(challenges->getValueInGCM(int(i), "mapid"), kept[i]);
    // Checked at the end, so it covers the accepted messages as well as the refused ones.
    EXPECT_TRUE(h.java()->callsOf("showToastMsg").empty());
}

TEST_F(Records, OversizedMessagesAreRefusedWhole) {
    std::string big = "[" + pushed("Ana", "14") + "]";
    // Pads with spaces to one byte over the limit. Spaces after the array are valid JSON, so the
    // size alone is the reason for the refusal.
    big.append(kMaxJavaJsonBytes + 1 - big.size(), ' ');
    challenges->appendGCMsToTheDict(big);
    EXPECT_TRUE(challenges->records.empty());
    // One space fewer makes the text exactly as long as the limit, which is still accepted.
    big.pop_back();
    challenges->appendGCMsToTheDict(big);
    ASSERT_EQ(challenges->records.size(), 1u);
    // Beside the message, nesting far deeper than any stack: read without recursion.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The nested array is an element that is no object: it is passed over and the message after it
    // is still stored.
    challenges->appendGCMsToTheDict("[" + deep + "," + pushed("Bo", "15") + "]");
    ASSERT_EQ(challenges->records.size(), 2u);
    EXPECT_EQ(challenges->getValueInGCM(1, "mapid"), "15");
}

// Does not use the fixture, because it needs two harnesses one after the other on the same folder.
TEST(RecordsRestart, RecordsSurviveARestartOfTheApp) {
    // mkdtemp writes the final name over the X characters, so this must be a writable array, not a
    // pointer to a literal.
    char pattern[] = "/tmp/challenge_restart_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    engine::testing::HarnessOptions install;
    // A folder passed in this way is left in place when a harness ends, which is what lets the
    // second one find the file.
    install.writable = folder;
    {
        // The inner scope ends the first harness, and with it the engine's singletons, before the
        // second one starts.
        engine::testing::Harness first(install);
        GameSharedData::getSharedInstance();
        ChallengeEngine::getInstance();
        // The sender's name passes through two formats: the literal yields \" in the JSON, which
        // reads as a plain quote, and the file then has to escape the quotes, & and < as XML.
        Ostrel::onNewGcm("[" + pushed("Ana & \\\"Bo\\\" <x>", "21") + "," + pushed("Cy", "1") + "]");
        ASSERT_EQ(ChallengeEngine::getInstance()->records.size(), 2u);
    }
    engine::testing::Harness second(install);
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    // A new engine does not read the file by itself; the records appear after the explicit load.
    EXPECT_TRUE(challenges->records.empty());
    // The argument is not used as a path: the load reads the engine's own records file even with
    // this text.
    challenges->loadXMLintoDictionary("ignored");
    ASSERT_EQ(challenges->records.size(), 2u);
    EXPECT_EQ(challenges->getValueInGCM(0, "sendername"), "Ana & \"Bo\" <x>");
    EXPECT_EQ(challenges->getValueInGCM(0, "balldiff"), "3");
    EXPECT_EQ(challenges->getValueInGCM(0, "playerlevel"), "9");
    EXPECT_EQ(challenges->getValueInGCM(1, "isDirty"), "false");
    // The overload with an error code does not throw, so a failed clean-up cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

TEST_F(Records, TheRecordsFileEdgeCases) {
    // An empty list: Root with a count of 0 and nothing else; it reads back empty.
    ASSERT_TRUE(challenges->saveAsXMLfromDictionary(path));
    EXPECT_TRUE(h.logged("Success"));
    {
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS);
        const tinyxml2::XMLElement* root = doc.RootElement();
        ASSERT_STREQ(root->Name(), "Root");
        // Asserted before the pointer is used in the next lines; a null would otherwise crash the
        // whole test program.
        ASSERT_NE(root->FirstChildElement(), nullptr);
        EXPECT_STREQ(root->FirstChildElement()->Name(), "GCM_COUNT");
        EXPECT_EQ(root->FirstChildElement()->IntAttribute("gcmcount", -1), 0);
        // NextSibling also sees text and comments, so this is stricter than looking for another
        // element.
        EXPECT_EQ(root->FirstChildElement()->NextSibling(), nullptr);
    }
    challenges->loadXMLintoDictionary(path);
    EXPECT_TRUE(challenges->records.empty());

    // No file at all.
    std::remove(path.c_str());
    h.clearLog();
    // An old record is put in first, to show that a failed load empties the list and does not keep
    // stale records.
    challenges->records.push_back({{"sendername", "old"}});
    challenges->loadXMLintoDictionary(path);
    EXPECT_TRUE(challenges->records.empty());
    EXPECT_TRUE(h.logged("Load error"));

    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> senders;
    };
    // Its attributes are deliberately not in the order of recordKeys(), and most keys are missing.
    const std::string a = R"(<GCM_INFO playerlevel="4" sendername="A" rundiff="12"/>)";
    const std::string b = R"(<GCM_INFO sendername="B"/>)";
    // The stated count is an upper limit: 9 with two elements gives both, 1 gives just the first,
    // and an absent or negative count gives none. Unknown elements between the records do not use
    // it up.
    const std::vector<Case> cases = {
        {"a count larger than the elements", R"(<Root><GCM_COUNT gcmcount="9"/>)" + a + b + "</Root>", {"A", "B"}},
        {"a smaller count", R"(<Root><GCM_COUNT gcmcount="1"/>)" + a + b + "</Root>", {"A"}},
        {"no count", "<Root>" + a + "</Root>", {}},
        {"a negative count", R"(<Root><GCM_COUNT gcmcount="-3"/>)" + a + "</Root>", {}},
        {"other elements between", R"(<Root><GCM_COUNT gcmcount="2"/><X/>)" + a + "<Y/>" + b + "</Root>", {"A", "B"}},
        {"no root", "", {}},
        {"not XML", "<Root><GCM_COUNT", {}},
    };
    for (const Case& c : cases) {
        writeFile(path, c.file);
        challenges->loadXMLintoDictionary(path);
        std::vector<std::string> senders;
        for (size_t i = 0; i < challenges->records.size(); ++i)
            senders.push_back(challenges->getValueInGCM(int(i), "sendername"));
        EXPECT_EQ(senders, c.senders) << c.what;
        // Keys missing from the file are filled in, so loaded records have the same key set as
        // pushed ones.
        for (const ChallengeRecord& r : challenges->records) EXPECT_EQ(keysOf(r), recordKeySet()) << c.what;
    }
    // A corrupt file is kept beside the one the next save writes; an empty one is a first launch.
    for (const std::string& corrupt : {std::string("<Root><GCM_COUNT"), std::string("\x01\x02")}) {
        // Removes any copy left by an earlier case, so the one found below comes from this round.
        std::remove((path + ".corrupt").c_str());
        writeFile(path, corrupt);
        challenges->loadXMLintoDictionary(path);
        // The copy is looked for after a save, which is the step that would otherwise destroy the
        // unreadable content.
        ASSERT_TRUE(challenges->saveAsXMLfromDictionary(path));
        std::string copy;
        EXPECT_TRUE(engine::Files::shared().readText(path + ".corrupt", copy));
        // The copy must hold the same bytes as the unreadable file, not a repaired form of it.
        EXPECT_EQ(copy, corrupt);
    }
    std::remove((path + ".corrupt").c_str());
    writeFile(path, "");
    challenges->loadXMLintoDictionary(path);
    EXPECT_FALSE(engine::Files::shared().exists(path + ".corrupt"));

    // Attributes are found by name, whatever their order; missing ones read as empty texts.
    writeFile(path, R"(<Root><GCM_COUNT gcmcount="1"/>)" + a + "</Root>");
    challenges->loadXMLintoDictionary(path);
    EXPECT_EQ(challenges->getValueInGCM(0, "rundiff"), "12");
    EXPECT_EQ(challenges->getValueInGCM(0, "playerlevel"), "4");
    // A flag missing from the file stays empty; the "false" that a pushed message gets is not
    // filled in on loading.
    EXPECT_EQ(challenges->getValueInGCM(0, "isDirty"), "");

    // Saving where no file can be written: false, nothing logged, the list kept.
    h.clearLog();
    // Unlike the load, the save uses the path it is given, so a folder that does not exist makes
    // it fail.
    EXPECT_FALSE(challenges->saveAsXMLfromDictionary(h.writable() + "no/such/folder/test.xml"));
    EXPECT_EQ(challenges->records.size(), 1u);
    EXPECT_FALSE(h.logged("Success"));
}

TEST_F(Records, RecordOperations) {
    // Gives A index 0, B index 1 and C index 2; the checks below rely on these positions until the
    // removal.
    for (const char* name : {"A", "B", "C"}) challenges->appendGCMsToTheDict("[" + pushed(name, "1") + "]");
    challenges->setValueInGCM("http://p/Bots/2.png", 2, "fbimgurl");
    challenges->setValueInGCM("Bots/3.png", 1, "fbimgurl");
    // A key outside the usual set is accepted and added to the record in memory.
    challenges->setValueInGCM("new", 1, "added");
    EXPECT_EQ(challenges->getValueInGCM(1, "added"), "new");
    EXPECT_FALSE(challenges->checkIfBotFromUrl(0, "fbimgurl"));
    EXPECT_TRUE(challenges->checkIfBotFromUrl(1, "fbimgurl"));
    // A friend's picture address that holds "Bots" is still a friend's.
    EXPECT_FALSE(challenges->checkIfBotFromUrl(2, "fbimgurl"));
    // Near misses: a path that climbs out of the folder, a number past the last picture, a leading
    // slash, and the folder alone.
    for (const char* other : {"Bots/../../x", "Bots/4.png", "/Bots/1.png", "Bots"}) {
        challenges->setValueInGCM(other, 0, "fbimgurl");
        EXPECT_FALSE(challenges->checkIfBotFromUrl(0, "fbimgurl")) << other;
    }
    challenges->setValueInGCM("http://p/a.png", 0, "fbimgurl");
    // The key decides which value is tested: record 1 has a bot's picture, but its sender's name
    // is not one.
    EXPECT_FALSE(challenges->checkIfBotFromUrl(1, "sendername"));
    // This overload sets isDirty to "true" whatever flag is passed: false here and true for record
    // 2 give the same result.
    challenges->setValueInGCM(false, 0);
    EXPECT_EQ(challenges->getValueInGCM(0, "isDirty"), "true");
    challenges->setValueInGCM(true, 2);
    EXPECT_EQ(challenges->getValueInGCM(2, "isDirty"), "true");
    EXPECT_EQ(challenges->getValueInGCM(1, "isDirty"), "false");
    EXPECT_EQ(challenges->getValueInGCM(1, "nothing"), "");
    // Index 3 is one past the last record; reading there gives empty text, as an unknown key does.
    EXPECT_EQ(challenges->getValueInGCM(3, "sendername"), "");

    // Removing record 0 of three: the others move down, in memory and in the file.
    challenges->removeGCM(0);
    ASSERT_EQ(challenges->records.size(), 2u);
    EXPECT_EQ(challenges->getValueInGCM(0, "sendername"), "B");
    EXPECT_EQ(challenges->getValueInGCM(1, "sendername"), "C");
    // Reading the file again shows that the removal was saved and not just made in memory.
    challenges->loadXMLintoDictionary("");
    ASSERT_EQ(challenges->records.size(), 2u);
    EXPECT_EQ(challenges->getValueInGCM(0, "sendername"), "B");
    // C moved from index 2 to 1 and kept the flag set before the removal.
    EXPECT_EQ(challenges->getValueInGCM(1, "isDirty"), "true");
    // With two records left, 2 is one past the end; this index and -1 are ignored.
    challenges->removeGCM(2);
    challenges->removeGCM(-1);
    EXPECT_EQ(challenges->records.size(), 2u);
}

TEST_F(Records, PrintDictionaryLogsOnlyHowManyRecordsThereAre) {
    challenges->appendGCMsToTheDict("[" + pushed("Secret Name", "1") + "," + pushed("Other", "11") + "]");
    // Cleared after the append, so the exact line count below covers printDictionary alone. An
    // exact match also keeps the senders' names out of the log.
    h.clearLog();
    challenges->printDictionary();
    ASSERT_EQ(h.logLines().size(), 1u);
    EXPECT_EQ(h.logLines()[0], "Challenge records: 2");
}

TEST_F(Records, DifficultyAndItsLevelList) {
    EXPECT_EQ(challenges->difficulty, 0);
    EXPECT_EQ(challenges->levelFile, "LevelData/Challenge/PVPEasy.plist");
    EXPECT_EQ(challenges->mode, FRIEND_SELECTION);
    struct Case {
        int level;
        int difficulty;
        const char* file;
    };
    // Ordered so that each level changes the difficulty left by the one before, 0 to 1, 2, 0, 1
    // and 2; a call that did nothing would show.
    for (const Case& c :
         {Case{11, 1, "LevelData/Challenge/PVPMedium.plist"}, Case{30, 2, "LevelData/Challenge/PVPHard.plist"},
          Case{1, 0, "LevelData/Challenge/PVPEasy.plist"}, Case{20, 1, "LevelData/Challenge/PVPMedium.plist"},
          Case{21, 2, "LevelData/Challenge/PVPHard.plist"}}) {
        challenges->setDifficultyBasedOnLevel(c.level);
        EXPECT_EQ(challenges->difficulty, c.difficulty) << c.level;
        EXPECT_EQ(challenges->levelFile, c.file) << c.level;
        EXPECT_EQ(challenges->getDifficultyBasedOnLevel(c.level), c.difficulty) << c.level;
    }
    // Anything else changes nothing.
    challenges->setDifficulty(7);
    challenges->setDifficulty(-1);
    // Still the 2 that level 21 set last.
    EXPECT_EQ(challenges->difficulty, 2);
    for (int level : {0, 2, 10, 31, -5}) {
        h.clearLog();
        challenges->setDifficultyBasedOnLevel(level);
        EXPECT_TRUE(h.logged("Wrong level value challenged " + std::to_string(level)));
        const int d = challenges->getDifficultyBasedOnLevel(level);
        // The test fixes only that the answer lies outside 0 to 2, so callers should check the
        // range and not compare with one particular value.
        EXPECT_TRUE(d < 0 || d > 2) << level;
        EXPECT_TRUE(h.logged("Does not belong to any difficulty"));
    }
    // The refused levels must leave both the difficulty and its file at the last accepted choice.
    EXPECT_EQ(challenges->difficulty, 2);
    EXPECT_EQ(challenges->levelFile, "LevelData/Challenge/PVPHard.plist");
}

TEST_F(Records, NumbersAreReadWithinTheRangeOfTheirKey) {
    challenges->appendGCMsToTheDict("[" + pushed("A", "12") + "]");
    struct Case {
        const char* key;
        std::string text;
        // An empty optional means unusable text, which keeps it apart from a real 0 such as a
        // targetscore of "0".
        std::optional<int64_t> value;
    };
    // Most keys appear with their last accepted value and the first one beyond it: 99999 and
    // 100000 for targetscore, 25 and 26 for playerlevel. 9223372036854775808 is one more than a
    // signed 64-bit number can hold. A sign, a fraction or a trailing letter refuses the whole
    // text, and sendername gives no number even for "12".
    const std::vector<Case> cases = {
        {"timestamp", "1798675200", 1798675200},
        {"timestamp", "4102444800", int64_t(4102444800)},  // 2100: past 32 bits
        {"timestamp", "253402300799", int64_t(253402300799)},
        {"timestamp", "253402300800", std::nullopt},
        {"timestamp", "9223372036854775808", std::nullopt},
        {"timestamp", "-1", std::nullopt},
        {"timestamp", "", std::nullopt},
        {"timestamp", "17986x", std::nullopt},
        {"timestamp", "1.5", std::nullopt},
        {"timestamp", "+5", std::nullopt},
        {"targetscore", "0", 0},
        {"targetscore", "99999", 99999},
        {"targetscore", "100000", std::nullopt},
        {"ball", "9999", 9999},
        {"ball", "10000", std::nullopt},
        {"rundiff", "7", 7},
        {"balldiff", "-2", std::nullopt},
        {"playerlevel", "25", 25},
        {"playerlevel", "26", std::nullopt},
        {"playerlevel", "0", std::nullopt},
        {"mapid", "30", 30},
        {"mapid", "31", std::nullopt},
        {"challengetype", "2", 2},
        {"challengetype", "3", std::nullopt},
        {"sendername", "12", std::nullopt},
    };
    for (const Case& c : cases) {
        // The cases reuse record 0 and overwrite one key each time. Storing accepts text that is
        // out of range; the limits apply when the number is read.
        challenges->setValueInGCM(c.text, 0, c.key);
        EXPECT_EQ(challenges->getNumberInGCM(0, c.key), c.value) << c.key << " " << c.text;
    }
    // There is just one record, so index 1 has no number, and the read does not fall back to 0.
    EXPECT_EQ(challenges->getNumberInGCM(1, "mapid"), std::nullopt);
}
