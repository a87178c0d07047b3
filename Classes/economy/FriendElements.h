#pragma once
// One row of a friend list: the friend's (or sender's) name, picture and tick, read from
// "GameUI/InviteNode.ccbi" (loader "FriendElements"). Every row starts marked. The rows of a
// send list have an owner, the pop-up, whose selection count and send button follow the marks;
// the rows of a received list have none.
#include <string>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "ui/Screen.h"

// What a send list's rows ask of the pop-up that owns them.
class FriendRowOwner {
public:
    virtual ~FriendRowOwner() = default;
    // The entries of the owner's send list, rows not yet made included.
    virtual int sendListSize() const = 0;
    // Shows the selection count in the owner's count label and enables its send button while the
    // count is above 0.
    virtual void showSelectionCount(int count) = 0;
};

class FriendElements : public engine::Node, public ui::Screen<FriendElements> {
public:
    static constexpr ui::LayoutInfo layout{"FriendElements", "FriendElements", ui::Scale::None, nullptr};
    static const ui::Members<FriendElements> members;
    static const ui::Callbacks<FriendElements> callbacks;
    static constexpr const char* kLayoutFile = "GameUI/InviteNode.ccbi";

    static FriendElements* create() { return engine::create<FriendElements>(); }

    // The number of marked rows in the open send list, shared by every row.
    static int selectionCounter;

    // A row has one cell: every call with another cell index is ignored.
    void setCellInfo(int cell, engine::Color3 colour, const std::string& name);
    void markIndex(int cell);
    void unmarkAll(bool mark);
    bool isMarked(int cell) const;
    void setImageTexture(int cell, engine::Texture* texture);
    void tickmarkClicked(engine::Counted* sender);

    engine::Ref<engine::Sprite> background;  // "background1"
    engine::Ref<engine::Sprite> picture;     // "pic1": the placeholder until the picture arrives
    engine::Ref<engine::Label> name;         // "name1"
    engine::Ref<engine::Node> scaleNode;     // "scalenode"
    engine::Ref<engine::Sprite> tick;        // "tickmark1"
    engine::Ref<engine::Menu> menu;          // "menu": the tick button, tag 0
    int listIndex = 0;
    bool marked = true;
    FriendRowOwner* owner = nullptr;  // the pop-up holding the row; null in received lists
};

using FriendElementsLoader = engine::LoaderOf<FriendElements>;
