#pragma once
// The innings of the level being played: every chain is one ball. The chain's length is set
// against the bowling power of the ball, the outcome is drawn from the constant tables, the joker
// and wicket-bomb rules apply, runs, balls and wickets move, the objective and analytics counters
// are fed, and the innings ends in a win or a loss.
#include <string>

class LevelScreens;

class ScoreManager {
public:
    static ScoreManager* getInstance();

    void initScoreWithOutScoreBoard();
    void initialiseLevelScore();
    void initScore();

    // Plays one ball; always answers 1.
    int updateCricketMetaGame(int length);
    // The end check after a wicket bomb's explosion (which has already taken its wicket and
    // ball), by the same rule of the mode as after a ball.
    void checkForWinAndLossCondition();
    // A wicket lost, by an out of the outcome tables or a wicket bomb's explosion: the outs
    // counter and the wickets left for the objectives.
    void countWicketLost();
    void setOutCome(int runs, const std::string& label);
    void playOutComeAnimationBasedOnOutCome(int runs);
    void triggerScoreAnimation();

    // The bowling power of the next ball: one draw from a generator seeded with the clock, then
    // the generator is reseeded with the level's seed. Run at level start and at every turn's end.
    void drawBowlingPower();

    int lastOutcome = 0;  // carries over from one level to the next
    int ballsBowled = 0;
    int bowlingPower = 0;
    int runs = 0;
    bool isForcedOut = false;
    bool isJokerBall = false;
    bool isForcedSix = false;
    int outcomeId = 0;
    int outcomeRuns = 0;
    std::string outcomeLabel;
    bool isWon = false;
    int target = 0;
    int chainLength = 0;
    int lastRuns = 0;
    int runsToWin = 0;
    int wicketsLeft = 0;
    int ballsLeft = 0;

private:
    ScoreManager();
    void drawOutcome(int length);
    void applyJokerRule();
    void endInnings(bool won, LevelScreens* hud);
    void feedStreaks(int r);
    void playShot(int r, bool wonBall);
    void playBatsman(const std::string& section);
};
