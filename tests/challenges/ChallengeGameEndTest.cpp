// The end of a challenge game, played from a challenge start through the board's game-over
// flows: what is sent through the Java side, how the careers and the records file are settled,
// and the sent, won and lost pop-ups that come in a second later and whose buttons act once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ChallengeGameFixture.h"
#include "challenges/ChallengeLoading.h"
#include "challenges/ChallengeLostPopUp.h"
#include "challenges/ChallengeSentPopUp.h"
#include "challenges/ChallengeWonPopUp.h"

using challengegame::ChallengeGame;
using challengegame::kActivity;
using challengegame::kClick;
using challengegame::Received;
using challengegame::running;
using challengegame::text;

namespace {

const Received kFriendChallenge{"fb9", "Nia", "http://p/nia.png", "60", "18", "14"};
const Received kBotChallenge{"Bots 2", "Bots 2", "Bots/2.png", "60", "18", "14"};

}  // namespace

// 42 runs on a level of 20 balls: the friend and the bot get the target 42 in 20 balls, and the
// pop-up, hidden on the HUD at first, comes in a second later with 43 to score and the two
// picture nodes of two opponents. Its back button, pressed twice, leaves the level once.
TEST_F(ChallengeGame, ANewChallengeIsSentToFriendAndBotAndTheSentPopUpComesIn) {
    challenges->fbIds = {"FB|a"};
    challenges->botIds = {"Bots 2"};
    ASSERT_NE(start(14), nullptr);
    LevelManager::getInstance()->balls = 20;
    end(42, 20, false);

    std::string to;
    const rapidjson::Document message = sentMessage(&to);
    EXPECT_EQ(to, R"(["FB|a"])");
    EXPECT_EQ(message["targetscore"].GetInt(), 42);
    EXPECT_EQ(message["ball"].GetInt(), 20);
    EXPECT_EQ(message["mapid"].GetInt(), 14);
    const auto bots = calls("processBotsChallange");
    ASSERT_EQ(bots.size(), 2u);  // the friend's stand-in answer, then the bot's challenge
    EXPECT_EQ(challengegame::arg(bots[1], 0), "Bots 2");
    EXPECT_EQ(challengegame::arg(bots[1], 6), "20");
    EXPECT_EQ(challenges->lastTargetScore, 42);
    EXPECT_EQ(challenges->lastBalls, 20);

    ChallengeSentPopUp* sent = popUp<ChallengeSentPopUp>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->z(), 5010);
    const float laidOut1 = sent->picNode1->position().x, laidOut2 = sent->picNode2->position().x;
    const float quarter = sent->pic1->boundingBox().size.width / 4;
    EXPECT_EQ(text(sent->runsToScore.get()), "43");
    EXPECT_EQ(text(sent->ballsLeft.get()), "20");
    EXPECT_EQ(sent->pic2->pictureName(), "Bots/2.png");
    EXPECT_FALSE(sent->parentNode->visibleInTree());
    h.advance(0.95);
    EXPECT_FALSE(sent->parentNode->visibleInTree());
    h.advance(0.1);
    EXPECT_EQ(running(sent->animationManager.get()), "In");
    h.advance(0.5);
    EXPECT_TRUE(sent->picNode1->visible());
    EXPECT_TRUE(sent->picNode2->visible());
    EXPECT_FALSE(sent->picNode3->visible());
    EXPECT_GT(quarter, 0);
    EXPECT_FLOAT_EQ(sent->picNode1->position().x, laidOut1 + quarter);
    EXPECT_FLOAT_EQ(sent->picNode2->position().x, laidOut2 + quarter);
    h.screenshot("challenge_sent_popup.png");

    h.sound()->clear();
    ASSERT_TRUE(h.press("backToChallengesClicked"));
    ASSERT_TRUE(h.press("backToChallengesClicked"));
    h.advance(0.5);
    EXPECT_EQ(PuzzleLayer::current(), nullptr);
    EXPECT_EQ(effects(kClick), 1u);
    h.advance(0.6);
    EXPECT_TRUE(onTheHub());
}

