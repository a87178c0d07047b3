// The roads into a challenge game, played through their real presses: the difficulty selector
// (the level list and level it picks, the versus screen meanwhile, the level 3 s later, the
// first challenge's bot, back and the leaderboards) and the received pop-up of the hub (accept
// plays the challenge as its answer, decline drops the record), each ending the game the way its
// mode ends it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../gameplay/GameplayFixtures.h"
#include "ChallengeGameFixture.h"
#include "challenges/BotGenerator.h"
#include "challenges/ChallengeDiffSelector.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengeLoading.h"
#include "challenges/ChallengeRecievedPopUp.h"
#include "challenges/ChallengeScreen.h"
#include "challenges/ChallengeSentPopUp.h"
#include "challenges/ChallengeWonPopUp.h"
#include "challenges/ChallengesInvite.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Settings.h"
#include "engine/testing/HttpStub.h"

using challengegame::ChallengeGame;
using challengegame::kActivity;
using challengegame::kClick;
using challengegame::onStage;
using challengegame::Received;
using challengegame::running;
using challengegame::text;

namespace {

class ChallengeStart : public ChallengeGame {
protected:
    void SetUp() override {
        ChallengeGame::SetUp();
        engine::Settings::shared().setBool("challengeFtue", false);
    }

    ChallengeDiffSelector* openSelector(int opponents) {
        engine::Scene* scene = engine::Scene::make();
        ChallengeDiffSelector* selector = ChallengeDiffSelector::getChallengeDiffSelector(opponents);
        EXPECT_NE(selector, nullptr);
        if (selector) scene->add(selector);
        h.runScene(scene);
        h.step();
        return selector;
    }

    // The hub holding the received pop-up, as the hub makes it, opened on record `index`.
    ChallengeRecievedPopUp* openReceived(int index) {
        engine::Scene* scene = engine::Scene::make();
        ChallengeHomeScreen* hub = ChallengeHomeScreen::getChallengeHomeScreen();
        scene->add(hub);
        ChallengeRecievedPopUp* popUp = ChallengeRecievedPopUp::getChallengeRecievedPopUp();
        EXPECT_NE(popUp, nullptr);
        if (!popUp) return nullptr;
        hub->add(popUp, 10);
        popUp->playAnimation("Normal");
        h.runScene(scene);
        h.step();
        // As the list's cell opens it: the hub's buttons and list off.
        ChallengeHomeScreen::ChallengeMenuState = false;
        popUp->loadIndexData(index);
        challenges->currentIndex = index;
        popUp->recordIndex = index;
        popUp->playAnimation("In");
        h.advance(0.5);
        return popUp;
    }

    std::vector<std::string> counters() const {
        std::vector<std::string> out;
        for (const auto& c : calls("logCounter"))
            if (challengegame::arg(c, 0) != "user_progression")  // the hub's list logs it when built
                out.push_back(challengegame::arg(c, 0) + " " + challengegame::arg(c, 2) + " " +
                              challengegame::arg(c, 3));
        return out;
    }

    ChallengeLoading* versusOn(engine::Node* host) const {
        for (engine::Node* c : host->children())
            if (auto* v = dynamic_cast<ChallengeLoading*>(c)) return v;
        return nullptr;
    }
};

const Received kFriendChallenge{"fb9", "Nia", "http://p/nia.png", "65", "12", "14"};
const Received kBotChallenge{"Bots 2", "Bots 2", "Bots/2.png", "-1", "12", "23"};

}  // namespace

