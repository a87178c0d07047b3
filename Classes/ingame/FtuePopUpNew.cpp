#include "ingame/FtuePopUpNew.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace {

void show(engine::Node* n, bool visible) {
    if (n) n->setVisible(visible);
}

void keep(engine::Node*& field, engine::Node* node) {
    if (node == field) return;
    if (node) node->retain();
    if (field) field->release();
    field = node;
}

}  // namespace

FtuePopUpNew* FtuePopUpNew::create() {
    auto* p = engine::make<FtuePopUpNew>();
    if (!p->init()) return nullptr;  // the pool takes it away
    return p;
}

FtuePopUpNew::~FtuePopUpNew() {
    for (engine::Node* n : {ftueNodeTop, topTint, topBg, coach1, coach2, coach3, coachBottom, bottomBg})
        if (n) n->release();
    for (auto& m : messages)
        if (m.second) m.second->release();
    if (animationManager) animationManager->release();
}

bool FtuePopUpNew::bindMember(engine::Counted* target, const char* name, engine::Node* node) {
    if (target != this || !node) return false;
    const std::string n = name;
    engine::Node** field = n == "ftueNodeTop" ? &ftueNodeTop
                           : n == "topTint"   ? &topTint
                           : n == "topBg"     ? &topBg
                           : n == "coach1"    ? &coach1
                           : n == "coach2"    ? &coach2
                           : n == "coach3"    ? &coach3
                           : n == "coachBottom" ? &coachBottom
                           : n == "bottomBg"  ? &bottomBg
                                              : nullptr;
    if (field) {
        keep(*field, node);
        return true;
    }
    keep(messages[n], node);
    return true;
}

void FtuePopUpNew::showOnlyMessage(const std::string& name) {
    for (auto& m : messages) show(m.second, false);
    auto it = messages.find(name);
    if (it != messages.end())
        show(it->second, true);
    else
        engine::log("Tutorial pop-up has no message %s", name.c_str());
}

void FtuePopUpNew::playAnimation(const std::string& name, const std::string& coach) {
    const int n = std::atoi(coach.c_str());  // 0 when the text is no number
    show(coach1, n == 0);
    show(coach2, n == 1);
    show(topBg, true);
    show(topTint, true);
    show(coachBottom, false);
    show(bottomBg, false);
    showOnlyMessage(name);
    runSequence("PopUpIn");
}

void FtuePopUpNew::playBottomAnimation(const std::string& name) {
    show(coach1, false);
    show(coach2, false);
    show(topBg, false);
    show(topTint, false);
    show(coachBottom, true);
    show(bottomBg, true);
    showOnlyMessage(name);
    runSequence("PopUpIn");
}

void FtuePopUpNew::runSequence(const std::string& name) {
    if (animationManager) animationManager->run(name);
}
