/*
 * Checks how text is read as numbers, and how lists and dictionaries keep a use of what they hold.
 * The number tests run through tables of text and expected value. The container tests count
 * destroyed probes and compare the number of live objects before and after, so a use kept or
 * dropped once too often shows up.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "engine/Counted.h"
#include "engine/Data.h"

using namespace engine;

namespace {

struct IntCase {
    const char* text;
    int expected;
};

// Reading stops at the first character that does not fit, so "3.7" gives 3 and "0x10" gives 0. A
// sign must touch its digits, so "- 3" gives 0. boolValue follows the integer, which makes "0x10"
// false.
TEST(Str, IntValueIsTheLeadingDecimalIntegerClamped) {
    const IntCase cases[] = {
        {"3", 3},
        {"3.7", 3},
        {"x", 0},
        {"", 0},
        {"-12", -12},
        {"+5", 5},
        {"  42", 42},
        {"12abc", 12},
        {"0x10", 0},
        {"- 3", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        Str s(c.text);
        EXPECT_EQ(s.intValue(), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(s.boolValue(), c.expected != 0) << '"' << c.text << '"';
    }
}

struct FloatCase {
    const char* text;
    float expected;
};

// An exponent without digits is dropped, so "1e" is 1. Clamping goes by the type asked for: 1e39
// fits a double but not a float, so floatValue gives FLT_MAX.
TEST(Str, FloatValueIsTheLeadingDecimalNumberClamped) {
    const FloatCase cases[] = {
        {"2.5x", 2.5f},         {"x", 0.f},           {"", 0.f},         {".5", 0.5f},
        {"-1.25", -1.25f},      {"3", 3.f},           {"1e3", 1000.f},   {"1e", 1.f},
        {"2.5e-1", 0.25f},      {"inf", 0.f},         {"nan", 0.f},      {"0x1p3", 0.f},
        {"1e400", FLT_MAX},     {"-1e400", -FLT_MAX}, {"1e39", FLT_MAX}, {"1e-400", 0.f},
        {"0.000001e-400", 0.f},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.text).floatValue(), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(Str("1e400").doubleValue(), DBL_MAX);
    EXPECT_EQ(Str(std::string(400, '9') + "e-10").doubleValue(), DBL_MAX);
    EXPECT_EQ(Str("0.1").doubleValue(), 0.1);
}

// An object that says when it is destroyed.
struct Probe : Counted {
    explicit Probe(int* deaths) : deaths_(deaths) {}
    ~Probe() override { ++*deaths_; }
    int* deaths_;
};

TEST(List, RetainsItsElementsAndReleasesThemOnce) {
    const size_t before = Counted::live();
    int deaths = 0;
    {
        List* l = new List;
        Probe* a = new Probe(&deaths);
        Probe* b = new Probe(&deaths);
        l->add(a);
        l->add(b);
        l->add(a);        // twice: two uses
        l->add(nullptr);  // ignored
        EXPECT_EQ(l->count(), 3u);
        a->release();
        b->release();
        // One use from new and two from the list, less the one just released, leaves 2.
        EXPECT_EQ(a->uses(), 2);
        EXPECT_EQ(deaths, 0);

        // Only the list holds b now, so the incoming element must be retained before the old one
        // is released, or b would be destroyed here.
        l->replaceAt(1, l->at(1));  // replacing an element with itself keeps it
        EXPECT_EQ(b->uses(), 1);
        EXPECT_TRUE(l->remove(a));  // first occurrence only
        EXPECT_EQ(l->indexOf(a), 1);
        EXPECT_EQ(l->indexOf(b), 0);
        l->insertAt(99, new Probe(&deaths));  // beyond the end: appended
        // Drops the use that came from new, leaving the probe to the list alone.
        l->last()->release();
        EXPECT_EQ(l->count(), 3u);
        l->removeAt(0);
        EXPECT_EQ(deaths, 1);  // b had only the list's use
        l->removeAt(10);       // out of range: nothing
        // The list lets go of the remaining a and the appended probe, which brings the deaths from
        // 1 to 3.
        l->release();
    }
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(Counted::live(), before);
}

TEST(Dict, KeepsFirstSetOrderReplacesInPlaceAndReleases) {
    const size_t before = Counted::live();
    int deaths = 0;
    Dict* d = new Dict;
    d->setText("b", "1");
    d->setText("a", "2");
    Probe* p = new Probe(&deaths);
    d->set("c", p);
    p->release();
    d->setText("b", "3");  // replaces, keeps its place
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(d->intOf("b"), 3);
    EXPECT_EQ(d->textOf("a"), "2");
    EXPECT_EQ(d->intOf("missing"), 0);
    EXPECT_EQ(d->textOf("missing"), "");
    EXPECT_EQ(d->intOf("c"), 0);  // not a leaf
    EXPECT_EQ(d->str("c"), nullptr);
    EXPECT_EQ(d->dict("a"), nullptr);

    d->set("c", new Str("x"));  // the probe goes when replaced
    // The dictionary took its own use of the text, so the one from new is given up here.
    d->str("c")->release();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(d->erase("a"));
    EXPECT_FALSE(d->erase("a"));
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"b", "c"}));

    Dict* inner = Dict::make();
    List* rows = List::make();
    rows->add(Str::make("em"));
    inner->set("rows", rows);
    d->set("level", inner);
    ReleasePool::drain();  // only the containers' uses remain
    ASSERT_NE(d->dict("level"), nullptr);
    EXPECT_EQ(d->dict("level")->list("rows")->atAs<Str>(0)->s, "em");
    d->release();
    // Releasing the outer dictionary must also free what is nested in it: the inner dictionary,
    // its list and the text in that list.
    EXPECT_EQ(Counted::live(), before);
}

}  // namespace