// Medium for a friend and a bot: one draw picks a level of 11 to 20 from the medium list, the
// versus screen of two shows at once, every later press does nothing, and 3 s (and the 0.2 s
// fade) later the level plays as a new challenge; its end sends the runs to both and shows the
// sent pop-up.
TEST_F(ChallengeStart, MediumShowsTheVersusScreenStartsTheLevelAndEndsInTheSentPopUp) {
    challenges->fbIds = {"FB|a"};
    challenges->botIds = {"Bots 2"};
    challenges->mode = ACCEPT_CHALLENGE;
    ChallengeDiffSelector* selector = openSelector(2);
    ASSERT_NE(selector, nullptr);
    engine::Scene* selectorScene = engine::Stage::shared().running();
    h.screenshot("challenge_difficulty_selector.png");

    srand48(41);
    gameplay_test::Drand48 model(41);
    const int expected = 11 + int(model.next() % 10);
    const long afterOneDraw = model.next();
    ASSERT_TRUE(h.press("mediumClicked"));
    const double pressed = engine::Clock::shared().now();
    EXPECT_EQ(challenges->levelIndex, expected);
    EXPECT_EQ(challenges->mode, FRIEND_SELECTION);
    EXPECT_TRUE(selector->isBusy);
    EXPECT_EQ(effects(kClick), 0u);  // the difficulty buttons are silent

    ChallengeLoading* versus = versusOn(selector);
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(versus, selector->loadingScreen.get());
    EXPECT_EQ(running(versus->animationManager.get()), "2Player_Loading");
    EXPECT_EQ(text(versus->opponentName1.get()), "Ana");
    EXPECT_EQ(text(versus->opponentName2.get()), "Bots 2");
    EXPECT_EQ(versus->opponent2->pictureName(), "Bots/2.png");
    EXPECT_EQ(text(versus->playerName.get()), "Sam");

    // Later presses of anything do nothing: no draw, no level change, no leaderboard, no way back.
    h.press("hardClicked");
    h.press("easyClicked");
    h.press("backButtonClicked");
    h.press("leaderBoardsButton");
    h.back();
    EXPECT_EQ(challenges->levelIndex, expected);
    EXPECT_EQ(lrand48(), afterOneDraw);
    EXPECT_TRUE(calls("displayAllLeaderboards").empty());
    EXPECT_TRUE(calls("doGooglePlusLogin").empty());
    EXPECT_EQ(effects(kClick), 0u);

    h.advance(0.6);
    h.screenshot("challenge_versus_screen.png");
    h.advance(pressed + 2.95 - engine::Clock::shared().now());
    EXPECT_EQ(engine::Stage::shared().running(), selectorScene);
    EXPECT_EQ(PuzzleLayer::current(), nullptr);
    h.advance(0.3);
    PuzzleLayer* board = PuzzleLayer::current();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->levelState->isChallengeGame, 1);
    EXPECT_EQ(challenges->levelFile, "LevelData/Challenge/PVPMedium.plist");
    EXPECT_EQ(LevelManager::getInstance()->levelId, expected);
    h.advance(3);

    LevelManager::getInstance()->balls = 11;
    end(30, 11, false);
    std::string to;
    const rapidjson::Document message = sentMessage(&to);
    EXPECT_EQ(to, R"(["FB|a"])");
    EXPECT_EQ(message["mapid"].GetInt(), expected);
    EXPECT_EQ(message["targetscore"].GetInt(), 30);
    EXPECT_EQ(message["ball"].GetInt(), 11);
    EXPECT_FALSE(calls("processBotsChallange").empty());
    ChallengeSentPopUp* sent = popUp<ChallengeSentPopUp>();
    ASSERT_NE(sent, nullptr);
    h.advance(1.05);
    EXPECT_EQ(running(sent->animationManager.get()), "In");
    EXPECT_EQ(text(sent->runsToScore.get()), "31");
}

// Easy always plays challenge level 1 without a draw; hard one of 21 to 30 from the hard list.
// The level map's current level is left as it was.
TEST_F(ChallengeStart, EasyAlwaysPlaysLevelOneAndHardALevelOfTheHardList) {
    struct Case {
        const char* button;
        long seed;
        int first;  // 0: always level 1, no draw
        const char* list;
    };
    for (const Case c : {Case{"easyClicked", 3, 0, "LevelData/Challenge/PVPEasy.plist"},
                         Case{"hardClicked", 3, 21, "LevelData/Challenge/PVPHard.plist"},
                         Case{"hardClicked", 977, 21, "LevelData/Challenge/PVPHard.plist"}}) {
        SCOPED_TRACE(std::string(c.button) + " seed " + std::to_string(c.seed));
        challenges->fbIds = {"FB|a"};
        challenges->botIds.clear();
        LevelManager::getInstance()->currentLevel = 23;
        openSelector(1);
        gameplay_test::Drand48 model(c.seed);
        const int expected = c.first ? c.first + int(model.next() % 10) : 1;
        srand48(c.seed);
        ASSERT_TRUE(h.press(c.button));
        EXPECT_EQ(challenges->levelIndex, expected);
        EXPECT_EQ(lrand48(), model.next());  // one draw for hard, none for easy
        h.advance(3.3);
        ASSERT_NE(PuzzleLayer::current(), nullptr);
        EXPECT_EQ(challenges->levelFile, c.list);
        EXPECT_EQ(LevelManager::getInstance()->levelId, expected);
        EXPECT_EQ(LevelManager::getInstance()->currentLevel, 23);  // the map's level stays
        GamePlay::leaveLevel();
    }
}

