/*
 * Shows the player beside one opponent and starts a new challenge against that opponent.
 * initDataForCell keeps a copy of the record and sets isBot_, which later decides both where the
 * picture comes from and which id list challengeClicked fills. Downloaded pictures arrive in
 * onImageDataRequestComplete and are told apart by tag.
 */
#include "challenges/RivalNode.h"

#include "challenges/ChallengeDiffSelector.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengePictures.h"
#include "challenges/PlayerProfile.h"
#include "challenges/RivalNodeLoader.h"
#include "engine/Stage.h"
#include "ui/ClickSound.h"

const ui::Members<RivalNode> RivalNode::members = {
    {"playerPic", &RivalNode::playerPic},       {"opponentProfilePic", &RivalNode::opponentProfilePic},
    {"playerName", &RivalNode::playerName},     {"playerWins", &RivalNode::playerWins},
    {"opponentName", &RivalNode::opponentName}, {"opponentWins", &RivalNode::opponentWins},
    {"rivalNode", &RivalNode::rivalNode},       {"challengeMenu", &RivalNode::challengeMenu},
};
const ui::Callbacks<RivalNode> RivalNode::callbacks = {
    {"challengeClicked", &RivalNode::challengeClicked},
};

void RivalNode::initDataForCell(const PlayerInfo& record) {
    record_ = record;
    PlayerProfile* profile = PlayerProfile::getInstance();
    challengepicture::fetchInto(this, profile->playerImageUrl, "0");
    if (playerName) playerName->setText(profile->playerName);
    // The opponent's losses are the player's wins against them.
    if (playerWins) playerWins->setText(std::to_string(record.matlost));
    // Set before the opponent's picture is chosen, because the reply handler reads it too.
    isBot_ = PlayerProfile::checkIfBot(record.fburl);
    if (isBot_)
        challengepicture::showBot(opponentProfilePic.get(), record.fburl);
    else
        challengepicture::fetchInto(this, record.fburl, "1");
    if (opponentName) opponentName->setText(record.name);
    if (opponentWins) opponentWins->setText(std::to_string(record.matwon));
}

// A reply without a usable texture leaves the current picture alone. Tag "1" is ignored on a bot's
// row, so a download cannot cover the bot's own picture.
void RivalNode::onImageDataRequestComplete(engine::HttpReply* reply) {
    engine::Texture* texture = challengepicture::textureOf(reply);
    if (!texture) return;
    const std::string tag = challengepicture::tagOf(reply);
    if (tag == "0")
        challengepicture::replace(playerPic, texture);
    else if (tag == "1" && !isBot_)
        challengepicture::replace(opponentProfilePic, texture);
}

void RivalNode::challengeClicked(engine::Counted*) {
    ui::playClickSound();
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    // Both lists are emptied, since ids left from an earlier choice would join this challenge;
    // then only the list that fits the opponent gets its id.
    challenges->botIds.clear();
    challenges->fbIds.clear();
    (isBot_ ? challenges->botIds : challenges->fbIds).push_back(record_.oppid);
    engine::Ref<RivalNode> hold(this);  // the screen lets go of its rows as it cleans up
    // Iterates over a copy, so the loop stays valid even if a clean-up changes or releases the
    // row's own list.
    const std::vector<RemoveScreenObserver*> observers = observers_;
    for (RemoveScreenObserver* o : observers) o->performCleanUp();
    engine::Scene* scene = engine::Scene::make();
    if (ChallengeDiffSelector* selector = ChallengeDiffSelector::getChallengeDiffSelector(1)) scene->add(selector);
    engine::Stage::shared().replaceWithFade(scene, kFade);
}
