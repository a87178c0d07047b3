/*
 * Taps a button by feeding touches through the router, and splits a rule's report into layout and
 * text.
 */
#include "ShownPlay.h"

#include "SceneButtons.h"
#include "engine/Menu.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

namespace shown {

bool press(const std::string& callback) {
    const engine::MenuItem* button = SceneButtons::find(callback);
    if (!button) return false;
    const engine::Point p = SceneButtons::centre(button);
    // The router is fed y flipped against the window height: in a window 320 high, a centre at y
    // 100 goes in as 220.
    const engine::Point view{p.x, engine::Stage::shared().winSize().height - p.y};
    engine::TouchRouter::shared().feed(engine::Phase::Began, 0, view);
    engine::Stage::shared().step();
    engine::TouchRouter::shared().feed(engine::Phase::Ended, 0, view);
    engine::Stage::shared().step();
    return true;
}

ShownProblem problemAt(const std::string& moment, const std::string& problem) {
    // Only the first ": " splits, so "a: b: c" gives layout "a" and text "b: c".
    const size_t colon = problem.find(": ");
    if (colon == std::string::npos) return {"", moment, problem};
    return {colon == 0 ? std::string() : problem.substr(0, colon), moment, problem.substr(colon + 2)};
}

}  // namespace shown
