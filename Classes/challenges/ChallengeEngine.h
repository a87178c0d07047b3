#pragma once
// The challenge engine: the flags that put the whole game in challenge mode, the challenge level
// to play and the challenge records received through push messages.
//
// The mode flags are kept in PlayMode (platform), where the layers below the challenges read
// them; isChallengeMode, levelIndex, mode and levelFile name those values here. Made, the engine
// takes over the push messages that GameSharedData receives (start-up makes it).
//
// partial: sending challenges, the difficulty, the bots and the other getters come with the
// challenges.
#include <map>
#include <string>
#include <vector>

class ChallengeEngine {
public:
    static ChallengeEngine* getInstance();

    // The whole game (level loading, board, score, HUD) runs in challenge mode (PlayMode::challenge).
    static bool& isChallengeMode;
    // The key "Level%d" of the challenge level file to play (PlayMode::challengeLevel).
    static int& levelIndex;

    // The challenge level list of the chosen difficulty, always read from the app's resources;
    // easy when the engine is made (PlayMode::challengeLevelFile).
    std::string& levelFile;
    // ChallengeMode: 0 a new challenge, 3 answering a received challenge, 4 a rematch; 0 when
    // the engine is made (PlayMode::challengeKind).
    int& mode;
    int currentIndex = 0;
    // The records received so far, in arrival order; each a dictionary of text values.
    std::vector<std::map<std::string, std::string>> records;
    std::string recordsPath;

    // Parses a JSON array of push messages and appends one record per message; an empty or
    // unparsable text appends nothing.
    void appendGCMsToTheDict(const std::string& text);
    // Rewrites the records file at `path`.
    void saveAsXMLfromDictionary(const std::string& path);
    // The records become exactly those of the records file (recordsPath; the argument is not
    // read); a missing or unreadable file logs "Load error" and leaves none.
    void loadXMLintoDictionary(const std::string& path);
    // Merges the push messages the Java side holds into the records file and the records. A
    // message delivered twice becomes two records.
    void parseNotifications();
    // The text under `key` in record `index`; empty when either is not there.
    std::string getValueInGCM(int index, const std::string& key) const;

private:
    ChallengeEngine();
};
