#pragma once
// A challenge game played through the real flow: the player's profile and opponents, the
// challenges' openers, challenge records as they arrive, a challenge level started through the
// one road into a level, and its innings ended the way the board ends it.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengeOpeners.h"
#include "challenges/PlayerProfile.h"
#include "engine/FakeJavaSide.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/SequencePlayer.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelState.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "platform/Ostrel.h"
#include "platform/PushNames.h"

namespace challengegame {

constexpr int64_t kNow = 1798675200;  // the harness's wall clock at frame 0
constexpr const char* kClick = "Sound/ui_sounds/ui_generic_click_1.wav";
constexpr const char* kActivity = "com/qor/games/tolvaro/Tolvaro";

inline std::string text(engine::Label* label) { return label ? label->text() : std::string("(no label)"); }

inline std::string running(engine::SequencePlayer* p) { return p ? p->running() : std::string("(none)"); }

// The running scene's child of class T.
template <class T>
T* onStage() {
    engine::Scene* s = engine::Stage::shared().running();
    if (!s) return nullptr;
    for (engine::Node* c : s->children())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

inline std::string arg(const engine::FakeJavaSide::Call& c, size_t i) {
    if (const auto* s = std::get_if<std::string>(&c.args.at(i))) return *s;
    if (const auto* b = std::get_if<bool>(&c.args.at(i))) return *b ? "true" : "false";
    return "?";
}

struct Received {
    std::string sender;   // "senderfbid"
    std::string name;     // "sendername"
    std::string picture;  // "fbimgurl"
    std::string target;
    std::string balls;
    std::string mapid;
    std::string timestamp = "1798600000";
};

class ChallengeGame : public ::testing::Test {
protected:
    void SetUp() override {
        Ostrel::qorid = "q1";
        Ostrel::fbid = "fb-me";
        registerChallengeOpeners();
        profile->playerName = "Sam";
        profile->playerImageUrl = "http://p/me.png";
        profile->initUserProfile();
        addOpponent("FB|a", "Ana", "http://p/a.png");
        addOpponent("fb9", "Nia", "http://p/nia.png");
        addOpponent("Bots 2", "Bots 2", "Bots/2.png");
        ChallengeEngine::isChallengeMode = true;
        ChallengeHomeScreen::ChallengeMenuState = true;
    }
    void TearDown() override {
        Ostrel::qorid.clear();
        Ostrel::fbid.clear();
        ChallengeEngine::isChallengeMode = false;
        challenges->mode = FRIEND_SELECTION;
    }

    void addOpponent(const std::string& id, const std::string& name, const std::string& picture) {
        PlayerInfo& o = profile->opponents[id];
        o.name = name;
        o.fburl = picture;
        o.bot = PlayerProfile::checkIfBot(picture);
        o.oppid = id;
    }

    // A received new challenge, kept in the records file as arrival keeps it; answers its index.
    int receive(const Received& r) {
        ChallengeRecord record;
        for (const std::string& key : ChallengeEngine::recordKeys()) record[key] = "";
        record[push::SenderFbId] = r.sender;
        record[push::SenderName] = r.name;
        record[push::FbImageUrl] = r.picture;
        record[push::TargetScore] = r.target;
        record[push::Ball] = r.balls;
        record[push::MapId] = r.mapid;
        record[push::Timestamp] = r.timestamp;
        record[push::ChallengeType] = std::to_string(NEW);
        record[push::IsDirty] = "false";
        challenges->records.push_back(record);
        challenges->saveAsXMLfromDictionary(challenges->recordsPath);
        return int(challenges->records.size()) - 1;
    }

    // Challenge level `level` started as the difficulty selector and the pop-ups start one, on
    // the stage with its intro over; answers its board.
    PuzzleLayer* start(int level, std::optional<int> target = std::nullopt, bool keepCurrentLevel = false) {
        challenges->levelIndex = level;
        challenges->setDifficultyBasedOnLevel(level);
        EXPECT_TRUE(GamePlay::startLevel(6, GamePlay::Road::challengeGame(target, keepCurrentLevel)));
        h.advance(3);
        return PuzzleLayer::current();
    }

    // The innings is over with these runs after these balls: the board's flow of the mode.
    void end(int runs, int ballsBowled, bool won) {
        PuzzleLayer* board = PuzzleLayer::current();
        ASSERT_NE(board, nullptr);
        ScoreManager* score = ScoreManager::getInstance();
        score->runs = runs;
        score->ballsBowled = ballsBowled;
        score->isWon = won;
        board->levelState->isGameOver = true;
        switch (challenges->mode) {
            case FRIEND_SELECTION: board->startGameOverWithFriendSelectionFlow(); break;
            case ACCEPT_CHALLENGE: board->startGameOverWithAcceptChallengeFlow(); break;
            case REPLY: board->startGameOverInReplyMode(); break;
            default: FAIL() << "no flow for mode " << challenges->mode;
        }
    }

    // The HUD's child of class P, at the pop-ups' z-order.
    template <class P>
    P* popUp() const {
        InGameUI* hud = InGameUI::current();
        if (!hud) return nullptr;
        for (engine::Node* c : hud->children())
            if (auto* p = dynamic_cast<P*>(c)) return p;
        return nullptr;
    }

    std::vector<engine::FakeJavaSide::Call> calls(const char* name) const { return h.java()->callsOf(name); }

    // The single message sent through sendGcmWithFbIds, parsed; its recipients in `to`.
    rapidjson::Document sentMessage(std::string* to = nullptr) const {
        rapidjson::Document message;
        const auto gcm = calls("sendGcmWithFbIds");
        EXPECT_EQ(gcm.size(), 1u);
        if (gcm.size() != 1) return message;
        if (to) *to = arg(gcm[0], 0);
        message.Parse(arg(gcm[0], 1).c_str());
        EXPECT_FALSE(message.HasParseError());
        return message;
    }

    size_t effects(const std::string& file) const {
        size_t n = 0;
        for (const auto& e : h.sound()->events())
            if (e.what == "playEffect" && e.file == file) ++n;
        return n;
    }

    bool onTheHub() const { return onStage<ChallengeHomeScreen>() != nullptr; }

    engine::testing::Harness h;
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    PlayerProfile* profile = PlayerProfile::getInstance();
};

}  // namespace challengegame
