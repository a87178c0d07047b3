/*
 * Makes autoreleased scenes that take the stage's window size when init runs and ignore their
 * anchor.
 */
#include "engine/Layer.h"
#include "engine/Stage.h"

namespace engine {

Scene* Scene::make() {
    Scene* s = new Scene;
    if (!s->init()) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Scene::init() {
    setSize(Stage::shared().winSize());
    setIgnoresAnchor(true);
    return true;
}

}  // namespace engine