// The first challenge of a player goes to exactly one generated bot of the player's level, even
// when others were picked; the versus screen already shows it, and the flag is cleared.
TEST_F(ChallengeStart, TheFirstChallengeGoesToOneGeneratedBot) {
    engine::Settings::shared().setBool("challengeFtue", true);
    challenges->fbIds.clear();
    challenges->botIds = {"Bots 2"};
    ChallengeDiffSelector* selector = openSelector(1);
    ASSERT_NE(selector, nullptr);
    srand48(7);
    ASSERT_TRUE(h.press("easyClicked"));
    ASSERT_EQ(challenges->botIds.size(), 1u);
    const std::string bot = challenges->botIds[0];
    EXPECT_NE(bot, "Bots 2");
    const PlayerInfo* record = profile->getOpponentInfo(bot);
    ASSERT_NE(record, nullptr);
    const std::string picture = record->fburl;
    EXPECT_TRUE(PlayerProfile::checkIfBot(picture)) << picture;
    EXPECT_EQ(record->name, bot);
    EXPECT_TRUE(challenges->fbIds.empty());
    EXPECT_FALSE(engine::Settings::shared().boolOf("challengeFtue", true));
    EXPECT_TRUE(BotGenerator::getInstance()->botList.empty());
    // The opponents file holds the bot.
    profile->loadTheOppMap();
    EXPECT_NE(profile->getOpponentInfo(bot), nullptr);

    ChallengeLoading* versus = selector->loadingScreen.get();
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(text(versus->opponentName1.get()), bot);
    EXPECT_EQ(versus->opponent1->pictureName(), picture);
    EXPECT_EQ(running(versus->animationManager.get()), "1Player_Loading");
}

// Back, pressed twice or with the back key: one click, then the first-time screen while the
// first challenge is still to come (the flag stays), else the hub, each after a 0.5 s fade.
TEST_F(ChallengeStart, BackLeadsToTheFirstTimeScreenOrTheHubOnce) {
    for (const bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime ? "first time" : "later");
        engine::Settings::shared().setBool("challengeFtue", firstTime);
        openSelector(1);
        h.sound()->clear();
        ASSERT_TRUE(h.press("backButtonClicked"));
        const double pressed = engine::Clock::shared().now();
        h.back();
        ASSERT_TRUE(h.press("backButtonClicked"));
        EXPECT_EQ(effects(kClick), 1u);
        h.advance(pressed + 0.2 - engine::Clock::shared().now());
        EXPECT_NE(onStage<ChallengeDiffSelector>(), nullptr);  // the fade swaps at its middle
        h.advance(0.4);
        EXPECT_FALSE(engine::Stage::shared().inTransition());
        EXPECT_EQ(onStage<ChallengesInvite>() != nullptr, firstTime);
        EXPECT_EQ(onStage<ChallengeHomeScreen>() != nullptr, !firstTime);
        EXPECT_EQ(engine::Settings::shared().boolOf("challengeFtue", true), firstTime);
    }
    // The back key alone does the same.
    openSelector(1);
    h.back();
    h.advance(0.6);
    EXPECT_NE(onStage<ChallengeHomeScreen>(), nullptr);
}

// The leaderboards ask for the sign-in first when the player is not signed in, and open only
// for a signed-in player; the press leaves the selector free.
TEST_F(ChallengeStart, TheLeaderboardsSignInFirstAndOpenOnlyWhenSignedIn) {
    ChallengeDiffSelector* selector = openSelector(1);
    ASSERT_TRUE(h.press("leaderBoardsButton"));
    EXPECT_EQ(calls("doGooglePlusLogin").size(), 1u);
    EXPECT_TRUE(calls("displayAllLeaderboards").empty());
    h.java()->answer(kActivity, "isLoggedInGoogle", "()Z", engine::JavaResult::ofBool(true));
    h.java()->clearCalls();
    ASSERT_TRUE(h.press("leaderBoardsButton"));
    EXPECT_TRUE(calls("doGooglePlusLogin").empty());
    EXPECT_EQ(calls("displayAllLeaderboards").size(), 1u);
    EXPECT_FALSE(selector->isBusy);
}

