/*
 * Shows one tutorial message at a time in the top or the bottom panel of a level's pop-up. While
 * the layout is read, bindOtherMember collects the message nodes by name; later playAnimation or
 * playBottomAnimation sets the visible panel parts, switches to the named message and runs
 * "PopUpIn".
 */
#include "ingame/FtuePopUpNew.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "ui/LayoutFaults.h"

namespace {

constexpr int kPanelTag = 2;

void show(engine::Node* n, bool visible) {
    if (n) n->setVisible(visible);
}

}  // namespace

const ui::Members<FtuePopUpNew> FtuePopUpNew::members = {
    {"ftueNodeTop", &FtuePopUpNew::ftueNodeTop},
    {"bottomBg", &FtuePopUpNew::bottomBg},
    {"topBg", &FtuePopUpNew::topBg},
    {"topTint", &FtuePopUpNew::topTint},
    {"coach1", &FtuePopUpNew::coach1},
    {"coach2", &FtuePopUpNew::coach2},
    {"coach3", &FtuePopUpNew::coach3},
    {"coachBottom", &FtuePopUpNew::coachBottom},
};
const ui::Callbacks<FtuePopUpNew> FtuePopUpNew::callbacks = {};

FtuePopUpNew* FtuePopUpNew::create() { return engine::create<FtuePopUpNew>(); }

FtuePopUpNew* FtuePopUpNew::loadFtuePopUpNew(int level) {
    engine::log("++Loading pauseScreen");
    FtuePopUpNew* popUp = ui::loadLayout<FtuePopUpNew>("GameUI/FtuePopUp_Latest_" + std::to_string(level) + ".ccbi");
    // A missing panel is only logged and the pop-up is still returned, so users of panelNode have
    // to expect null.
    if (popUp && !popUp->panelNode)
        engine::log("FtuePopUpNew: the layout of level %d has no child with tag %d", level, kPanelTag);
    engine::log("--Loading pauseScreen");
    return popUp;
}

// Multiplies the panel's present scale, so a second call would scale it again.
void FtuePopUpNew::setScaleBasedOnDesignResolution(float factor) {
    panelNode = childByTag(kPanelTag);
    if (panelNode) panelNode->setScale(panelNode->scale() * factor);
}

// Returns true on each path, also for a node that is not kept.
bool FtuePopUpNew::bindOtherMember(const std::string& name, engine::Node* node) {
    if (!node) {
        ui::reportLayoutFault(layout.screen, "bindMember", 0, "message \"" + name + "\" is null");
        return true;
    }
    // With 120 slots the last index used is 119; at a count of 120 the array is full.
    if (messageCount >= kMessageSlots) {
        // One report per pop-up; every message past the last slot is left out.
        if (!slotsFullReported)
            ui::reportLayoutFault(
                layout.screen, "bindMember", 0,
                "message \"" + name + "\" is beyond the " + std::to_string(kMessageSlots) + " the pop-up holds");
        slotsFullReported = true;
        engine::log("FtuePopUpNew: message %s left out", name.c_str());
        return true;
    }
    // The slot holds the reference that keeps the node alive; the map entry is a bare pointer that
    // relies on it.
    messageSlots[size_t(messageCount)] = node;
    messageNodes[name] = node;
    ++messageCount;
    return true;
}

// All messages are hidden first, so an unknown name leaves the panel without text.
void FtuePopUpNew::showOnlyMessage(const std::string& name) {
    for (auto& m : messageNodes) show(m.second, false);
    auto it = messageNodes.find(name);
    if (it != messageNodes.end())
        show(it->second, true);
    else
        engine::log("Tutorial pop-up has no message %s", name.c_str());
}

void FtuePopUpNew::playAnimation(const std::string& name, const std::string& coach) {
    const int n = std::atoi(coach.c_str());  // 0 when the text is no number
    // "0" shows coach1, "1" coach2, "2" neither; text that is no number counts as 0 and shows
    // coach1.
    show(coach1.get(), n == 0);
    show(coach2.get(), n == 1);
    show(topBg.get(), true);
    show(topTint.get(), true);
    show(coachBottom.get(), false);
    show(bottomBg.get(), false);
    showOnlyMessage(name);
    runSequence("PopUpIn");
}

// Sets the top parts as well, since the same pop-up may have shown its top panel before.
void FtuePopUpNew::playBottomAnimation(const std::string& name) {
    show(coach1.get(), false);
    show(coach2.get(), false);
    show(topBg.get(), false);
    show(topTint.get(), false);
    show(coachBottom.get(), true);
    show(bottomBg.get(), true);
    showOnlyMessage(name);
    runSequence("PopUpIn");
}
