#include "challenges/ChallengeDiffSelector.h"

#include "engine/Log.h"

ChallengeDiffSelector* ChallengeDiffSelector::getChallengeDiffSelector(int opponents) {
    engine::log("ChallengeDiffSelector: the difficulty selector is not built yet; an empty scene");
    ChallengeDiffSelector* selector = create();
    if (selector) selector->opponentCount = opponents;
    return selector;
}
