/*
 * Provides counted text, list and dictionary values, and reads numbers from text leniently. List
 * and Dict retain what they are given and release it on removal. The make() functions return
 * autoreleased objects, and lookups return pointers without an extra retain, so a caller that
 * keeps either must retain it. Containers are brought to their new state before an old element is
 * released, as its destructor may look back at them.
 */
#include "engine/Data.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal integer of a text: optional blanks, an optional sign, digits. Anything
// after the digits is ignored; no digits reads 0; values beyond int clamp to its limits.
int leadingInt(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && isSpace(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long v = 0;
    // A magnitude without its sign: 2147483648 for negative numbers, 2147483647 for the others.
    const long long limit = negative ? -(long long)INT_MIN : (long long)INT_MAX;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        v = v * 10 + (s[i] - '0');
        // Stopping at the limit keeps `v` far from overflowing a long long, however many digits
        // follow.
        if (v >= limit) {
            v = limit;
            break;
        }
    }
    // Negated while still a long long, since 2147483648 does not fit an int.
    return negative ? int(-v) : int(v);
}

// The leading decimal number: blanks, sign, digits with an optional fraction and exponent.
// Hexadecimal, "inf" and "nan" are not numbers here (they read 0 or stop at the letter).
double leadingDouble(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && isSpace(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // After the sign, because from_chars does not accept a leading plus.
    const size_t start = i;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers while "." alone reads
    // 0.
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0.0;
    // Moves past the exponent only if that has a digit: "2e+" reads 2.
    size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            end = j;
        }
    }
    double v = 0.0;
    auto r = std::from_chars(s.data() + start, s.data() + end, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large reads as the largest double; too small (underflow) as zero. The decimal
        // magnitude decides which: digits before the point plus the exponent.
        long magnitude = 0;
        // "12e400" has two digits before the point, so 2 + 400 is positive and gives DBL_MAX.
        // "0.001e-400" has two zeros after the point, so -2 - 400 is negative and gives 0.
        bool seenPoint = false, seenNonZero = false;
        size_t k = start;
        for (; k < end && s[k] != 'e' && s[k] != 'E'; ++k) {
            if (s[k] == '.') {
                seenPoint = true;
            } else if (!seenNonZero && s[k] == '0') {
                if (seenPoint) --magnitude;
            } else {
                seenNonZero = true;
                if (!seenPoint) ++magnitude;
            }
        }
        // The clamp keeps the sum from overflowing when the exponent is absurdly long.
        if (k < end) magnitude += std::clamp(std::strtol(s.c_str() + k + 1, nullptr, 10), -100000L, 100000L);
        v = magnitude > 0 ? DBL_MAX : 0.0;
    } else if (r.ec != std::errc()) {
        v = 0.0;
    }
    return negative ? -v : v;
}

}  // namespace

// ---- Str

Str* Str::make(std::string v) {
    Str* s = new Str(std::move(v));
    s->autorelease();
    return s;
}

int Str::intValue() const { return leadingInt(s); }

double Str::doubleValue() const { return leadingDouble(s); }

float Str::floatValue() const {
    // A double beyond float's range must clamp: converting it directly is undefined.
    double d = leadingDouble(s);
    if (d > double(FLT_MAX)) return FLT_MAX;
    if (d < -double(FLT_MAX)) return -FLT_MAX;
    return float(d);
}

// ---- List

List::~List() { clear(); }

List* List::make() {
    List* l = new List;
    l->autorelease();
    return l;
}

void List::add(Counted* o) {
    // Nulls are dropped here and in the other setters, so the loops that release elements need no
    // test.
    if (!o) return;
    o->retain();
    items_.push_back(o);
}

void List::insertAt(size_t i, Counted* o) {
    if (!o) return;
    o->retain();
    // An index past the end appends.
    items_.insert(items_.begin() + long(std::min(i, items_.size())), o);
}

void List::replaceAt(size_t i, Counted* o) {
    if (!o || i >= items_.size()) return;
    o->retain();  // before the release: replacing an element with itself keeps it alive
    Counted* old = items_[i];
    items_[i] = o;
    old->release();
}

void List::removeAt(size_t i) {
    if (i >= items_.size()) return;
    Counted* old = items_[i];
    items_.erase(items_.begin() + long(i));
    old->release();  // after the erase: its destructor may look at this list
}

bool List::remove(Counted* o) {
    // Finds the first match only; an object added twice stays in the list once more, with its own
    // retain.
    long i = indexOf(o);
    if (i < 0) return false;
    removeAt(size_t(i));
    return true;
}

void List::clear() {
    // Swapped out first, so destructors that look at this list find it empty.
    std::vector<Counted*> old;
    old.swap(items_);
    for (Counted* c : old) c->release();
}

long List::indexOf(const Counted* o) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == o) return long(i);
    return -1;
}

// ---- Dict

Dict::~Dict() { clear(); }

Dict* Dict::make() {
    Dict* d = new Dict;
    d->autorelease();
    return d;
}

Counted* Dict::get(std::string_view key) const {
    for (const auto& e : entries_)
        if (e.first == key) return e.second;
    return nullptr;
}

// A missing key and a value of another type both give null, which is why intOf(), floatOf() and
// textOf() fall back to 0 or an empty text.
Dict* Dict::dict(std::string_view key) const { return dynamic_cast<Dict*>(get(key)); }
List* Dict::list(std::string_view key) const { return dynamic_cast<List*>(get(key)); }
Str* Dict::str(std::string_view key) const { return dynamic_cast<Str*>(get(key)); }

int Dict::intOf(std::string_view key) const {
    Str* s = str(key);
    return s ? s->intValue() : 0;
}

float Dict::floatOf(std::string_view key) const {
    Str* s = str(key);
    return s ? s->floatValue() : 0.f;
}

std::string Dict::textOf(std::string_view key) const {
    Str* s = str(key);
    return s ? s->s : std::string();
}

std::vector<std::string> Dict::keys() const {
    std::vector<std::string> k;
    k.reserve(entries_.size());
    for (const auto& e : entries_) k.push_back(e.first);
    return k;
}

void Dict::set(std::string key, Counted* value) {
    if (!value) {
        // Setting null removes the key.
        erase(key);
        return;
    }
    // Before the old value is released, so setting the same object again does not destroy it.
    value->retain();
    for (auto& e : entries_) {
        if (e.first == key) {
            Counted* old = e.second;
            e.second = value;
            old->release();
            return;
        }
    }
    entries_.emplace_back(std::move(key), value);
}

void Dict::setText(std::string key, std::string value) {
    Str* s = new Str(std::move(value));
    set(std::move(key), s);
    // Gives up the reference from creation; the dictionary's own retain keeps the text alive.
    s->release();
}

bool Dict::erase(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            // Kept aside so that the entry is gone before the release can run a destructor.
            Counted* old = it->second;
            entries_.erase(it);
            old->release();
            return true;
        }
    }
    return false;
}

void Dict::clear() {
    std::vector<std::pair<std::string, Counted*>> old;
    old.swap(entries_);
    for (auto& e : old) e.second->release();
}

}  // namespace engine
