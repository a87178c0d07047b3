/*
 * Turns an index into one of three like members of the result screen, and switches its two button
 * menus together.
 */
#include "gameplay/ResultScreen.h"

namespace {

// The pointer is borrowed, as the Ref keeps ownership. An index such as 3 or -1 gives null, so
// callers must test the result.
template <class K>
K* pick(int i, const engine::Ref<K>& a, const engine::Ref<K>& b, const engine::Ref<K>& c) {
    switch (i) {
        case 0: return a.get();
        case 1: return b.get();
        case 2: return c.get();
        default: return nullptr;
    }
}

}  // namespace

engine::Node* ResultScreen::objectiveCopy(int i) const {
    return pick(i, objective1_Copy, objective2_Copy, objective3_Copy);
}
engine::Node* ResultScreen::starPlace(int i) const { return pick(i, star1, star2, star3); }
engine::Sprite* ResultScreen::trueIcon(int i) const { return pick(i, trueIcon1, trueIcon2, trueIcon3); }
engine::Sprite* ResultScreen::falseIcon(int i) const { return pick(i, falseIcon1, falseIcon2, falseIcon3); }

void ResultScreen::setMenusEnabled(bool enabled) {
    if (replayButtonMenu) replayButtonMenu->setEnabled(enabled);
    if (nextButtonMenu) nextButtonMenu->setEnabled(enabled);
}
