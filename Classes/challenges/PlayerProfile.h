#pragma once
// The challenge careers: the player's own record and every opponent met in challenges (friends
// and bots), kept in "UserPlayerInfo.xml" and "PlayerInfo.xml" in the writable folder; the XP
// thresholds of the levels ("LevelXpData.plist"), the XP a settled challenge gives, the 48 hours
// a challenge stays open, and the screenshot the result and stats screens share.
#include <map>
#include <memory>
#include <string>

#include "challenges/PlayerInfo.h"
#include "engine/Counted.h"
#include "engine/Data.h"

class PlayerProfile {
public:
    // The result codes of the XP rules (the settle operations pass only WON and LOST).
    enum Results : int { WON = 0, LOST = 1 };
    // The leaderboard a won challenge counts on.
    static constexpr const char* kLeaderboardId = "tolvaro_challenges_won";
    static constexpr const char* kLevelXpFile = "LevelXpData.plist";
    // How long a new challenge stays open, and how far in the future a stamp may lie (the
    // challenger's clock running fast) and still count as just sent.
    static constexpr double kChallengeHours = 48;
    static constexpr long long kFutureSlackSeconds = 3600;

    static PlayerProfile* getInstance();

    // Reads the XP table the first time; then the player's own record from
    // "UserPlayerInfo.xml", or a new level-1 record.
    void initUserProfile();
    // The record of "UserPlayerInfo.xml"; none when the file is missing, empty or corrupt.
    std::unique_ptr<PlayerInfo> loadUserProfile() const;
    // Writes the own record when there is one.
    bool saveUserProfile() const;
    // The opponents become exactly those of the opponents file ("Root", its "OPP_COUNT"
    // oppcount, then that many "OPP_INFO" elements at most); none when it is missing, empty or
    // corrupt.
    void loadTheOppMap();
    void clearMapData();
    // Writes the opponents file, then the player's own record; false when the opponents file
    // could not be written (the own record is then not written either).
    bool saveTheOppMap();

    PlayerInfo* getOpponentInfo(const std::string& id);
    bool checkValidOppInfoExists(const std::string& id) const;
    // A new opponent `id` with the picture and the name, a bot when the id is its name; a known
    // one stays as it is.
    void addOpponentProfile(const std::string& id, const std::string& picture, const std::string& name);
    // The opponent `id` gets `level`; an unknown id becomes a new opponent with that level, the
    // picture and the name, a bot when the id is its name.
    void updateOpponentLevel(const std::string& id, int level, const std::string& picture, const std::string& name);

    // One settled challenge against `id`, read with the current record of the challenge engine
    // (its picture, name, stamp and target): the XP by the ball difference when `useBallDiff`,
    // else by the run difference. Nothing is saved; the callers call saveTheOppMap.
    void updateProfileAfterWinning(const std::string& id, int runDiff, int ballDiff, int difficulty, bool useBallDiff);
    void updateProfileAfterLosing(const std::string& id, int runDiff, int ballDiff, int difficulty, bool useBallDiff);
    // The own record after a win (at most one level up) or a loss (no level change).
    void updateUserProfileAfterWinning(int gain);
    void updateUserProfileAfterLoosing(int gain);

    // The XP of a result by the run difference (P1) or the ball difference (P2) at a difficulty
    // (0 easy, 1 medium, 2 hard; any other gives 0). A win gives base + min(d x unit, base), with
    // d clamped to 0 and above, so always base to twice base.
    static int xpToBeAddedP1(int result, int difficulty, int runDiff);
    static int xpToBeAddedP2(int result, int difficulty, int ballDiff);
    // Whether `XP` reaches the threshold of the level after `level` (never past 25).
    bool isLevelUp(int level, int XP) const;
    // The threshold of level min(level, 25) and of min(level + 1, 25); 0 without the table.
    int getStartXpValue(int level) const;
    int getEndXpValue(int level) const;
    // Hours left of a challenge sent at `timestamp` (seconds): 48 down to 0 as it ages; a stamp
    // up to an hour in the future counts as just sent, one further ahead has expired.
    double getTimeLeftForChallange(long long timestamp) const;
    // A bot's picture is exactly one of the four that come with the app ("Bots/0.png" to
    // "Bots/3.png"); any other text is a friend's picture address.
    static bool checkIfBot(const std::string& text);
    // The opponent id of challenge record `index` of the challenge engine, the key its results
    // are counted under, whether answered or expired: a bot's name ("sendername") when the
    // record's picture is a bot's, else the friend's "senderfbid".
    static std::string opponentIdOfRecord(int index);
    // Draws the running scene on white, saves it as `fileName` in the folder the Java side named
    // for sharing and shares it; without that folder nothing is written.
    void postImageOnFb(const std::string& fileName);

    std::string playerName;
    std::string playerImageUrl;
    // The absolute run and ball differences of the last challenge answered on this device.
    int lastRunDiff = 0;
    int lastBallDiff = 0;
    engine::Ref<engine::Dict> levelXpData;  // keys "1" to "25": the XP threshold of that level
    std::unique_ptr<PlayerInfo> userInfo;   // none until initUserProfile
    std::map<std::string, PlayerInfo> opponents;
    std::string opponentsPath;
    std::string userPath;

private:
    PlayerProfile();
    int threshold(int level) const;
    // The opponent's side of a settled challenge: `wonByOpponent` counts a win for them.
    void settleOpponent(const std::string& id, bool wonByOpponent);
    void logCompleted(int runDiff, bool won, int gain) const;
};