// A friend's challenge of 65 runs in 12 balls: the pop-up shows 66 to score, the balls, the
// sender's level and, once it arrives, the sender's picture. Accept, pressed twice, logs once and
// plays the challenge's level as the answer with the challenger's runs as the target; 66 runs win
// and end in the won pop-up.
TEST_F(ChallengeStart, AcceptPlaysTheReceivedChallengeAndItsEndIsTheWonPopUp) {
    engine::testing::HttpStub stub;
    std::ifstream portrait(std::string(TOLVARO_BUILD_RESOURCES) + "/Bots/1.png", std::ios::binary);
    stub.setBody("/nia.png", std::string(std::istreambuf_iterator<char>(portrait), {}));
    Received friendChallenge = kFriendChallenge;
    friendChallenge.picture = stub.url("nia.png");
    profile->opponents["fb9"].level = 7;
    receive(kBotChallenge);
    const int index = receive(friendChallenge);
    ChallengeRecievedPopUp* received = openReceived(index);
    ASSERT_NE(received, nullptr);
    EXPECT_TRUE(received->isOpen);
    EXPECT_EQ(text(received->friendName.get()), "Nia");
    EXPECT_EQ(text(received->runs.get()), "66");
    EXPECT_EQ(text(received->balls.get()), "12");
    EXPECT_EQ(text(received->friendLevel.get()), "LEVEL-7");
    EXPECT_EQ(received->levelToPlay, 14);
    EXPECT_EQ(challenges->levelFile, "LevelData/Challenge/PVPMedium.plist");
    for (int i = 0; i < 500 && engine::Http::shared().pending() > 0; ++i) {
        engine::Http::shared().waitIdle(20);
        h.step();
    }
    EXPECT_EQ(stub.requestCount("/nia.png"), 2u);  // the list's cell and the pop-up
    EXPECT_NE(received->friendPic->pictureName(), "GameUI/Challenges/player_placeholder.png");
    ASSERT_NE(received->friendPic->bitmap(), nullptr);

    ASSERT_TRUE(h.press("acceptClicked"));
    ASSERT_TRUE(h.press("acceptClicked"));
    EXPECT_EQ(counters(), std::vector<std::string>{"challenge_accept 1798600000 accept"});
    EXPECT_EQ(challenges->mode, ACCEPT_CHALLENGE);
    EXPECT_EQ(challenges->levelIndex, 14);
    EXPECT_TRUE(ChallengeHomeScreen::ChallengeMenuState);
    h.advance(0.3);
    PuzzleLayer* board = PuzzleLayer::current();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->levelState->isChallengeGame, 1);
    EXPECT_EQ(LevelManager::getInstance()->levelId, 14);
    EXPECT_EQ(LevelManager::getInstance()->runsToScore, 65);
    ASSERT_EQ(challenges->records.size(), 2u);  // the record stays until its game answers it
    h.advance(3);

    end(66, 12, true);
    const rapidjson::Document message = sentMessage();
    EXPECT_EQ(message["targetscore"].GetInt(), 65);
    EXPECT_EQ(message["challengetype"].GetInt(), RESPOND_LOSE);
    EXPECT_EQ(challenges->getValueInGCM(index, push::ChallengeType), std::to_string(RESPOND_WIN));
    ChallengeWonPopUp* won = popUp<ChallengeWonPopUp>();
    ASSERT_NE(won, nullptr);
    h.advance(1.05);
    EXPECT_TRUE(won->isOpen);
}

