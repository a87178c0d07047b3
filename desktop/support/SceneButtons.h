#pragma once
// The buttons of the running scene as a player sees them, found by the callback names their
// layouts bind: a button counts when it is enabled, its menu is enabled and it and all its
// ancestors are visible (what the menu's own touch test asks). Also the name a transcript gives a
// scene: the class of its first layer.
#include <string>

#include "engine/Geometry.h"

namespace engine {
class MenuItem;
class Node;
class Scene;
}  // namespace engine

class SceneButtons {
public:
    // The first shown button of the running scene (depth-first, in child order) bound to
    // `callback`, and with `tag` unless that is negative; null when there is none.
    static engine::MenuItem* find(const std::string& callback, int tag = -1);
    // The first button shown of the callbacks in `callbacks`, in that order of preference.
    static engine::MenuItem* firstOf(std::initializer_list<const char*> callbacks);
    // The callbacks of every shown button of the running scene, in tree order (what a stuck
    // career reports).
    static std::string shownCallbacks();
    // The middle of the button's box, in scene coordinates.
    static engine::Point centre(const engine::Node* button);
    // The class of the scene's first child ("SplashLayer", "HomeScreen", "GamePlay", ...), or
    // "Scene" for a scene without children.
    static std::string sceneName(const engine::Scene* scene);
};