// With nobody picked nothing is sent, and the pop-up still comes in with one picture node, in
// the middle place.
TEST_F(ChallengeGame, ANewChallengeToNobodySendsNothingAndStillShowsThePopUp) {
    challenges->fbIds.clear();
    challenges->botIds.clear();
    ASSERT_NE(start(1), nullptr);
    end(7, 12, false);
    EXPECT_TRUE(calls("sendGcmWithFbIds").empty());
    EXPECT_TRUE(calls("processBotsChallange").empty());
    ChallengeSentPopUp* sent = popUp<ChallengeSentPopUp>();
    ASSERT_NE(sent, nullptr);
    h.advance(1.5);
    EXPECT_TRUE(sent->parentNode->visibleInTree());
    EXPECT_EQ(text(sent->runsToScore.get()), "8");
}

// A target of 60 in 18 balls, won with 65 runs after 12 balls: the answer carries the run
// difference 5 and the ball difference 6, the career counts one win, and the record is settled
// in the records file at once. The won pop-up comes in a second later with the counts.
TEST_F(ChallengeGame, AWonAnswerIsSentSettledOnceAndShowsTheWonPopUp) {
    challenges->currentIndex = receive(kFriendChallenge);
    challenges->mode = ACCEPT_CHALLENGE;
    ASSERT_NE(start(14, 60), nullptr);
    end(65, 12, true);

    std::string to;
    const rapidjson::Document message = sentMessage(&to);
    EXPECT_EQ(to, R"(["fb9"])");
    EXPECT_EQ(message["rundiff"].GetInt(), 5);
    EXPECT_EQ(message["balldiff"].GetInt(), 6);
    EXPECT_EQ(message["targetscore"].GetInt(), 60);
    EXPECT_EQ(message["ball"].GetInt(), 18);
    EXPECT_EQ(message["challengetype"].GetInt(), RESPOND_LOSE);  // the challenger's side: lost
    EXPECT_STREQ(message["timestamp"].GetString(), "1798600000");
    EXPECT_EQ(profile->lastRunDiff, 5);
    EXPECT_EQ(profile->lastBallDiff, 6);
    const PlayerInfo* nia = profile->getOpponentInfo("fb9");
    ASSERT_NE(nia, nullptr);
    EXPECT_EQ(nia->matlost, 1);
    EXPECT_EQ(nia->matwon, 0);
    EXPECT_EQ(nia->totmat, 1);

    challenges->loadXMLintoDictionary(challenges->recordsPath);
    ASSERT_EQ(challenges->records.size(), 1u);
    EXPECT_EQ(challenges->getValueInGCM(0, push::ChallengeType), std::to_string(RESPOND_WIN));
    EXPECT_EQ(challenges->getValueInGCM(0, push::IsDirty), "true");

    ChallengeWonPopUp* won = popUp<ChallengeWonPopUp>();
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(popUp<ChallengeLostPopUp>(), nullptr);
    EXPECT_EQ(won->z(), 5010);
    EXPECT_EQ(text(won->opponentName.get()), "Nia");
    EXPECT_EQ(text(won->playerName.get()), "Sam");
    EXPECT_EQ(text(won->playerWins.get()), "01");
    EXPECT_EQ(text(won->opponentWins.get()), "00");
    h.advance(0.95);
    EXPECT_FALSE(won->isOpen);
    h.advance(0.1);
    EXPECT_TRUE(won->isOpen);
    EXPECT_EQ(running(won->animationManager.get()), "In");
    h.advance(0.5);
    h.screenshot("challenge_won_popup.png");

    // The HUD's home button, dimmed under the pop-up, does nothing.
    PuzzleLayer* board = PuzzleLayer::current();
    ASSERT_TRUE(h.press("homeButtonClicked"));
    h.advance(1.0);
    ASSERT_EQ(PuzzleLayer::current(), board);
    EXPECT_TRUE(won->isOpen);
}

