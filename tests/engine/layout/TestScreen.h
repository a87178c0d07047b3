/*
 * Records every question the layout reader asks, in order, and keeps the nodes it recognises, so
 * that tests can compare both. The reader first has create() build and initialise the screen, then
 * asks resolveButton and bindMember by name. Accepted nodes are retained through keep() and
 * released in the destructor. ChildPanel is the counterpart that should never be asked.
 */
#pragma once
// A small screen class for the layout tests, written the way the game's screens are: a layer
// that binds members and button callbacks by name, checks each member's kind itself and
// reports a wrong kind through the "Assert error" box.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/CallbackResolver.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"

namespace layouttest {

// Shows the game's assertion box with the place of the check.
#define SCREEN_ASSERT(cond)                                                                                 \
    do {                                                                                                    \
        if (!(cond)) {                                                                                      \
            char text[256];                                                                                 \
            std::snprintf(text, sizeof text, "%s function:%s line:%d", "TestScreen.h", __func__, __LINE__); \
            engine::alertBox(text, "Assert error");                                                         \
        }                                                                                                   \
    } while (0)

class TestScreen : public engine::Layer, public engine::MemberBinder, public engine::CallbackResolver {
public:
    static TestScreen* create() {
        auto* s = new TestScreen();
        if (!s->init()) {
            delete s;
            return nullptr;
        }
        s->autorelease();
        return s;
    }
    // The flag goes up only once the base class has succeeded; bindMember reads it to mark calls
    // that come too early.
    bool init() override {
        if (!Layer::init()) return false;
        initialised = true;
        return true;
    }
    // Gives back the reference keep() took for each slot. A new member slot must be added to this
    // list as well as to bindMember.
    ~TestScreen() override {
        for (engine::Node* n : std::initializer_list<engine::Node*>{colorLayer, popUp, track1, levelCount})
            if (n) n->release();
    }

    // The call is noted before the target is checked, so questions meant for another object show
    // up in the list too. False means the name was not taken.
    bool bindMember(engine::Counted* target, const char* name, engine::Node* node) override {
        calls.push_back(std::string("member:") + name + (initialised ? "" : "(before init)"));
        if (target != this) return false;
        const std::string n = name;
        if (n == "colorLayer") return keep(colorLayer, node);
        if (n == "popUp") return keep(popUp, node);
        if (n == "track1") return keep(track1, node);
        if (n == "levelCount") return keep(levelCount, node);
        return false;
    }

    // An empty handler tells the reader that nobody handles the name.
    engine::ButtonHandler resolveButton(engine::Counted* target, const char* name) override {
        calls.push_back(std::string("callback:") + name);
        if (target != this) return {};
        const std::string n = name;
        // The handler holds a bare pointer to the screen, so it must not be called once the screen
        // is gone.
        if (n == "resumeClicked") return [this](engine::Counted* sender) { clicked("resume", sender); };
        if (n == "quitClicked") return [this](engine::Counted* sender) { clicked("quit", sender); };
        return {};
    }

    void clicked(const std::string& what, engine::Counted* sender) {
        clicks.push_back(what);
        lastSender = sender;
    }

    template <class T>
    bool keep(T*& slot, engine::Node* node) {
        // A node of another kind casts to null, which raises the alert box and leaves the slot as
        // it was.
        T* typed = dynamic_cast<T*>(node);
        SCREEN_ASSERT(typed != nullptr);
        // True even so: the name is known and the fault already reported, so the reader need not
        // treat the member as unhandled.
        if (!typed) return true;
        // Retained before the old node is released, so binding the same node twice cannot destroy
        // it in between.
        typed->retain();
        if (slot) slot->release();
        slot = typed;
        return true;
    }

    bool initialised = false;
    std::vector<std::string> calls;
    std::vector<std::string> clicks;
    // Not retained, so it is good for comparing addresses and not for use after the sender may
    // have gone.
    engine::Counted* lastSender = nullptr;
    engine::ColorLayer* colorLayer = nullptr;
    engine::Node* popUp = nullptr;
    engine::Sprite* track1 = nullptr;
    engine::Label* levelCount = nullptr;
};

// A custom class below the root: it would bind members too, but only the root is asked.
class ChildPanel : public engine::Node, public engine::MemberBinder {
public:
    static ChildPanel* create() {
        auto* c = engine::make<ChildPanel>();
        c->init();
        return c;
    }
    // Accepts every name, so a wrong question would be recorded here and not passed on unnoticed.
    bool bindMember(engine::Counted*, const char* name, engine::Node*) override {
        asked.push_back(name);
        return true;
    }
    std::vector<std::string> asked;
};

}  // namespace layouttest
