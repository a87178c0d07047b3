/*
 * Fills the player's card from the shared PlayerProfile and runs an XP bar over the layout's
 * placeholder sprite. getRivalScreen loads the layout and calls initDataForStatsScreen, which
 * writes the labels, requests the picture and builds the bar. The picture comes back later through
 * onImageDataRequestComplete, matched by its tag. Labels the layout did not bind are skipped.
 */
#include "challenges/ProfileStatsNode.h"

#include <cstdio>

#include "challenges/ChallengePictures.h"
#include "challenges/PlayerProfile.h"
#include "challenges/ProfileStatsNodeLoader.h"
#include "engine/Action.h"
#include "ui/ClickSound.h"

namespace {

// The longest pattern, "%d/%d XP", needs at most 26 characters with two 32-bit ints, so 48 is
// enough; anything longer would be cut off. Patterns with one number ignore b.
std::string format(const char* pattern, int a, int b = 0) {
    char text[48];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

void setText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

const ui::Members<ProfileStatsNode> ProfileStatsNode::members = {
    {"profileStatsNode", &ProfileStatsNode::profileStatsNode},
    {"bragOnFbMenu", &ProfileStatsNode::bragOnFbMenu},
    {"playerProfilePic", &ProfileStatsNode::playerProfilePic},
    {"prevLevelText", &ProfileStatsNode::prevLevelText},
    {"nextLevelText", &ProfileStatsNode::nextLevelText},
    {"playerName", &ProfileStatsNode::playerName},
    {"xpText", &ProfileStatsNode::xpText},
    {"totalWins", &ProfileStatsNode::totalWins},
    {"totalDefeats", &ProfileStatsNode::totalDefeats},
    {"bgLayer", &ProfileStatsNode::bgLayer},
    {"progressBarParent", &ProfileStatsNode::progressBarParent},
    {"progressBarSprite", &ProfileStatsNode::progressBarSprite},
};
const ui::Callbacks<ProfileStatsNode> ProfileStatsNode::callbacks = {
    {"bragOnFb", &ProfileStatsNode::bragOnFb},
};

ProfileStatsNode* ProfileStatsNode::getRivalScreen() {
    ProfileStatsNode* card = ui::loadLayout<ProfileStatsNode>("GameUI/Challenges_Profile_Stats.ccbi");
    if (!card) return nullptr;
    card->animationManager = nullptr;
    card->initDataForStatsScreen();
    return card;
}

// Measures the XP within the current level, not from zero: with start 100, end 300 and xp 150 the
// result is 50 / 200, so 25. Equal bounds return early because they would divide by zero, and XP
// outside the bounds is clamped to 0 or 100.
float ProfileStatsNode::xpPercent(int level, int xp, int start, int end) {
    (void)level;
    if (end == start) return 100;  // the top level
    const float p = float(xp - start) / float(end - start) * 100.0f;
    return p < 0 ? 0 : (p > 100 ? 100 : p);
}

void ProfileStatsNode::initDataForStatsScreen() {
    PlayerProfile* profile = PlayerProfile::getInstance();
    // The background stays hidden except while bragOnFb shares the card.
    if (bgLayer) bgLayer->setVisible(false);
    // The tag must equal the one onImageDataRequestComplete compares with, or the picture is
    // dropped.
    challengepicture::fetchInto(this, profile->playerImageUrl, "1");
    setText(playerName, profile->playerName);
    float percent = 0;
    if (const PlayerInfo* me = profile->userInfo.get()) {
        const int level = me->level;
        const int start = profile->getStartXpValue(level);
        const int end = profile->getEndXpValue(level);
        setText(prevLevelText, format("LV-%d", level));
        setText(nextLevelText, format("LV-%d", level + 1));
        // The label shows XP against the level's end, while the bar counts from its start: 150 XP
        // between 100 and 300 reads "150/300 XP" with the bar at 25 percent.
        setText(xpText, format("%d/%d XP", me->XP, end));
        setText(totalWins, format("%d", me->matwon));
        setText(totalDefeats, format("%d", me->matlost));
        percent = xpPercent(level, me->XP, start, end);
    } else {
        setText(prevLevelText, format("LV-%d", 0));
        setText(nextLevelText, format("LV-%d", 1));
        setText(xpText, format("%d/100 XP", 0));
        setText(totalWins, "0");
        setText(totalDefeats, "0");
    }
    // The labels are complete by now, so a layout without the bar's nodes loses only the bar.
    if (!progressBarSprite || !progressBarParent) return;
    // The sprite serves as a template: it is hidden, and the bar takes over its picture, position,
    // anchor and scale.
    progressBarSprite->setVisible(false);
    engine::Sprite* picture = engine::Sprite::fromFile(progressBarSprite->pictureName());
    progressBar = engine::ProgressBar::bar(picture);
    if (!progressBar) return;
    progressBar->setMidpoint({0, 0});
    progressBar->setChangeRate({1, 0});
    progressBar->setPosition(progressBarSprite->position());
    progressBar->setAnchor(progressBarSprite->anchor());
    progressBar->setScaleX(progressBarSprite->scaleX());
    progressBar->setScaleY(progressBarSprite->scaleY());
    progressBar->setPercent(0);
    progressBarParent->add(progressBar.get(), kBarZ);
    // Keeps the XP text above the bar, 10000 against 100; reordering applies only to a child of
    // the same parent.
    if (xpText && xpText->parent() == progressBarParent.get()) progressBarParent->reorder(xpText.get(), kXpTextZ);
    progressBar->run(engine::Action::meterTo(kBarSeconds, 0, percent));
}

void ProfileStatsNode::onImageDataRequestComplete(engine::HttpReply* reply) {
    engine::Texture* texture = challengepicture::textureOf(reply);
    if (texture && challengepicture::tagOf(reply) == "1") challengepicture::replace(playerProfilePic, texture);
}

void ProfileStatsNode::bragOnFb(engine::Counted*) {
    ui::playClickSound();
    // Shown just around the share call so that the snapshot has the card's background.
    if (bgLayer) bgLayer->setVisible(true);
    PlayerProfile::getInstance()->postImageOnFb("/profilebg.png");
    if (bgLayer) bgLayer->setVisible(false);
}
