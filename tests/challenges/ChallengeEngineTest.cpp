// The challenge records file: whatever keys the push messages bring, the file stays readable XML
// with every record and every usable key in it.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "challenges/ChallengeEngine.h"
#include "engine/testing/Harness.h"
#include "platform/JavaJson.h"

TEST(ChallengeRecords, KeysThatAreNoXmlNamesAreLeftOutAndTheFileStaysReadable) {
    engine::testing::Harness h;
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    challenges->records.clear();
    challenges->appendGCMsToTheDict(
        R"([{"sendername":"Ana <&> \"A\"","mapid":"23","fb img":"x","":"e","1st":"n","x/y":"s",)"
        R"("collapse_key":"k","a-b.c":"d","n\u00e4me":"u"},{"ball":6}])");
    ASSERT_EQ(challenges->records.size(), 2u);
    const std::string path = h.writable() + "records.xml";
    challenges->saveAsXMLfromDictionary(path);

    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << doc.ErrorStr();
    const tinyxml2::XMLElement* root = doc.FirstChildElement("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FirstChildElement("GCM_COUNT")->IntAttribute("gcmcount"), 2);
    const tinyxml2::XMLElement* first = root->FirstChildElement("GCM_INFO");
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->Attribute("sendername"), "Ana <&> \"A\"");
    EXPECT_STREQ(first->Attribute("mapid"), "23");
    EXPECT_STREQ(first->Attribute("collapse_key"), "k");
    EXPECT_STREQ(first->Attribute("a-b.c"), "d");
    EXPECT_STREQ(first->Attribute("n\xC3\xA4me"), "u");
    int attributes = 0;
    for (const tinyxml2::XMLAttribute* a = first->FirstAttribute(); a; a = a->Next()) ++attributes;
    EXPECT_EQ(attributes, 5);  // "fb img", "", "1st" and "x/y" are left out
    const tinyxml2::XMLElement* second = first->NextSiblingElement("GCM_INFO");
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->Attribute("ball"), "6");
    EXPECT_TRUE(h.logged("Success"));
    challenges->records.clear();
}

TEST(ChallengeRecords, DeepOrOversizedPushMessagesAddNoRecordAndNeverCrash) {
    engine::testing::Harness h;
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    challenges->records.clear();
    // 200,000 nested arrays beside one message: read without recursion; only the message counts.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    challenges->appendGCMsToTheDict("[" + deep + ",{\"mapid\":\"4\"}]");
    ASSERT_EQ(challenges->records.size(), 1u);
    EXPECT_EQ(challenges->records[0].at("mapid"), "4");

    // Messages padded past the size cap are refused whole.
    std::string big = "[{\"mapid\":\"5\"}]";
    big.append(kMaxJavaJsonBytes + 1 - big.size(), ' ');
    challenges->appendGCMsToTheDict(big);
    EXPECT_EQ(challenges->records.size(), 1u);
    EXPECT_TRUE(h.logged("Challenge messages could not be parsed"));
    big.pop_back();
    challenges->appendGCMsToTheDict(big);
    ASSERT_EQ(challenges->records.size(), 2u);
    EXPECT_EQ(challenges->records[1].at("mapid"), "5");
    challenges->records.clear();
}
