// The challenge records file: whatever keys the push messages bring, the file stays readable XML
// with every record and every usable key in it.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "challenges/ChallengeEngine.h"
#include "engine/testing/Harness.h"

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