// Lost: the answer says so, the career counts one loss, and the lost pop-up comes in; its brag
// shares a snapshot.
TEST_F(ChallengeGame, ALostAnswerCountsALossAndShowsTheLostPopUp) {
    challenges->currentIndex = receive(kFriendChallenge);
    challenges->mode = ACCEPT_CHALLENGE;
    ASSERT_NE(start(14, 60), nullptr);
    end(60, 18, false);  // a tie is a loss
    const rapidjson::Document message = sentMessage();
    EXPECT_EQ(message["rundiff"].GetInt(), 0);
    EXPECT_EQ(message["challengetype"].GetInt(), RESPOND_WIN);  // the challenger's side: won
    const PlayerInfo* nia = profile->getOpponentInfo("fb9");
    EXPECT_EQ(nia->matwon, 1);
    EXPECT_EQ(nia->totmat, 1);
    EXPECT_EQ(challenges->getValueInGCM(0, push::ChallengeType), std::to_string(RESPOND_LOSE));
    ChallengeLostPopUp* lost = popUp<ChallengeLostPopUp>();
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(text(lost->opponentWins.get()), "01");
    h.advance(1.05);
    EXPECT_TRUE(lost->isOpen);
    h.advance(0.5);
    h.screenshot("challenge_lost_popup.png");

    // Brag: the snapshot is shared with "bgLayer" in place of the brag button, and the pop-up
    // looks as before once it is.
    const std::string folder = h.writable() + "shared";
    std::filesystem::create_directories(folder);
    Ostrel::externalPath = folder;
    h.java()->answer(kActivity, "isLoggedInFB", "()Z", engine::JavaResult::ofBool(true));
    int shares = 0;
    bool bgShown = false, buttonShown = true;
    h.java()->on(kActivity, "sharePhotoOnFB", "(Ljava/lang/String;)V", [&](const std::vector<engine::JavaArg>&) {
        ++shares;
        bgShown = lost->bgLayer->visible();
        buttonShown = lost->bragOnFbNode->visible();
        return engine::JavaResult::ofVoid();
    });
    ASSERT_TRUE(h.press("bragOnFbClicked"));
    Ostrel::externalPath.clear();
    EXPECT_EQ(shares, 1);
    EXPECT_TRUE(bgShown);
    EXPECT_FALSE(buttonShown);
    EXPECT_TRUE(std::filesystem::exists(folder + "/lost.png"));
    EXPECT_FALSE(lost->bgLayer->visible());
    EXPECT_TRUE(lost->bragOnFbNode->visible());
}

// A bot's challenge is not answered: nothing goes to the Java side and the career counts stay,
// but the opponents file is written and the pop-up shows the bot's picture from the app.
TEST_F(ChallengeGame, AnAnswerToABotSendsNothingAndLeavesTheCareerAsItWas) {
    challenges->currentIndex = receive(kBotChallenge);
    challenges->botIds = {"Bots 2"};
    challenges->mode = ACCEPT_CHALLENGE;
    const std::string opponentsFile = profile->opponentsPath;
    std::filesystem::remove(opponentsFile);
    ASSERT_NE(start(14, 60), nullptr);
    end(65, 12, true);
    EXPECT_TRUE(calls("sendGcmWithFbIds").empty());
    EXPECT_TRUE(calls("processBotsChallange").empty());
    EXPECT_TRUE(challenges->botIds.empty());
    const PlayerInfo* bot = profile->getOpponentInfo("Bots 2");
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->matwon + bot->matlost + bot->totmat, 0);
    EXPECT_TRUE(std::filesystem::exists(opponentsFile));
    ChallengeWonPopUp* won = popUp<ChallengeWonPopUp>();
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->opponentImage->pictureName(), "Bots/2.png");
}

// A target below 0 reads as 0, and a level that cannot be loaded starts nothing: no level, no
// level map, the running scene stays.
TEST_F(ChallengeGame, ABrokenChallengeStartsNothingAndANegativeTargetReadsAsZero) {
    h.setStrict(false);  // the level list is missing on purpose
    engine::Scene* before = engine::Scene::make();
    h.runScene(before);
    challenges->levelFile = "LevelData/Challenge/PVPMissing.plist";
    EXPECT_FALSE(GamePlay::startLevel(6, GamePlay::Road::challengeGame(std::nullopt)));
    h.advance(1);
    EXPECT_EQ(engine::Stage::shared().running(), before);
    EXPECT_EQ(PuzzleLayer::current(), nullptr);

    Received negative = kFriendChallenge;
    negative.target = "-1";
    challenges->currentIndex = receive(negative);
    challenges->mode = ACCEPT_CHALLENGE;
    ASSERT_NE(start(14, 0), nullptr);
    end(0, 1, true);
    const rapidjson::Document message = sentMessage();
    EXPECT_EQ(message["targetscore"].GetInt(), 0);
    EXPECT_EQ(message["rundiff"].GetInt(), 0);
}

