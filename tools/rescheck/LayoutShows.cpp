/*
 * Keeps a table, by layout path, of what a screen's code does to a layout once it is read, and
 * applies it to a node tree. A row gives the nodes to scale with their factors, whether the pop-up
 * is added at the window's middle, and the host it stands on. Scaling, placing and asking for the
 * host are separate lookups of the same row, so a caller passes them the same layout name. A
 * layout without a row is left alone, apart from the tutorial pop-ups, which are told by how their
 * path begins.
 */
#include "LayoutShows.h"

#include <map>
#include <vector>

#include "engine/Menu.h"
#include "engine/Node.h"

namespace looks {
namespace {

// At 640 x 960 the design scale and the largest scale are both 2 (the 320 x 480 design doubled).
constexpr float kScale = 2;

// The table below fills these fields by position, so their order here is the order of the braces
// in a row, and a new field belongs at the end. The names are bare pointers, given as string
// literals, which live as long as the program.
struct Show {
    std::vector<std::pair<const char*, float>> scaled;  // node name (member or id) -> factor
    bool centred = false;                               // the host adds the pop-up at the window's middle
    Host host;
};

// Shared by the three helpers below, which therefore all have z 1000. A row that ends in {} gets
// the defaults instead: no layout, z 0 and the menus left on.
Host host(const char* layout, const char* state, bool menusOff, const char* under) {
    Host h;
    h.layout = layout;
    h.state = state;
    h.z = 1000;
    h.menusOff = menusOff;
    h.under = under;
    return h;
}
// The hub's pop-ups stand on it with its menus off; the level start pop-up on the map; the
// store's cards in the store's panel.
Host onTheHub() { return host("GameUI/HomeScreenUI.ccbi", "", true, ""); }
// Unlike the hub, the map keeps its menus on under the pop-up.
Host onTheMap() { return host("GameUI/LevelSelectionUI.ccbi", "", false, ""); }
// This host alone names a sequence to leave on and a node to hang the layout from; the other two
// leave both empty.
Host inTheStore() { return host("GameUI/MarketUI.ccbi", "In", false, "m_powerUpUINode"); }

// What each screen's scaling step (setScaleBasedOnDesignResolution) and its host do at 640 x 960.
const std::map<std::string, Show>& shows() {
    // Built at the first call and kept, so iterators into it stay valid. A key is compared whole,
    // folder and ending included. A factor of 0.5f * kScale is 1 and leaves the node as read;
    // kScale * 0.85f is 1.7. A factor goes on the node's own scale and a child is drawn within its
    // parent's, so if a node and its ancestor are both listed at 2, the inner one shows 4 times as
    // large.
    static const std::map<std::string, Show> table = {
        {"GameUI/MarketUI.ccbi", {{{"marketNode", kScale}, {"m_colorLayer", kScale}}, false, onTheHub()}},
        {"GameUI/DailyReward.ccbi", {{{"colorLayer", kScale}, {"dailyRewardNode", kScale}}, false, onTheHub()}},
        {"GameUI/SettingsUI.ccbi", {{{"m_colorLayer", kScale}, {"m_settingsNode", kScale}}, false, onTheHub()}},
        {"GameUI/ZeltoPopUp.ccbi", {{{"zeltoPopUp", kScale}, {"bgColor", kScale}}, false, onTheHub()}},
        {"GameUI/GiftUI.ccbi",
         {{{"bgTint", kScale},
           {"sendGiftPopUp", kScale},
           {"recievedGiftPopUp", kScale},
           {"recievedGiftButton", kScale},
           {"sendGiftButton", kScale},
           {"giftBoxTint", kScale},
           {"gift", kScale},
           {"scrollviewcontentsize", kScale},
           {"recievedscrollviewcontentsize", kScale}},
          false,
          onTheHub()}},
        {"GameUI/TicketCounterUI.ccbi",
         {{{"bgTint", kScale},
           {"ticketCounerUI", kScale},
           {"askFriendsPopUp", kScale},
           {"receiveTicketsPopup", kScale},
           {"scrollviewcontentsize", kScale},
           {"recievedscrollviewcontentsize", kScale}},
          false,
          onTheHub()}},
        {"GameUI/ChallengesFBLogin.ccbi", {{{"colorLayer", kScale}, {"offlineNode", kScale}}, false, onTheHub()}},
        {"GameUI/ChallengesOfflineNotif.ccbi", {{{"colorLayer", kScale}, {"offlineNode", kScale}}, false, onTheHub()}},
        {"GameUI/Challenges_Update_Required.ccbi",
         {{{"colorLayer", kScale}, {"updateNode", kScale}}, false, onTheHub()}},
        {"GameUI/Challenges_Invite.ccbi",
         {{{"bgLayer", kScale},
           {"node", kScale},
           {"homeNode", kScale},
           {"addFriend", kScale},
           {"leaderboardNode", kScale}},
          false,
          {}}},
        {"GameUI/Challenges_Profile_Home.ccbi",
         {{{"bgProfileHome", kScale},
           {"colorLayer", kScale},
           {"btnNode", kScale},
           {"backNode", kScale},
           {"leaderboardNode", kScale},
           {"fbShareNode", kScale},
           {"topBg", kScale},
           {"back", kScale},
           {"leaderBoard", kScale},
           {"bragOnFbTouchBox", kScale}},
          false,
          {}}},
        // The stats screen scales the whole card and each row by the design scale.
        {"GameUI/Challenges_Profile_Stats.ccbi", {{{"statsCard", kScale}}, false, {}}},
        {"GameUI/Challenges_Profile_Rival.ccbi", {{{"rivalRow", kScale}}, false, {}}},
        {"GameUI/GameQuitConfirmation.ccbi", {{{"quitConfirmationNode", 0.5f * kScale}}, true, onTheHub()}},
        {"GameUI/Rate_Us_UI.ccbi", {{{"rateUsNode", kScale}, {"rateUsColorLayer", kScale}}, false, {}}},
        {"GameUI/FB_Loading.ccbi", {{{"fbColor", kScale}, {"loadingText", kScale}}, false, {}}},
        {"GameUI/LoadingUI.ccbi",
         {{{"colorGradient", kScale},
           {"label", kScale},
           {"tipLabel", kScale},
           {"dot", kScale},
           {"batAnim", 0.5f * kScale},
           {"loadingAnim", 0.5f * kScale},
           {"bg", kScale}},
          false,
          {}}},
        {"GameUI/HomeScreenUI.ccbi",
         {{{"m_bgNode", kScale},
           {"ballAnimNode", kScale * 0.85f},
           {"batsManAnimNode", kScale * 0.85f},
           {"m_btnBg", kScale},
           {"m_settingsNode", kScale},
           {"m_achievementNode", kScale},
           {"m_marketNode", kScale},
           {"m_socialNode", kScale},
           {"m_challengeNode", kScale},
           {"m_ticketsNode", kScale},
           {"m_careerNode", kScale},
           {"logo", kScale},
           {"versionNumber", kScale},
           {"dailyRewardBtnNode", kScale}},
          false,
          {}}},
        {"GameUI/LevelSelectionUI.ccbi",
         {{{"levelNode", kScale},
           {"levelStar", kScale},
           {"levelTickets", kScale},
           {"backButton", kScale},
           {"pageNumber", kScale},
           {"tournamentName", kScale}},
          false,
          {}}},
        {"GameUI/LevelSelection.ccbi", {{{"levelNode", kScale}}, false, {}}},
        {"GameUI/PreGameUI.ccbi", {{{"preGameNode", 0.5f * kScale}, {"colorLayer", 0.5f * kScale}}, true, onTheMap()}},
        {"GameUI/GamePauseUI.ccbi",
         {{{"colorLayer", 0.5f * kScale}, {"pausePopUpNode", 0.5f * kScale}, {"helpPopUpNode", 0.5f * kScale}},
          true,
          {}}},
        {"GameUI/PauseQuitConfirmation.ccbi", {{{"quitConfirmationNode", 0.5f * kScale}}, true, {}}},
        {"GameUI/PostGame.ccbi",
         {{{"node1", kScale},
           {"node2", kScale},
           {"node3", kScale},
           {"baseElements", kScale},
           {"colorLayer", kScale},
           {"layerGradient", kScale},
           {"gift", kScale},
           {"explosionNode", kScale}},
          false,
          {}}},
        {"GameUI/InGamePowerUpUI.ccbi", {{{"cardsNode", kScale}, {"tintNode", kScale}}, false, {}}},
        // The store's power-up cards stand in its panel, which doubles them.
        {"GameUI/InGamePowerUpUIMarket.ccbi", {{{"", 2}}, false, inTheStore()}},
        {"GameUI/GridTint.ccbi", {{{"gridTintNode", kScale}}, false, {}}},
        {"GameUI/GlassBreakEffect.ccbi", {{{"rootNode", kScale}}, false, {}}},
        {"GameUI/PowerUpTutorial.ccbi", {{{"m_powerUpNode", kScale}, {"handNode", kScale}}, false, {}}},
        {"GameUI/ScoreText.ccbi", {{{"scoreText", kScale}, {"outText", kScale}, {"scoreEffect", kScale}}, false, {}}},
        // The challenge screens, their pop-ups and their rows ("" is the root: a row is scaled whole).
        // The versus screen and the difficulty selector fill the window; the sent, won and lost
        // pop-ups stand on the level's HUD and the received one on the challenge hub, which fills the
        // window with its pending list and its opponent picker.
        {"GameUI/ChallengesNotif_HomeUI.ccbi",
         {{{"bgNode", kScale},
           {"notificBg", kScale},
           {"notificIcon", kScale},
           {"challengesButton", kScale},
           {"notificationButton", kScale},
           {"homeButton", kScale},
           {"addFriendButton", kScale},
           {"playerProfileButton", kScale},
           {"leaderBoardButton", kScale},
           {"touchBox", kScale},
           {"challengeTouchBox", kScale},
           {"notificationTouchBox", kScale},
           {"homeTouchBox", kScale},
           {"addFriendsTouchBox", kScale},
           {"profileTouchBox", kScale},
           {"leaderBoardTouchBox", kScale}},
          false,
          {}}},
        {"GameUI/ChallengesNotifUI.ccbi",
         {{{"askFriendsPopUp", kScale}, {"scrollviewcontentsize", kScale}}, false, {}}},
        {"GameUI/ChallengesNotifNode.ccbi", {{{"", kScale}}, false, {}}},
        {"GameUI/Challenges_Invite_Friends_Scroller.ccbi", {{{"parentNode", kScale}}, false, {}}},
        {"GameUI/Challenges_Difficulty_Selector.ccbi",
         {{{"bgProfileHome", kScale},
           {"btnNode", kScale},
           {"easyNode", kScale},
           {"mediumNode", kScale},
           {"hardNode", kScale},
           {"diffLabel", kScale}},
          false,
          {}}},
        {"GameUI/Challenges_Loading.ccbi", {{{"bgProfileHome", kScale}, {"loadingNode", kScale}}, false, {}}},
        {"GameUI/Challenges_Sent_PopUp.ccbi", {{{"parentNode", kScale}}, false, {}}},
        {"GameUI/Challenges_Received_PopUp.ccbi", {{{"parentNode", kScale}}, false, {}}},
        {"GameUI/Challenges_Won_PopUp.ccbi", {{{"parentNode", kScale}, {"colorLayer", kScale}}, false, {}}},
        {"GameUI/Challenges_Lost_PopUp.ccbi", {{{"parentNode", kScale}, {"colorLayer", kScale}}, false, {}}},
        {"Ambient/TopLayer.ccbi", {{{"m_ambientLayer", kScale}, {"m_gameObjectLayer", kScale}}, false, {}}},
        {"BG/GameBG.ccbi", {{{"m_Sky", kScale}, {"m_grid", kScale}}, false, {}}},
    };
    return table;
}

}  // namespace

// Visits the whole tree, since a menu can stand at any depth, even inside another menu. Nothing
// here turns a menu on again, and root must not be null.
void disableButtons(engine::Node* root) {
    if (auto* menu = dynamic_cast<engine::Menu*>(root)) menu->setEnabled(false);
    for (engine::Node* c : root->children()) disableButtons(c);
}

// Each factor is multiplied onto the scale the node already has, so this is meant to run once on a
// tree: a second call would take a node from 2 to 4.
void showAsTheGameDoes(const std::string& layout, engine::Node* root) {
    auto it = shows().find(layout);
    if (it != shows().end()) {
        // An empty name stands for the root: its first character is the closing zero, so *name is
        // false. A name that finds no node is passed over silently, and a node renamed in the
        // layout but not in the table keeps its size as read.
        for (const auto& [name, factor] : it->second.scaled)
            if (engine::Node* n = *name ? root->findByName(name) : root) {
                // The test is on the node and not on the name, so a name that finds the root
                // itself sets the anchor too.
                if (n == root) n->setAnchor({0, 0});  // a row or a panel scaled whole hangs from its corner
                // The axes are multiplied apart to keep a stretched or mirrored node as it is:
                // scales of -1 and 1.5 become -2 and 3 at a factor of 2.
                n->setScaleX(n->scaleX() * factor);
                n->setScaleY(n->scaleY() * factor);
            }
        // A layout with a row ends here, even if none of its names was found, and never reaches
        // the tutorial rule.
        return;
    }
    // The tutorial pop-ups (one per tutorial level) scale their panel, the child tagged 2.
    if (layout.rfind("GameUI/FtuePopUp_Latest_", 0) == 0)
        if (engine::Node* panel = root->childByTag(2)) panel->setScale(panel->scale() * kScale);
}

// Returns a copy. A layout without a row and a row whose host is {} both give an empty layout
// name, so the answer does not tell them apart. The tutorial pop-ups have no row and so no host.
Host hostOf(const std::string& layout) {
    auto it = shows().find(layout);
    return it == shows().end() ? Host{} : it->second.host;
}

// Moves the root for rows marked centred; otherwise its position stays as it was. It touches no
// scale, and no centred row scales its root through the empty name, so it may run before or after
// showAsTheGameDoes.
void placeOnHost(const std::string& layout, engine::Node* root, engine::Size window) {
    auto it = shows().find(layout);
    if (it == shows().end() || !it->second.centred) return;
    // With the anchor at the corner the root's size plays no part in where it lands: in a window
    // of 640 x 960 the corner goes to (320, 480).
    root->setAnchor({0, 0});
    root->setPosition(window.width / 2, window.height / 2);
}

}  // namespace looks
