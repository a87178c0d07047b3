#pragma once
// A non-owning link to a counted object that turns null when the object is destroyed. Players
// use it for what they call back into (a completion target, a clip listener, the nodes a
// sequence animates) without keeping those objects alive.
#include "engine/Counted.h"

namespace engine {

class WeakLink {
public:
    WeakLink() = default;
    explicit WeakLink(Counted* c) { reset(c); }
    WeakLink(const WeakLink& o) { reset(o.p_); }
    WeakLink& operator=(const WeakLink& o) {
        if (this != &o) reset(o.p_);
        return *this;
    }
    ~WeakLink() { reset(nullptr); }

    void reset(Counted* c);
    Counted* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    friend struct WeakLinkRegistry;
    Counted* p_ = nullptr;
};

template <class T>
class Weak {
public:
    Weak() = default;
    explicit Weak(T* p) : link_(static_cast<Counted*>(p)), p_(p) {}
    Weak& operator=(T* p) {
        link_.reset(static_cast<Counted*>(p));
        p_ = p;
        return *this;
    }
    // Null once the object is gone (the typed pointer is only handed out while the link holds).
    T* get() const { return link_.get() ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return link_.get() != nullptr; }

private:
    WeakLink link_;
    T* p_ = nullptr;
};

}  // namespace engine