// Dismiss, pressed twice in game: the shown record alone leaves the list and the hub comes after
// 0.5 s and its 0.5 s fade.
TEST_F(ChallengeGame, DismissPressedTwiceRemovesOneRecordAndReachesTheHub) {
    receive(kBotChallenge);
    challenges->currentIndex = receive(kFriendChallenge);
    receive(kFriendChallenge);
    challenges->mode = ACCEPT_CHALLENGE;
    ASSERT_NE(start(14, 60), nullptr);
    end(10, 18, false);
    h.advance(1.5);
    ASSERT_TRUE(h.press("dismissClicked"));
    ASSERT_TRUE(h.press("dismissClicked"));
    EXPECT_EQ(challenges->records.size(), 2u);
    EXPECT_EQ(challenges->getValueInGCM(0, push::FbImageUrl), "Bots/2.png");
    EXPECT_EQ(challenges->getValueInGCM(1, push::ChallengeType), std::to_string(NEW));
    h.advance(0.5);
    EXPECT_FALSE(onTheHub());
    h.advance(0.6);
    EXPECT_TRUE(onTheHub());
}

// The rematch of a won challenge: the versus screen for one opponent, 2 s later the record's
// level as a new challenge back (mode 4, level number 6, 100 runs to score) with the record still
// listed. That game ends in the sent pop-up, which sends to the record's sender with the record's
// balls and takes the answered record off the list.
TEST_F(ChallengeGame, ARematchPlaysTheRecordsLevelAgainAndSendsItBack) {
    challenges->currentIndex = receive(kFriendChallenge);
    challenges->mode = ACCEPT_CHALLENGE;
    ASSERT_NE(start(14, 60), nullptr);
    end(65, 12, true);
    h.advance(1.5);
    PuzzleLayer* first = PuzzleLayer::current();
    ChallengeWonPopUp* won = popUp<ChallengeWonPopUp>();
    ASSERT_NE(won, nullptr);
    ASSERT_TRUE(h.press("rematchClicked"));
    ASSERT_TRUE(h.press("rematchClicked"));
    EXPECT_EQ(challenges->mode, REPLY);
    ChallengeLoading* versus = nullptr;
    for (engine::Node* c : won->children())
        if (auto* v = dynamic_cast<ChallengeLoading*>(c)) versus = v;
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(running(versus->animationManager.get()), "1Player_Loading");
    EXPECT_EQ(text(versus->opponentName1.get()), "Nia");
    h.advance(0.5);
    h.screenshot("challenge_versus_rematch.png");
    h.advance(1.4);
    EXPECT_EQ(PuzzleLayer::current(), first);
    h.advance(0.4);
    PuzzleLayer* rematch = PuzzleLayer::current();
    ASSERT_NE(rematch, nullptr);
    EXPECT_NE(rematch, first);
    EXPECT_EQ(rematch->levelState->isChallengeGame, 1);
    EXPECT_EQ(LevelManager::getInstance()->runsToScore, 100);
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, 6);
    EXPECT_EQ(challenges->levelIndex, 14);
    EXPECT_EQ(challenges->records.size(), 1u);

    h.java()->clearCalls();
    end(30, 20, false);
    std::string to;
    const rapidjson::Document message = sentMessage(&to);
    EXPECT_EQ(to, R"(["fb9"])");
    EXPECT_EQ(message["targetscore"].GetInt(), 30);
    EXPECT_EQ(message["ball"].GetInt(), 18);
    EXPECT_TRUE(challenges->records.empty());
    ChallengeSentPopUp* sent = popUp<ChallengeSentPopUp>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(text(sent->runsToScore.get()), "31");
    h.advance(1.5);
    EXPECT_TRUE(sent->picNode1->visible());
    EXPECT_FALSE(sent->picNode2->visible());
    EXPECT_EQ(sent->picNode1->position(), sent->picNode2->position());
}