// A bot's challenge shows the bot's picture from the app without a download and level 1 for a
// sender the profile does not know; a target below 0 reads as 0. Decline, pressed twice, logs
// once, sends nothing, puts the pop-up away and drops only that record through the hub's list.
TEST_F(ChallengeStart, DeclineDropsOnlyTheShownRecordAndSendsNothing) {
    profile->opponents.erase("Bots 2");
    receive(kFriendChallenge);
    const int index = receive(kBotChallenge);
    receive(kBotChallenge);
    ChallengeRecievedPopUp* received = openReceived(index);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->friendPic->pictureName(), "Bots/2.png");
    EXPECT_EQ(engine::Http::shared().pending(), 0u);
    EXPECT_EQ(text(received->friendLevel.get()), "LEVEL-1");
    EXPECT_EQ(text(received->runs.get()), "1");
    EXPECT_EQ(challenges->levelFile, "LevelData/Challenge/PVPHard.plist");
    h.advance(0.5);
    h.screenshot("challenge_received_popup.png");

    ASSERT_TRUE(h.press("declineClicked"));
    ASSERT_TRUE(h.press("declineClicked"));
    EXPECT_EQ(counters(), std::vector<std::string>{"challenge_accept 1798600000 decline"});
    EXPECT_TRUE(calls("sendGcmWithFbIds").empty());
    EXPECT_TRUE(calls("processBotsChallange").empty());
    EXPECT_FALSE(received->isOpen);
    EXPECT_TRUE(ChallengeHomeScreen::ChallengeMenuState);
    EXPECT_EQ(running(received->animationManager.get()), "Out");
    challenges->loadXMLintoDictionary(challenges->recordsPath);
    ASSERT_EQ(challenges->records.size(), 2u);
    EXPECT_EQ(challenges->getValueInGCM(0, push::SenderName), "Nia");
    EXPECT_EQ(challenges->getValueInGCM(1, push::SenderName), "Bots 2");

    // Opened again on another record, its buttons act again.
    ChallengeHomeScreen::ChallengeMenuState = false;
    received->loadIndexData(1);
    received->recordIndex = 1;
    received->playAnimation("In");
    h.advance(0.5);
    ASSERT_TRUE(h.press("declineClicked"));
    EXPECT_EQ(challenges->records.size(), 1u);
}

// More opponents than the three slots (a list the picker never makes): the versus screen and the
// sent pop-up fill three and leave the rest out, and the pop-up's pictures stay as laid out.
TEST_F(ChallengeStart, OpponentsBeyondTheThreeSlotsAreLeftOut) {
    addOpponent("fb7", "Oto", "http://p/oto.png");
    challenges->fbIds = {"FB|a", "fb9", "fb7"};
    challenges->botIds = {"Bots 2"};
    ChallengeDiffSelector* selector = openSelector(3);
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(h.press("easyClicked"));
    ChallengeLoading* versus = selector->loadingScreen.get();
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(text(versus->opponentName3.get()), "Oto");
    EXPECT_EQ(running(versus->animationManager.get()), "3Player_Loading");
    h.advance(6.5);
    ASSERT_NE(PuzzleLayer::current(), nullptr);
    end(12, 8, false);
    EXPECT_EQ(calls("sendGcmWithFbIds").size(), 1u);
    ChallengeSentPopUp* sent = popUp<ChallengeSentPopUp>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->pic3->pictureName(), "GameUI/Challenges/player_placeholder.png");
    h.advance(1.5);
    EXPECT_TRUE(h.logged("Not possible"));
}

// A challenge level that cannot be loaded when its time comes starts nothing: the versus screen
// goes and the selector is the player's again.
TEST_F(ChallengeStart, ALevelThatCannotStartGivesTheSelectorBack) {
    h.setStrict(false);  // the level asked for is missing from its list on purpose
    challenges->fbIds = {"FB|a"};
    challenges->setDifficultyBasedOnLevel(14);
    ChallengeDiffSelector* selector = openSelector(1);
    ASSERT_NE(selector, nullptr);
    engine::Scene* selectorScene = engine::Stage::shared().running();
    ASSERT_TRUE(h.press("mediumClicked"));
    challenges->levelIndex = 7;  // no level of the medium list
    h.advance(3.5);
    EXPECT_EQ(engine::Stage::shared().running(), selectorScene);
    EXPECT_EQ(PuzzleLayer::current(), nullptr);
    EXPECT_FALSE(selector->isBusy);
    EXPECT_EQ(selector->loadingScreen.get(), nullptr);
    EXPECT_EQ(versusOn(selector), nullptr);
    ASSERT_TRUE(h.press("hardClicked"));
    h.advance(3.3);
    EXPECT_NE(PuzzleLayer::current(), nullptr);
}
