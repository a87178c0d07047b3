#include "ingame/GridTint.h"

#include <cstdio>
#include <cstring>

#include "engine/LayoutReader.h"
#include "engine/LoaderLibrary.h"
#include "engine/Log.h"
#include "gameplay/GameSharedData.h"
#include "ingame/GridTintLoader.h"

GridTint* GridTint::create() {
    auto* t = engine::make<GridTint>();
    if (!t->init()) return nullptr;  // the pool takes it away
    return t;
}

GridTint::~GridTint() {
    if (gridTintNode) gridTintNode->release();
    if (animationManager) animationManager->release();
}

GridTint* GridTint::loadGridTint() {
    engine::Ref<engine::LoaderLibrary> library(engine::LoaderLibrary::makeDefault());
    library->add("GridTint", GridTintLoader::loader());
    engine::Ref<engine::LayoutReader> reader(engine::LayoutReader::make(library.get()));
    auto* tint = dynamic_cast<GridTint*>(reader->readFile("GameUI/GridTint.ccbi"));
    if (!tint) {
        engine::log("GridTint: \"GameUI/GridTint.ccbi\" did not give a tint");
        return nullptr;
    }
    if (auto* player = dynamic_cast<engine::SequencePlayer*>(tint->userObject())) {
        player->retain();
        tint->animationManager = player;
        tint->setUserObject(nullptr);
    }
    tint->setPosition(0, 0);
    if (tint->gridTintNode) {
        tint->gridTintNode->setScale(tint->gridTintNode->scale() * GameSharedData::getSharedInstance()->maxScale);
    }
    tint->playAnimation("Normal");
    return tint;
}

void GridTint::playAnimation(const std::string& name) {
    if (animationManager) animationManager->run(name);
}

bool GridTint::bindMember(engine::Counted* target, const char* name, engine::Node* node) {
    if (target != this || std::strcmp(name, "gridTintNode") != 0) return false;
    if (!node) {
        char text[160];
        std::snprintf(text, sizeof text, "%s function:%s line:%d", "GridTint.h", "bindMember", 62);
        engine::alertBox(text, "Assert error");
        return true;
    }
    if (node != gridTintNode) {
        if (gridTintNode) gridTintNode->release();
        node->retain();
        gridTintNode = node;
    }
    return true;
}

engine::ButtonHandler GridTint::resolveButton(engine::Counted* target, const char* name) {
    (void)target;
    (void)name;
    return {};
}