// The revenge of a challenge lost to a bot starts the level at once and keeps the level number;
// its game sends the rematch to the bot through the bots' call.
TEST_F(ChallengeGame, ARevengeOnABotStartsAtOnceAndGoesToTheBots) {
    challenges->currentIndex = receive(kBotChallenge);
    challenges->mode = ACCEPT_CHALLENGE;
    LevelManager::getInstance()->currentLevel = 23;
    ASSERT_NE(start(14, 60, true), nullptr);
    end(10, 18, false);
    h.advance(1.5);
    PuzzleLayer* first = PuzzleLayer::current();
    ASSERT_TRUE(h.press("revengeClicked"));
    ASSERT_TRUE(h.press("revengeClicked"));
    h.advance(0.3);
    PuzzleLayer* revenge = PuzzleLayer::current();
    ASSERT_NE(revenge, nullptr);
    EXPECT_NE(revenge, first);
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, 23);
    EXPECT_EQ(challenges->mode, REPLY);

    h.java()->clearCalls();
    end(50, 18, false);
    EXPECT_TRUE(calls("sendGcmWithFbIds").empty());
    const auto bots = calls("processBotsChallange");
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_EQ(challengegame::arg(bots[0], 0), "Bots 2");
    EXPECT_EQ(challenges->botIds, std::vector<std::string>{"Bots 2"});
}

// A bot's challenge whose sender id the Java side left empty: the revenge still goes to the bot,
// known by its name.
TEST_F(ChallengeGame, ARevengeOnABotWithNoSenderIdGoesToTheBotByItsName) {
    challenges->currentIndex = receive(Received{"", "Bots 2", "Bots/2.png", "60", "18", "14"});
    challenges->mode = ACCEPT_CHALLENGE;
    ASSERT_NE(start(14, 60, true), nullptr);
    end(10, 18, false);
    h.advance(1.5);
    ASSERT_TRUE(h.press("revengeClicked"));
    h.advance(0.3);
    ASSERT_NE(PuzzleLayer::current(), nullptr);

    h.java()->clearCalls();
    end(50, 18, false);
    EXPECT_TRUE(calls("sendGcmWithFbIds").empty());
    const auto bots = calls("processBotsChallange");
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_EQ(challengegame::arg(bots[0], 0), "Bots 2");
}

// A restart that follows the won pop-up finds the record answered and settled in "test.xml".
TEST(ChallengeGameRestart, TheAnsweredRecordStaysAnsweredAfterARestart) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("challenge-restart-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::testing::HarnessOptions options;
    options.writable = folder.string() + "/";
    {
        engine::testing::Harness h(options);
        registerChallengeOpeners();
        Ostrel::qorid = "q1";
        ChallengeEngine::isChallengeMode = true;
        ChallengeEngine* challenges = ChallengeEngine::getInstance();
        PlayerProfile::getInstance()->initUserProfile();
        ChallengeRecord record;
        for (const std::string& key : ChallengeEngine::recordKeys()) record[key] = "";
        record[push::SenderFbId] = "fb9";
        record[push::SenderName] = "Nia";
        record[push::FbImageUrl] = "http://p/nia.png";
        record[push::TargetScore] = "60";
        record[push::Ball] = "18";
        record[push::MapId] = "14";
        record[push::ChallengeType] = std::to_string(NEW);
        record[push::IsDirty] = "false";
        challenges->records = {record};
        challenges->saveAsXMLfromDictionary(challenges->recordsPath);
        challenges->currentIndex = 0;
        challenges->mode = ACCEPT_CHALLENGE;
        challenges->levelIndex = 14;
        challenges->setDifficultyBasedOnLevel(14);
        ASSERT_TRUE(GamePlay::startLevel(6, GamePlay::Road::challengeGame(60)));
        h.advance(0.5);
        ScoreManager::getInstance()->runs = 65;
        ScoreManager::getInstance()->isWon = true;
        PuzzleLayer::current()->levelState->isGameOver = true;
        PuzzleLayer::current()->startGameOverWithAcceptChallengeFlow();
        h.advance(1.5);  // the won pop-up is up; the app goes down here
        Ostrel::qorid.clear();
        ChallengeEngine::isChallengeMode = false;
        challenges->mode = FRIEND_SELECTION;
    }
    {
        engine::testing::Harness h(options);
        ChallengeEngine* challenges = ChallengeEngine::getInstance();
        challenges->loadXMLintoDictionary(challenges->recordsPath);
        ASSERT_EQ(challenges->records.size(), 1u);
        EXPECT_EQ(challenges->getValueInGCM(0, push::ChallengeType), std::to_string(RESPOND_WIN));
        EXPECT_EQ(challenges->getValueInGCM(0, push::IsDirty), "true");
    }
    std::filesystem::remove_all(folder);
}
