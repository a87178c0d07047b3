#pragma once
// The challenge engine: the flags that put the whole game in challenge mode, the challenge to
// play, the opponents picked for it, the challenge records received through push messages (kept
// in "test.xml" in the writable folder) and the push messages it sends.
//
// The mode flags are kept in PlayMode (platform), where the layers below the challenges read
// them; isChallengeMode, levelIndex, mode and levelFile name those values here. Made, the engine
// takes over the push messages that GameSharedData receives (the app's launch makes it, before
// the first scene). A message that arrives before the records file was read this launch is
// added to the file's records, never in their place.
//
// Every challenge this install sends is also kept, per recipient, in a list of sent challenges:
// an answer is settled only against the entry it matches (takeSentChallengeFor).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "challenges/ChallengeParams.h"
#include "challenges/SentChallenge.h"
#include "challenges/SentChallenges.h"

// ChallengeEngine::mode: which game-over flow a challenge game runs.
enum ChallengeMode {
    FRIEND_SELECTION = 0,  // the player's runs become a new challenge to the picked opponents
    ACCEPT_CHALLENGE = 3,  // the player answers the current record
    REPLY = 4,             // a new challenge back to the current record's sender
};

// A record's "challengetype", as the receiver sees it.
enum ChallengeRecordType {
    RESPOND_WIN = 0,   // the answer to one of the player's challenges: the player won
    RESPOND_LOSE = 1,  // the player lost (also an expired NEW record)
    NEW = 2,           // a challenge to accept or decline
};

namespace CHALLENGE_TYPE {
enum CHALLENGE_DIFFICULTY { EASY = 0, MEDIUM = 1, HARD = 2 };
}

// One received challenge message: the thirteen keys of the records file, every value a text.
using ChallengeRecord = std::map<std::string, std::string>;

class ChallengeEngine {
public:
    static ChallengeEngine* getInstance();

    // The whole game (level loading, board, score, HUD) runs in challenge mode (PlayMode::challenge).
    static bool& isChallengeMode;
    // The key "Level%d" of the challenge level file to play (PlayMode::challengeLevel).
    static int& levelIndex;
    // The push sender number the bot calls carry; a setting of the deployment.
    static std::string pushSenderNumber;

    // The keys of a record, in the order the records file writes them.
    static const std::vector<std::string>& recordKeys();

    int currentIndex = 0;
    // ChallengeMode (PlayMode::challengeKind); FRIEND_SELECTION when the engine is made.
    int& mode;
    int difficulty = CHALLENGE_TYPE::EASY;
    // The writable folder + "test.xml".
    std::string recordsPath;
    // Runs and balls of the last new challenge.
    int lastTargetScore = 0;
    int lastBalls = 0;
    // The challenge level list of the chosen difficulty, always read from the app's resources
    // (PlayMode::challengeLevelFile).
    std::string& levelFile;
    // The records received so far, in arrival order.
    std::vector<ChallengeRecord> records;
    // List positions of the opponents chosen in the picker.
    std::vector<int> pickedIndices;
    // Chosen bot opponents, by the bot's id (its name).
    std::vector<std::string> botIds;
    // Chosen friends as "FB|" + the friend's id, or a record's "senderfbid" when answering.
    std::vector<std::string> fbIds;
    // The challenges this install sent (the writable folder + SentChallenges::kFileName).
    SentChallenges sentChallenges;

    // ---- records ----
    // The text under `key` in record `index`; empty when either is not there.
    std::string getValueInGCM(int index, const std::string& key) const;
    // The number under `key` in record `index`, read within the range of that key; none when the
    // text is no number or out of range (see challengeRecordNumber).
    std::optional<int64_t> getNumberInGCM(int index, const std::string& key) const;
    // Stores `text` under `key` in record `index`; the file is not saved.
    void setValueInGCM(const std::string& text, int index, const std::string& key);
    // Marks record `index` settled ("isDirty" "true"), whatever the flag; the file is not saved.
    void setValueInGCM(bool flag, int index);
    // Removes record `index` and rewrites the records file.
    void removeGCM(int index);
    // True when `key` is "fbimgurl" and that value of record `index` is one of the four bot
    // pictures that come with the app (PlayerProfile::checkIfBot).
    bool checkIfBotFromUrl(int index, const std::string& key) const;
    // Logs how many records there are (never what they hold).
    void printDictionary() const;

    // ---- difficulty ----
    // 0, 1 or 2: the difficulty and its level list; any other value changes nothing.
    void setDifficulty(int value);
    // The difficulty of a challenge level (1, 11 to 20, 21 to 30); any other level only logs.
    void setDifficultyBasedOnLevel(int level);
    // 0, 1 or 2 for a challenge level; -1 (logged) for any other level.
    int getDifficultyBasedOnLevel(int level) const;

    // ---- push messages ----
    // Sends the challenge (or the answer) to Facebook friends through the Java side; the flag has
    // no effect.
    void sendChallenge(std::vector<std::string> ids, const ChallengeParams& params, bool flag);
    // Hands a challenge to bot opponents to the Java side, which answers on their behalf; the
    // flag has no effect.
    void sendChallengeToBots(std::vector<std::string> ids, const ChallengeParams& params, bool flag);
    // Appends one record per message of the JSON array `text` (the thirteen keys, "isDirty"
    // "false"); a message whose "mapid" is no challenge level is refused. Does not save.
    void appendGCMsToTheDict(const std::string& text);
    // Merges the push messages the Java side holds into the records file and the records. A
    // message delivered twice becomes two records.
    void parseNotifications();

    // ---- records file ----
    // Writes every record to `path`, replacing the file; true when it was saved.
    bool saveAsXMLfromDictionary(const std::string& path);
    // The records become exactly those of the records file (recordsPath; the argument is not
    // read); a missing or unreadable file logs "Load error" and leaves none. One that is there
    // but cannot be read (corrupt, too big, not a file) is said as a warning with its name, and
    // a copy of it is kept beside it ("test.xml.corrupt") before a save replaces it.
    void loadXMLintoDictionary(const std::string& path);

    // ---- settling answers ----
    // The sent challenge that the answer in record `index` answers, taken off the sent list (and
    // the list saved): matched on the answerer (a bot by its name, a friend by "senderfbid"), the
    // map and the challenge's timestamp. None, logged, when it answers nothing this install sent.
    std::optional<SentChallenge> takeSentChallengeFor(int index);

private:
    ChallengeEngine();
    // A push message that arrived: added to the records (read from the file first when they
    // have not been this launch) and the file saved.
    void receive(const std::string& text);
    bool validIndex(int index) const { return index >= 0 && size_t(index) < records.size(); }
    void rememberSent(const std::string& recipient, const ChallengeParams& params, bool bot);

    bool recordsRead_ = false;
};
