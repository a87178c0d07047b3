#pragma once
// The result screen of a level, read from "GameUI/PostGame.ccbi": the loss panel, the win panel
// with three objective lines and three star places, the reward panel (a power-up card, tickets,
// or the level of the next reward), the unlocked-card panel, the tutorial pop-ups of lost
// tutorial levels, the confetti, and the buttons that leave the level (next, map, close,
// replay). The level-end flow of the board makes it once per level, adds it to the HUD and
// decides what shows when (the board knows it as its ResultScreen).
#include <map>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "gameplay/ResultScreen.h"
#include "ui/Screen.h"

class Star;

class PostGameScreen : public ResultScreen, public ui::Screen<PostGameScreen> {
public:
    static constexpr ui::LayoutInfo layout{"PostGameScreen", "PostGame", ui::Scale::Design, nullptr};
    static const ui::Members<PostGameScreen> members;
    static const ui::Callbacks<PostGameScreen> callbacks;
    // The tutorial levels whose lost result screen shows a pop-up, by their layout member names.
    static const char* const kTutorialPopUps[10];
    // The sheet of the card faces.
    static constexpr const char* kCardSheet = "GameUI/PowerUpCard/PowerUpsCards.plist";
    // The map buttons that leave without the level start pop-up of the next level.
    static bool isMapOnlyTag(int tag) { return tag == 100 || tag == 101 || tag == 104; }

    static PostGameScreen* create();
    PostGameScreen();
    // Reads the layout: the screen at (0, 0), the ticks and crosses hidden, scaled by the design
    // scale. The caller adds it.
    static PostGameScreen* loadPostGameScreen();
    // Scales the panels by `scale`, the base elements by the larger design scale, the confetti
    // anchor by the design scale.
    void setScaleBasedOnDesignResolution(float scale);

    // ResultScreen
    void playAnimation(const std::string& name) override { runSequence(name); }
    void setObjective() override;
    void incrementStarCounterForPostGameScreen() override;
    void addStarInPostGameScreen(int place) override;
    void playStarsIdle() override;
    int starCount() const override { return m_starCount; }
    void showObjectiveLine(int n) override;
    void addAndPlayExlplosion() override;
    void setRewardType(RewardType type, Inventory::Items item, int amount) override;
    void setNoReward(int level) override;
    void setCardType(Inventory::Items item) override;
    void setVisibilityForTutorialPopUp(bool show, const std::string& levelText) override;
    // The rate-us pop-up (of the shell) opens on the screen.
    void showRateUsPop() override;

    // Buttons. Each is ignored once one of them has started leaving the screen (busy).
    void nextButtonClicked(engine::Counted* sender) override;
    void backButtonClicked(engine::Counted* sender);
    void closeButtonClicked(engine::Counted* sender);
    void replayClicked(engine::Counted* sender);
    void backButtonAfterTicketIsZero(engine::Counted* sender);
    // Leaves the level for the level map.
    void processNextButton();
    void processBackButton() {}
    void initPreGameScreen() {}

    // The tutorial pop-ups are kept by name (the ten names above).
    bool bindOtherMember(const std::string& name, engine::Node* node);
    // Reports each tutorial pop-up the layout did not give.
    void reportMissingPopUps();

    // Members the flow reaches are ResultScreen's; the screen's own follow.
    engine::Ref<engine::Node> node3;
    engine::Ref<engine::Node> baseElements;
    engine::Ref<engine::ColorLayer> colorLayer;
    engine::Ref<engine::Node> gradientNode;
    engine::Ref<engine::ColorLayer> layerGradient;
    engine::Ref<engine::Label> objective1Text, objective2Text, objective3Text;
    engine::Ref<engine::Label> objective1Text_Copy, objective2Text_Copy, objective3Text_Copy;
    engine::Ref<engine::Sprite> trueIcon1_Copy, trueIcon2_Copy, trueIcon3_Copy;
    engine::Ref<engine::Sprite> falseIcon1_Copy, falseIcon2_Copy, falseIcon3_Copy;
    engine::Ref<engine::Node> nodeForStars;
    engine::Ref<engine::Sprite> card1, card2, card3;
    engine::Ref<engine::Label> cardAmountText;
    engine::Ref<engine::Node> cardNode;
    engine::Ref<engine::Sprite> card1Sprite, card2Sprite;
    engine::Ref<engine::Node> ticketNode;
    engine::Ref<engine::Label> rewardText, cAmountText;
    engine::Ref<engine::Label> nextRewardText;
    engine::Ref<engine::Node> objective1, objective2, objective3;
    engine::Ref<engine::Node> explosionNode;
    engine::Ref<engine::Node> mapBtn, retryBtn;
    std::map<std::string, engine::Ref<engine::Node>> tutorialPopUps;

    engine::Ref<engine::Node> rateUs;  // the rate-us pop-up once it has been opened
    std::vector<engine::Ref<Star>> stars;
    int m_starCount = 0;
    bool busy = false;

private:
    // Starts leaving: busy set, the loading overlay shown, `then` after `seconds`.
    void leaveAfter(float seconds, void (PostGameScreen::*then)());
    void addStarAt(int place);
};

// Makes the result screen for the layout reader (registered as "PostGame").
using PostGameScreenLoader = engine::LoaderOf<PostGameScreen>;
