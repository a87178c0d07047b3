#pragma once
// Intrusive reference counting with a release pool drained after every frame.
//
// A freshly made object has one use that belongs to the release pool (factories call
// autorelease()); holders retain() what they keep and release() it when done. When the last
// use goes the object is deleted, and every registry that may call back into it (notification
// observers, timers, HTTP replies, touch handlers) is told first through the destroy hooks, so
// nothing ever calls into a freed object.
#include <cstddef>
#include <functional>
#include <typeinfo>

namespace engine {

class Counted {
public:
    Counted();
    virtual ~Counted();
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    void retain();
    void release();
    Counted* autorelease();
    int uses() const { return uses_; }

    // Number of Counted objects alive in the process (tests: nothing of a level survives).
    static size_t live();

    // Registries mark the objects they hold callbacks for; only marked objects run the
    // destroy hooks, so plain objects pay nothing.
    void markTracked() { tracked_ = true; }
    bool tracked() const { return tracked_; }

    // A hook runs inside ~Counted for every tracked object, before its memory is freed.
    using DestroyHook = void (*)(Counted*);
    static void addDestroyHook(DestroyHook hook);

private:
    int uses_ = 1;
    bool tracked_ = false;
};

// The pool of pending autoreleases. Stage::step drains it once per frame.
class ReleasePool {
public:
    static void drain();
    static size_t pending();
};

// A retaining holder for game code and containers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }  // NOLINT: implicit on purpose
    Ref(const Ref& o) : p_(o.p_) {
        if (p_) p_->retain();
    }
    Ref(Ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~Ref() {
        if (p_) p_->release();
    }
    Ref& operator=(const Ref& o) {
        reset(o.p_);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            if (p_) p_->release();
            p_ = o.p_;
            o.p_ = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* p) {
        reset(p);
        return *this;
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (p_) p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Compared with what it holds, as a plain pointer would be.
    friend bool operator==(const Ref& r, std::nullptr_t) { return r.p_ == nullptr; }
    friend bool operator!=(const Ref& r, std::nullptr_t) { return r.p_ != nullptr; }
    friend bool operator==(std::nullptr_t, const Ref& r) { return r.p_ == nullptr; }
    friend bool operator!=(std::nullptr_t, const Ref& r) { return r.p_ != nullptr; }
    friend bool operator==(const Ref& r, const T* p) { return r.p_ == p; }
    friend bool operator!=(const Ref& r, const T* p) { return r.p_ != p; }
    friend bool operator==(const T* p, const Ref& r) { return r.p_ == p; }
    friend bool operator!=(const T* p, const Ref& r) { return r.p_ != p; }

private:
    T* p_ = nullptr;
};

// dynamic_cast<T*>(o), answered at once when o is exactly a T (grids and lists ask it of every
// cell; the class-hierarchy walk is the slow part).
template <class T>
T* as(Counted* o) {
    if (o && typeid(*o) == typeid(T)) return static_cast<T*>(o);
    return dynamic_cast<T*>(o);
}

// make<T>(args...): new T, autoreleased (a factory helper).
template <class T, class... A>
T* make(A&&... a) {
    T* p = new T(std::forward<A>(a)...);
    p->autorelease();
    return p;
}

}  // namespace engine
