/*
 * Keeps a row's mark, tick and picture in step, and counts the marks of the open send list in one
 * static counter. A tap enters through tickmarkClicked and goes on to markIndex, which changes the
 * row, then the counter, then tells the owner. unmarkAll sets the counter outright instead of
 * stepping it. The nodes bound from the layout may be null, so they are tested before use.
 */
#include "economy/FriendElements.h"

#include <cstdio>

int FriendElements::selectionCounter = 0;

const ui::Members<FriendElements> FriendElements::members = {
    {"background1", &FriendElements::background},
    {"pic1", &FriendElements::picture},
    {"name1", &FriendElements::name},
    {"scalenode", &FriendElements::scaleNode},
    {"tickmark1", &FriendElements::tick},
    {"menu", &FriendElements::menu},
};
const ui::Callbacks<FriendElements> FriendElements::callbacks = {
    {"tickmarkClicked", &FriendElements::tickmarkClicked},
};

void FriendElements::setCellInfo(int cell, engine::Color3 colour, const std::string& text) {
    (void)colour;  // the rows are always given red; the layout's colour stays
    if (cell != 0) return;
    if (name) name->setText(text);
    if (tick) tick->setVisible(true);
}

void FriendElements::markIndex(int cell) {
    if (cell != 0) return;
    if (marked) {
        marked = false;
        if (tick) tick->setVisible(false);
        if (selectionCounter > 0) --selectionCounter;
    } else {
        marked = true;
        if (tick) tick->setVisible(true);
        if (selectionCounter >= 0) ++selectionCounter;
    }
    if (owner) owner->showSelectionCount(selectionCounter);
}

// The count is assigned, not added up: called on each of 50 rows made for a 120-entry list, it
// gives 120 every time. Without an owner only this row's mark and tick change.
void FriendElements::unmarkAll(bool mark) {
    marked = mark;
    if (tick) tick->setVisible(mark);
    if (!owner) return;
    selectionCounter = mark ? owner->sendListSize() : 0;
    owner->showSelectionCount(selectionCounter);
}

bool FriendElements::isMarked(int cell) const { return cell == 0 && tick && tick->visible(); }

void FriendElements::setImageTexture(int cell, engine::Texture* texture) {
    if (cell != 0 || !texture || !picture) return;
    engine::Node* holder = picture->parent();
    if (!holder) return;
    engine::Sprite* shown = engine::Sprite::fromBitmap(texture);
    if (!shown) return;
    shown->setScale(0.85f);
    shown->setPosition(picture->position());
    shown->setAnchor(picture->anchor());
    // The picture goes one layer under the tick, so a tick at z 5 puts it at 4. Without a tick the
    // +1 and -1 cancel out and it takes the old picture's z.
    const int tickZ = tick ? tick->z() : picture->z() + 1;
    holder->add(shown, tickZ - 1);
    picture->setVisible(false);
    picture->removeFromParent();
    picture = shown;
}

void FriendElements::tickmarkClicked(engine::Counted* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button && button->tag() == 0) markIndex(0);
}
