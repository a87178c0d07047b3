#include "ingame/FtuePopUpNew.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "gameplay/GameSharedData.h"

namespace {

constexpr int kMainNodeTag = 2;

void show(engine::Node* n, bool visible) {
    if (n) n->setVisible(visible);
}

}  // namespace

const ui::Members<FtuePopUpNew> FtuePopUpNew::members = {
    {"ftueNodeTop", &FtuePopUpNew::ftueNodeTop},
    {"topTint", &FtuePopUpNew::topTint},
    {"topBg", &FtuePopUpNew::topBg},
    {"coach1", &FtuePopUpNew::coach1},
    {"coach2", &FtuePopUpNew::coach2},
    {"coach3", &FtuePopUpNew::coach3},
    {"coachBottom", &FtuePopUpNew::coachBottom},
    {"bottomBg", &FtuePopUpNew::bottomBg},
};
const ui::Callbacks<FtuePopUpNew> FtuePopUpNew::callbacks = {};

FtuePopUpNew* FtuePopUpNew::create() { return engine::create<FtuePopUpNew>(); }

FtuePopUpNew* FtuePopUpNew::loadFtuePopUpNew(int level) {
    FtuePopUpNew* popUp = ui::loadLayout<FtuePopUpNew>("GameUI/FtuePopUp_Latest_" + std::to_string(level) + ".ccbi");
    if (!popUp) return nullptr;
    popUp->mainNode = popUp->childByTag(kMainNodeTag);
    if (popUp->mainNode)
        popUp->mainNode->setScale(popUp->mainNode->scale() * GameSharedData::getSharedInstance()->designScale);
    else
        engine::log("FtuePopUpNew: the layout of level %d has no child with tag %d", level, kMainNodeTag);
    return popUp;
}

bool FtuePopUpNew::bindOtherMember(const std::string& name, engine::Node* node) {
    if (!node) return false;
    messages[name] = node;
    return true;
}

void FtuePopUpNew::showOnlyMessage(const std::string& name) {
    for (auto& m : messages) show(m.second.get(), false);
    auto it = messages.find(name);
    if (it != messages.end())
        show(it->second.get(), true);
    else
        engine::log("Tutorial pop-up has no message %s", name.c_str());
}

void FtuePopUpNew::playAnimation(const std::string& name, const std::string& coach) {
    const int n = std::atoi(coach.c_str());  // 0 when the text is no number
    show(coach1.get(), n == 0);
    show(coach2.get(), n == 1);
    show(topBg.get(), true);
    show(topTint.get(), true);
    show(coachBottom.get(), false);
    show(bottomBg.get(), false);
    showOnlyMessage(name);
    runSequence("PopUpIn");
}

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
