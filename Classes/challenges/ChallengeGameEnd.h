#pragma once
// The challenge side of a challenge game's end, installed as the board's ChallengeGameOver steps
// when the challenge engine is made: a new challenge (mode 0) and a rematch (mode 4) send the
// player's runs as the target and end in the sent pop-up; an answer (mode 3) settles the current
// record, sends the answer (not to a bot), updates the careers and ends in the won or lost pop-up.
// The pop-ups open on the HUD through their openers (ui/Openers.h). Also the ways out of a
// finished challenge level that the pop-ups share.
namespace engine {
class Node;
}

class ChallengeGameEnd {
public:
    // Puts the steps below in as the board's ChallengeGameOver.
    static void install();
    // The flow of `mode`: filled, sent, settled; answers the pop-up it put on the HUD (hidden).
    static engine::Node* finish(int mode);
    // "In" of a sent, won or lost pop-up; the sent one then lays out its pictures.
    static void bringIn(engine::Node* popUp);

    // Leaves the finished challenge level: the click (not on the silent phone), the music
    // stopped, the score board reset, the level left (GamePlay::leaveLevel).
    static void leaveChallengeLevel();
    // A new scene with the challenge hub, faded to in 0.5 s.
    static void goToChallengeHub();
    // Plays the current record's level again as a challenge with a target of 100 runs
    // (setCurrentLevel: the level number becomes 6). False when it could not be started.
    static bool startRecordLevel(bool setCurrentLevel);

private:
    static void sendNewChallenge();
    // False when there is no current record to answer.
    static bool answerCurrentRecord(bool won);
    static void sendRematch();
};
