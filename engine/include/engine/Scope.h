#pragma once
// Lifetimes of singletons. Each singleton belongs to one scope and registers with it when it is
// made; dropping a scope drops everything made in it, newest first, so that the next use makes
// it afresh. The game's scopes:
//   Process  the loaded library: what outlives one run of the app (the shared HTTP client)
//   Launch   one run of the app from its start-up: shared state, rule data, records
//   Level    one level, from its load until its scene is left: the board, the HUD, objectives
// Leaving a level drops Level; the test harness drops every scope after each test.
//
// A singleton keeps its accessor and holds its pointer in a private slot:
//   ScoreManager* ScoreManager::getInstance() {
//       static engine::ScopedInstance<ScoreManager> slot(engine::Scope::Launch, [] { return new ScoreManager(); });
//       return slot.get();
//   }
#include <cstddef>
#include <functional>

namespace engine {

enum class Scope { Process, Launch, Level };

class Scopes {
public:
    // Registers `drop` for something made in `scope` under `key`; a key registered already is
    // registered again as the newest, with the new drop.
    static void enter(Scope scope, const void* key, std::function<void()> drop);
    // Forgets `key` without running its drop (the thing went by itself).
    static void leave(const void* key);
    // Runs the drops of everything registered in `scope`, newest first. What a drop registers
    // anew stays registered.
    static void drop(Scope scope);
    // Level, then Launch, then Process.
    static void dropAll();
    // The number of things registered in `scope` now.
    static size_t count(Scope scope);
};

// The slot of a singleton that its scope owns: get() makes it on first use, dropping the scope
// destroys it (`destroy`, or delete) and the next get() makes a new one.
template <class T>
class ScopedInstance {
public:
    using Make = T* (*)();
    using Destroy = void (*)(T*);
    // constexpr: a slot is built before any code runs, so getting it costs no guard.
    constexpr ScopedInstance(Scope scope, Make make, Destroy destroy = &ScopedInstance::deleteIt)
        : scope_(scope), make_(make), destroy_(destroy) {}
    ScopedInstance(const ScopedInstance&) = delete;
    ScopedInstance& operator=(const ScopedInstance&) = delete;

    T* get() {
        if (!p_) {
            p_ = make_();
            Scopes::enter(scope_, this, [this] { release(); });
        }
        return p_;
    }
    // The instance when one exists; never makes one.
    T* peek() const { return p_; }
    // Destroys the instance now (the scope forgets it).
    void drop() {
        if (!p_) return;
        Scopes::leave(this);
        release();
    }

private:
    void release() {
        T* p = p_;
        p_ = nullptr;
        if (!p) return;  // gone already (a drop that ran before this one took it)
        destroy_(p);
    }
    static void deleteIt(T* p) { delete p; }
    Scope scope_;
    Make make_;
    Destroy destroy_;
    T* p_ = nullptr;
};

// The slot of a singleton that the scene tree owns (a level's board or HUD): set() names the
// current one, dropping the scope forgets it (after `onDrop`, which may release what it keeps),
// and the object clears the slot when it is destroyed (forget). It never holds a reference.
template <class T>
class ScopedPointer {
public:
    using OnDrop = void (*)(T*);
    constexpr explicit ScopedPointer(Scope scope, OnDrop onDrop = nullptr) : scope_(scope), onDrop_(onDrop) {}
    ScopedPointer(const ScopedPointer&) = delete;
    ScopedPointer& operator=(const ScopedPointer&) = delete;

    T* get() const { return p_; }
    void set(T* p) {
        if (p == p_) return;
        if (!p) {
            forget(p_);
            return;
        }
        p_ = p;
        Scopes::enter(scope_, this, [this] { dropNow(); });
    }
    // Clears the slot when it still names `p`, without the drop action.
    void forget(const T* p) {
        if (!p_ || p_ != p) return;
        p_ = nullptr;
        Scopes::leave(this);
    }
    void drop() {
        if (!p_) return;
        Scopes::leave(this);
        dropNow();
    }

private:
    void dropNow() {
        T* p = p_;
        p_ = nullptr;
        if (onDrop_ && p) onDrop_(p);
    }
    Scope scope_;
    OnDrop onDrop_;
    T* p_ = nullptr;
};

}  // namespace engine
