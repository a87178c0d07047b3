#pragma once
// The screen scaffold: every layout-file screen of the game is made the same small way (worked
// example in Classes/README.md).
//
//   class PauseScreen : public engine::Layer, public ui::Screen<PauseScreen> {
//   public:
//       static constexpr ui::LayoutInfo layout{"PauseScreen", "PauseScreen", ui::Scale::Max, nullptr};
//       static const ui::Members<PauseScreen> members;      // {"track1", &PauseScreen::track1}, ...
//       static const ui::Callbacks<PauseScreen> callbacks;  // {"resumeButtonClicked",
//       &PauseScreen::resumeButtonClicked}, ... static PauseScreen* create() { return engine::create<PauseScreen>(); }
//       static PauseScreen* loadPauseScreen() { return ui::loadLayout<PauseScreen>("GameUI/GamePauseUI.ccbi"); }
//       void setScaleBasedOnDesignResolution(float scale);  // only when layout.scale is not None
//       engine::Ref<engine::Sprite> track1;
//       void resumeButtonClicked(engine::Counted* sender);
//   };
//
// Members are bound only for the root (the screen itself), each into an engine::Ref<K> field
// when the node is a K. A member of the wrong kind, a null member, a member of the table that the
// layout does not bind, and a button callback the table does not name are each reported once
// through the game's assertion box ("Assert error", "<Screen>.h function:<hook> line:<n>", n the
// entry's place in its table counted from 1, or 0 for a name outside it), with a log line that
// names the member; the screen goes on without it. Member names outside the table are ignored
// unless the screen keeps them (bindOtherMember).
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/CallbackResolver.h"
#include "engine/Counted.h"
#include "engine/LayoutReader.h"
#include "engine/LoaderLibrary.h"
#include "engine/MemberBinder.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "engine/SequencePlayer.h"
#include "engine/Weak.h"
#include "ui/LayoutFaults.h"

namespace ui {

// The factor that a screen's setScaleBasedOnDesignResolution gets once its layout is read:
// GameSharedData::designScale, GameSharedData::maxScale, or no call.
enum class Scale { None, Design, Max };

// Which sequences open a pop-up that keeps open flags: "In", or "In" and "Idle"; "Out" and
// "Normal" close it; any other sequence leaves its flags as they are.
enum class Opens { In, InOrIdle };

// What loadLayout needs to know of a screen class.
struct LayoutInfo {
    const char* screen;  // the class, as reports name it
    const char* loader;  // the class name the layout gives its root ("class"), the loader's name
    Scale scale;         // what setScaleBasedOnDesignResolution gets after the read
    const char* first;   // the sequence the load runs last, or null (the host runs it)
};

// One entry of a screen's member table: {"track1", &PauseScreen::track1}.
template <class T>
class Member {
public:
    template <class K, class C>
    Member(const char* name, engine::Ref<K> C::*field)
        : name(name), kind(engine::layoutKindOf<K>()), bind([field](T& screen, engine::Node* node) {
              K* typed = dynamic_cast<K*>(node);
              if (!typed) return false;
              screen.*field = typed;
              return true;
          }) {}

    const char* name;
    const char* kind;  // the layout type a node of the field's class has
    std::function<bool(T& screen, engine::Node* node)> bind;
};
template <class T>
using Members = std::vector<Member<T>>;

// One entry of a screen's callback table: {"resumeButtonClicked", &PauseScreen::resumeButtonClicked}.
template <class T>
class Callback {
public:
    Callback(const char* name, void (T::*handler)(engine::Counted* sender)) : name(name), withSender(handler) {}
    Callback(const char* name, void (T::*handler)()) : name(name), withoutSender(handler) {}

    const char* name;
    void (T::*withSender)(engine::Counted*) = nullptr;
    void (T::*withoutSender)() = nullptr;
};
template <class T>
using Callbacks = std::vector<Callback<T>>;

// The screen side: member and callback binding from the tables, the kept animation manager and
// the sequence helpers. T is the screen class, an engine node that derives from Screen<T>.
template <class T>
class Screen : public engine::MemberBinder, public engine::CallbackResolver {
public:
    // The layout's animation manager (its sequence player), kept by loadLayout.
    engine::Ref<engine::SequencePlayer> animationManager;

    // Runs a sequence of the layout (an unknown name is the sequence player's report).
    void runSequence(const std::string& name) {
        if (animationManager) animationManager->run(name);
    }
    // Runs a sequence and, once it completes, `then`; the completion is cleared before `then`
    // runs, so `then` may run the next sequence.
    void runSequence(const std::string& name, std::function<void()> then) {
        if (!animationManager) return;
        if (!then) {
            animationManager->clearOnComplete();
            animationManager->run(name);
            return;
        }
        engine::Weak<engine::SequencePlayer> player(animationManager.get());
        animationManager->setOnComplete(self(), [player, then = std::move(then)] {
            if (engine::SequencePlayer* p = player.get()) p->clearOnComplete();
            then();
        });
        animationManager->run(name);
    }
    // The playAnimation of a pop-up that keeps open flags (isOpen, isShown): the flags follow the
    // sequence (set by the ones that open it, cleared by "Out" and "Normal"), then it runs.
    template <class... Flags>
    void runKeepingOpen(const std::string& name, Opens opens, Flags&... flags) {
        if (name == "In" || (opens == Opens::InOrIdle && name == "Idle"))
            ((flags = true), ...);
        else if (name == "Out" || name == "Normal")
            ((flags = false), ...);
        runSequence(name);
    }
    // The usual pair of a pop-up.
    void playIn(std::function<void()> then = {}) { runSequence("In", std::move(then)); }
    void playOut(std::function<void()> then = {}) { runSequence("Out", std::move(then)); }

