#pragma once
// One cell of the challenge hub's pending list (ChallengeScreen), read from
// "GameUI/ChallengesNotifNode.ccbi" (loader "ChallengeNotificNode"): the sender's name and
// picture, the time left of a friend's new challenge, one coloured button by the record's type
// (green: the player won the answered challenge; red: lost; blue: a new challenge to accept) and
// a close button that drops the record. The buttons fire only through the list's scroll view.
#include <string>

#include "engine/HttpReply.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Weak.h"
#include "ui/Screen.h"

class ChallengeScreen;

class FriendElementsChallenge : public engine::Node, public ui::Screen<FriendElementsChallenge> {
public:
    class Loader;
    static constexpr ui::LayoutInfo layout{"FriendElementsChallenge", "ChallengeNotificNode", ui::Scale::None, nullptr};
    static constexpr const char* kLayoutFile = "GameUI/ChallengesNotifNode.ccbi";
    static const ui::Members<FriendElementsChallenge> members;
    static const ui::Callbacks<FriendElementsChallenge> callbacks;

    static FriendElementsChallenge* create() { return engine::create<FriendElementsChallenge>(); }

    // Name, picture and status text of record `index`.
    void initCellData(int index);
    // Shows the button of a record type ("0" won, "1" lost, "2" new); any other text changes
    // nothing.
    void setMenuType(const std::string& type);
    void disableMenu();
    void enableMenu();
    // The action button shown ("greenMenu", else "blueMenu", else "redMenu"); null when none is.
    engine::Menu* visibleActionMenu() const;

    void blueButtonClicked(engine::Counted* sender);
    void redButtonClicked(engine::Counted* sender);
    void greenButtonClicked(engine::Counted* sender);
    void closeButtonClicked(engine::Counted* sender);

    // The sender's picture: a GET of an http or https address; its reply replaces the picture of
    // "pic1". The cell is held until the reply has been handled.
    void downLoadImgFromUrl(const std::string& url, const std::string& tag);
    void onImageDataRequestComplete(engine::HttpReply* response);
    // Shows `texture` in "pic1" at the size the picture had.
    void showPicture(engine::Texture* texture);

    engine::Ref<engine::Node> notificationNode;
    engine::Ref<engine::Menu> blueMenu;
    engine::Ref<engine::Menu> redMenu;
    engine::Ref<engine::Menu> greenMenu;
    engine::Ref<engine::Menu> closeMenu;
    engine::Ref<engine::Label> friendName;
    engine::Ref<engine::Label> statusText;
    engine::Ref<engine::Sprite> pic1;

    // The record the cell shows.
    int index = 0;
    // The list that built it.
    engine::Weak<ChallengeScreen> owner;
    // The record type last applied by setMenuType.
    int menuType = -1;
    // A picture request is under way.
    bool pictureRequested = false;
};

class FriendElementsChallenge::Loader : public engine::LoaderOf<FriendElementsChallenge> {
public:
    static Loader* loader() { return engine::make<Loader>(); }
};
using FriendElementsChallengeLoader = FriendElementsChallenge::Loader;
