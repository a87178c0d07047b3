#pragma once
// The challenge engine: the flags that put the whole game in challenge mode, the challenge level
// to play and the challenge records received through push messages.
#include <map>
#include <string>
#include <vector>

class ChallengeEngine {
public:
    static ChallengeEngine* getInstance();

    // The whole game (level loading, board, score, HUD) runs in challenge mode.
    static bool isChallengeMode;
    // The key "Level%d" of the challenge level file to play.
    static int levelIndex;

    // The challenge level list of the chosen difficulty, always read from the app's resources.
    std::string levelFile = "LevelData/Challenge/PVPEasy.plist";
    // ChallengeMode: 0 a new challenge, 3 answering a received challenge, 4 a rematch.
    int mode = 0;
    int currentIndex = 0;
    // The records received so far, in arrival order; each a dictionary of text values.
    std::vector<std::map<std::string, std::string>> records;
    std::string recordsPath;

    // Parses a JSON array of push messages and appends one record per message; an empty or
    // unparsable text appends nothing.
    void appendGCMsToTheDict(const std::string& text);
    // Rewrites the records file at `path`.
    void saveAsXMLfromDictionary(const std::string& path);

private:
    ChallengeEngine();
};