    bool bindMember(engine::Counted* target, const char* name, engine::Node* node) override {
        if (target != self()) return false;
        const Members<T>& table = T::members;
        for (size_t i = 0; i < table.size(); ++i) {
            const Member<T>& m = table[i];
            if (m.name != std::string(name)) continue;
            if (!node) {
                reportOnce(m.name, "bindMember", int(i) + 1, std::string("member \"") + name + "\" is null");
            } else if (!m.bind(*self(), node)) {
                reportOnce(m.name, "bindMember", int(i) + 1, std::string("member \"") + name + "\" is not a " + m.kind);
            } else {
                bound_.insert(m.name);
            }
            return true;
        }
        return self()->bindOtherMember(name, node);
    }

    engine::ButtonHandler resolveButton(engine::Counted* target, const char* name) override {
        if (target != self()) return {};
        const Callbacks<T>& table = T::callbacks;
        for (const Callback<T>& c : table) {
            if (c.name != std::string(name)) continue;
            engine::Weak<T> screen(self());
            if (c.withSender) {
                auto h = c.withSender;
                return [screen, h](engine::Counted* sender) {
                    if (T* s = screen.get()) (s->*h)(sender);
                };
            }
            auto h = c.withoutSender;
            return [screen, h](engine::Counted*) {
                if (T* s = screen.get()) (s->*h)();
            };
        }
        reportOnce(std::string("callback:") + name, "resolveButton", 0,
                   std::string("callback \"") + name + "\" is not one of the screen's");
        return {};
    }

    // Members outside the table: ignored (false). A screen that keeps them declares its own,
    // public bindOtherMember(name, node) answering true for what it keeps.
    bool bindOtherMember(const std::string& name, engine::Node* node) {
        (void)name;
        (void)node;
        return false;
    }

    // Reports each member of the table that has not been bound; loadLayout calls it after the read.
    void reportMissingMembers() {
        const Members<T>& table = T::members;
        for (size_t i = 0; i < table.size(); ++i) {
            const std::string name = table[i].name;
            if (!bound_.count(name))
                reportOnce(name, "bindMember", int(i) + 1, "member \"" + name + "\" is missing from the layout");
        }
    }

    // Takes the animation manager the reader left on the root and clears the root's reference.
    void keepAnimationManager() {
        if (auto* player = dynamic_cast<engine::SequencePlayer*>(self()->userObject())) {
            animationManager = player;
            self()->setUserObject(nullptr);
        }
    }

protected:
    Screen() = default;

private:
    T* self() { return static_cast<T*>(this); }
    void reportOnce(const std::string& key, const char* hook, int line, const std::string& detail) {
        if (!reported_.insert(key).second) return;
        reportLayoutFault(T::layout.screen, hook, line, detail);
    }
    std::set<std::string> bound_;
    std::set<std::string> reported_;
};

// The loader class of a screen: T::Loader when the screen names one, else engine::LoaderOf<T>.
// A loader that only makes its screen is an alias in the screen's header
// (`using PauseScreenLoader = engine::LoaderOf<PauseScreen>;`).
template <class T, class = void>
struct LoaderOfScreen {
    using type = engine::LoaderOf<T>;
};
template <class T>
struct LoaderOfScreen<T, std::void_t<typename T::Loader>> {
    using type = typename T::Loader;
};

// Reads a screen's layout file: the loader of T registered under T::layout.loader, the file
// read (members and callbacks bound as above), the animation manager kept, the table's missing
// members reported, setScaleBasedOnDesignResolution called with the factor T::layout.scale
// names, and T::layout.first run. Null (and a log naming the file) when the file gives no T.
// The library and the reader go when it returns; the screen comes back autoreleased, not added.
template <class T>
T* loadLayout(const std::string& file) {
    engine::Ref<engine::LoaderLibrary> library(engine::LoaderLibrary::makeDefault());
    library->add(T::layout.loader, engine::make<typename LoaderOfScreen<T>::type>());
    engine::Ref<engine::LayoutReader> reader(engine::LayoutReader::make(library.get()));
    T* screen = dynamic_cast<T*>(reader->readFile(file));
    if (!screen) {
        reportNoScreen(T::layout.screen, file);
        return nullptr;
    }
    screen->keepAnimationManager();
    screen->reportMissingMembers();
    if constexpr (T::layout.scale != Scale::None) screen->setScaleBasedOnDesignResolution(scaleFactor(T::layout.scale));
    if (T::layout.first) screen->runSequence(T::layout.first);
    return screen;
}

}  // namespace ui
