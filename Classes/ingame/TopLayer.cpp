/*
 * Reads the stadium layout into a template and builds live layers from it through duplicate. Each
 * of the two child layers copies itself, and this class only joins the copies.
 */
#include "ingame/TopLayer.h"

#include "engine/Log.h"
#include "ingame/AmbientLayer.h"
#include "ingame/GameObjectLayer.h"

const ui::Members<TopLayer> TopLayer::members = {
    {"m_ambientLayer", &TopLayer::m_ambientLayer},
    {"m_gameObjectLayer", &TopLayer::m_gameObjectLayer},
};
const ui::Callbacks<TopLayer> TopLayer::callbacks = {};

TopLayer* TopLayer::create() { return engine::create<TopLayer>(); }

TopLayer* TopLayer::readLayout() {
    const char* file = "Ambient/TopLayer.ccbi";
    // The library is filled before the reader is made from it, with a loader for each custom class
    // the layout names.
    engine::Ref<engine::LoaderLibrary> library(engine::LoaderLibrary::makeDefault());
    library->add("TopLayer", engine::make<engine::LoaderOf<TopLayer>>());
    library->add("AmbientLayer", engine::make<engine::LoaderOf<AmbientLayer>>());
    library->add("GameObjectLayer", engine::make<engine::LoaderOf<GameObjectLayer>>());
    engine::Ref<engine::LayoutReader> reader(engine::LayoutReader::make(library.get()));
    // Null both when the file can't be read and when its root is of another class, so one test
    // covers both cases.
    auto* root = dynamic_cast<TopLayer*>(reader->readFile(file));
    if (!root) {
        ui::reportNoScreen(layout.screen, file);
        return nullptr;
    }
    root->reportMissingMembers();
    return root;
}

// The crowd is added first so that the batsman's layer lies over it. A child that is missing here,
// or can't be copied, is left out. This layer's own scale is not carried over.
TopLayer* TopLayer::duplicate() const {
    TopLayer* copy = create();
    if (!copy) return nullptr;
    copy->setSize(size());
    copy->setAnchor(anchor());
    if (m_ambientLayer) {
        copy->m_ambientLayer = m_ambientLayer->duplicate();
        if (copy->m_ambientLayer) copy->add(copy->m_ambientLayer.get());
    }
    if (m_gameObjectLayer) {
        copy->m_gameObjectLayer = m_gameObjectLayer->duplicate();
        if (copy->m_gameObjectLayer) copy->add(copy->m_gameObjectLayer.get());
    }
    return copy;
}

void TopLayer::setScaleBasedOnDesignResolution(float factor) {
    if (m_ambientLayer) m_ambientLayer->setScale(m_ambientLayer->scale() * factor);
    if (m_gameObjectLayer) m_gameObjectLayer->setScale(m_gameObjectLayer->scale() * factor);
}
