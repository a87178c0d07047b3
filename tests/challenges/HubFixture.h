#pragma once
// The challenge hub's tests: a strict harness whose Java side answers as the shell's hub tests
// do, the player's career, challenge records written to the records file and read back as the
// hub reads them, the challenges this install sent, and the hub built in a running scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/HubFixture.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengeScreen.h"
#include "challenges/FriendElementsChallenge.h"
#include "challenges/PlayerProfile.h"
#include "engine/Clock.h"
#include "engine/Layer.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "platform/Ostrel.h"
#include "platform/PushNames.h"

namespace challengehub {

struct Rec {
    int type = NEW;              // "challengetype"
    std::string name;            // "sendername"
    std::string fbid;            // "senderfbid"
    std::string picture;         // "fbimgurl"
    long long ageSeconds = 600;  // "timestamp" = now - age
    int mapid = 1;
    int runDiff = 5;
    int ballDiff = 2;
    bool sent = false;  // this install sent the challenge it answers
};

class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ostrel::qorid = "q1";
        ChallengeHomeScreen::ChallengeMenuState = true;
        profile->initUserProfile();
        profile->playerName = "Sam";
    }
    void TearDown() override {
        Ostrel::qorid.clear();
        Ostrel::inAppFbFriends.clear();
        ChallengeEngine::isChallengeMode = false;
        ChallengeHomeScreen::ChallengeMenuState = true;
    }

    long long now() const { return (long long)engine::Clock::shared().wallTime(); }

    // The records as the records file holds them after they arrived, read back from it.
    void writeRecords(const std::vector<Rec>& recs) {
        challenges->records.clear();
        for (const Rec& r : recs) {
            ChallengeRecord record;
            for (const std::string& key : ChallengeEngine::recordKeys()) record[key] = "";
            const long long stamp = now() - r.ageSeconds;
            record[push::ChallengeType] = std::to_string(r.type);
            record[push::SenderName] = r.name;
            record[push::SenderFbId] = r.fbid;
            record[push::FbImageUrl] = r.picture;
            record[push::Timestamp] = std::to_string(stamp);
            record[push::MapId] = std::to_string(r.mapid);
            record[push::RunDiff] = std::to_string(r.runDiff);
            record[push::BallDiff] = std::to_string(r.ballDiff);
            record[push::Ball] = "12";
            record[push::TargetScore] = "40";
            record[push::IsDirty] = "false";
            challenges->records.push_back(record);
            if (r.sent) {
                SentChallenge s;
                s.recipient = PlayerProfile::checkIfBot(r.picture) ? r.name : "FB|" + r.fbid;
                s.timestamp = stamp;
                s.mapid = r.mapid;
                s.target = 40;
                s.balls = 12;
                s.bot = PlayerProfile::checkIfBot(r.picture);
                challenges->sentChallenges.add(s, now());
            }
        }
        challenges->sentChallenges.save();
        ASSERT_TRUE(challenges->saveAsXMLfromDictionary(challenges->recordsPath));
        challenges->loadXMLintoDictionary(challenges->recordsPath);
        ASSERT_EQ(challenges->records.size(), recs.size());
    }

    // The hub, built as the home hub builds it, alone in the running scene.
    ChallengeHomeScreen* openHub() {
        ChallengeHomeScreen* hub = ChallengeHomeScreen::getChallengeHomeScreen();
        EXPECT_NE(hub, nullptr);
        if (!hub) return nullptr;
        engine::Scene* scene = engine::Scene::make();
        scene->add(hub);
        h.runScene(scene);
        h.step();
        return hub;
    }

    // A tap at the middle of a node's box on the screen.
    void tapOn(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        const engine::Rect box = n->worldBoundingBox();
        h.tap({box.midX(), box.midY()});
    }
    static engine::Node* itemOf(engine::Menu* m) { return m ? m->firstItem() : nullptr; }

    // The counters sent with `kind` first, each as its ten texts.
    std::vector<std::vector<std::string>> counters(const std::string& kind) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : java.counters())
            if (!row.empty() && row[0] == kind) out.push_back(row);
        return out;
    }

    engine::testing::Harness h;
    hubtest::HubJava java{h.java()};
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    PlayerProfile* profile = PlayerProfile::getInstance();
};

}  // namespace challengehub
