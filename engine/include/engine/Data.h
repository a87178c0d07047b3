#pragma once
// The engine's string, array and dictionary objects: what property lists read into and what
// game code keeps in its containers (the board grid is a List of row Lists).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Counted.h"

namespace engine {

class Str : public Counted {
public:
    explicit Str(std::string v = {}) : s(std::move(v)) {}
    static Str* make(std::string v);
    // Leading decimal integer ("3.7" -> 3, "x" -> 0, "" -> 0); out-of-range values clamp.
    int intValue() const;
    // Leading decimal number ("2.5x" -> 2.5, "x" -> 0).
    float floatValue() const;
    double doubleValue() const;
    // int != 0
    bool boolValue() const { return intValue() != 0; }
    std::string s;
};

// An ordered array that retains its elements.
class List : public Counted {
public:
    List() = default;
    ~List() override;
    static List* make();
    size_t count() const { return items_.size(); }
    Counted* at(size_t i) const { return i < items_.size() ? items_[i] : nullptr; }
    template <class T>
    T* atAs(size_t i) const {
        return as<T>(at(i));
    }
    Counted* last() const { return items_.empty() ? nullptr : items_.back(); }
    void add(Counted* o);
    void insertAt(size_t i, Counted* o);
    void replaceAt(size_t i, Counted* o);
    void removeAt(size_t i);
    bool remove(Counted* o);  // first occurrence
    void clear();
    long indexOf(const Counted* o) const;  // -1 when absent
    bool contains(const Counted* o) const { return indexOf(o) >= 0; }
    const std::vector<Counted*>& items() const { return items_; }

private:
    std::vector<Counted*> items_;
};

// A dictionary keyed by text that keeps the order in which keys were first set.
class Dict : public Counted {
public:
    Dict() = default;
    ~Dict() override;
    static Dict* make();
    Counted* get(std::string_view key) const;
    Dict* dict(std::string_view key) const;  // null when missing or not a dictionary
    List* list(std::string_view key) const;  // null when missing or not an array
    Str* str(std::string_view key) const;    // null when missing or not a leaf
    // Missing integer reads 0; missing text reads empty.
    int intOf(std::string_view key) const;
    float floatOf(std::string_view key) const;
    std::string textOf(std::string_view key) const;
    bool has(std::string_view key) const { return get(key) != nullptr; }
    std::vector<std::string> keys() const;
    size_t count() const { return entries_.size(); }
    void set(std::string key, Counted* value);  // retains; replaces in place
    void setText(std::string key, std::string value);
    bool erase(std::string_view key);
    void clear();

private:
    std::vector<std::pair<std::string, Counted*>> entries_;
};

}  // namespace engine
