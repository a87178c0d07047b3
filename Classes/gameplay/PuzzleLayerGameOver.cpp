// The game-over flows of the board: the level's and the three of the challenge modes. For now
// each records that it was started; the result screen and the challenge pop-ups build on them.
#include "engine/Log.h"
#include "gameplay/PuzzleLayer.h"

namespace {

void recordStart(PuzzleLayer* board, const char* name) {
    board->isGameOverStarted = true;
    board->gameOverFlowsStarted += 1;
    board->lastGameOverFlow = name;
    engine::log("++PuzzleLayer::%s", name);
    engine::log("--PuzzleLayer::%s", name);
}

}  // namespace

void PuzzleLayer::startGameOverFlow() { recordStart(this, "startGameOverFlow"); }
void PuzzleLayer::startGameOverWithFriendSelectionFlow() { recordStart(this, "startGameOverWithFriendSelectionFlow"); }
void PuzzleLayer::startGameOverWithAcceptChallengeFlow() { recordStart(this, "startGameOverWithAcceptChallengeFlow"); }
void PuzzleLayer::startGameOverInReplyMode() { recordStart(this, "startGameOverInReplyMode"); }
