#pragma once
// What the board of a challenge game asks of the challenges when its innings ends. The board
// cannot see the challenges: the challenge engine installs the two steps when it is made, as it
// takes over the push messages. Without them (a board alone in a test) a challenge game ends with
// a log line and no pop-up.
#include <functional>

namespace engine {
class Node;
}

class ChallengeGameOver {
public:
    // The challenge side of the game-over flow of `mode` (0 a new challenge, 3 the answer to the
    // current record, 4 a rematch): the challenge filled from the finished game and sent, the
    // careers settled, and the pop-up made, filled and added to the HUD still hidden. Answers the
    // pop-up, or null when none could be made.
    using Finish = std::function<engine::Node*(int mode)>;
    // Brings in a pop-up that Finish answered (its "In" and what follows it).
    using BringIn = std::function<void(engine::Node* popUp)>;

    static void install(Finish finish, BringIn bringIn);
    static bool installed();
    static engine::Node* finish(int mode);
    static void bringIn(engine::Node* popUp);
};
