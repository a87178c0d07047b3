// The node tree: order of children, tags, geometry and the enter/exit hooks.
#include <string>
#include <vector>

#include "StageFixture.h"
#include "engine/Node.h"

using namespace engine;

namespace {
// Reads the tags in the order of children(), so one comparison with an expected list checks both
// which children are left and how they are sorted. It can only tell children apart when the test
// gives each its own tag.
std::vector<int> tagsOf(const Node* n) {
    std::vector<int> t;
    for (const Node* c : n->children()) t.push_back(c->tag());
    return t;
}
}  // namespace

// The third argument of add is the tag. By z the children are -200 (tags 2, 5), 0 (tag 4) and 5
// (tags 1, 3); within one z the earlier arrival comes first, which gives 2, 5, 4, 1, 3.
TEST(NodeTree, ChildrenAreOrderedByZThenArrival) {
    Ref<Node> root(Node::make());
    root->add(Node::make(), 5, 1);
    root->add(Node::make(), -200, 2);
    root->add(Node::make(), 5, 3);
    root->add(Node::make(), 0, 4);
    root->add(Node::make(), -200, 5);
    EXPECT_EQ(tagsOf(root.get()), (std::vector<int>{2, 5, 4, 1, 3}));
    // The z passed here is the one tag 1 already has, so the call changes nothing but its place
    // among equals: it moves behind tag 3.
    root->reorder(root->childByTag(1), 5);  // a reordered child goes last among its z
    EXPECT_EQ(tagsOf(root.get()), (std::vector<int>{2, 5, 4, 3, 1}));
    // Goes from the lowest z straight to the highest, so the child has to cross the whole list and
    // not just its neighbours.
    root->reorder(root->childByTag(5), 112);
    EXPECT_EQ(tagsOf(root.get()), (std::vector<int>{2, 4, 3, 1, 5}));
    EXPECT_EQ(root->childByTag(5)->z(), 112);
    root->removeChildByTag(4);
    EXPECT_EQ(tagsOf(root.get()), (std::vector<int>{2, 3, 1, 5}));
    EXPECT_EQ(root->childByTag(4), nullptr);
    // No stage is stepped in a plain TEST, so the references that the pool still holds on the new
    // nodes are dropped by hand.
    ReleasePool::drain();
}

// A visit takes the children with negative z, then the node itself, then the other children by
// rising z. The children are added as 1, -1, 0 so that arrival order cannot pass for draw order.
TEST(NodeTree, DrawOrderPutsNegativeZBeforeTheParent) {
    Ref<Node> root(Node::make());
    root->setName("root");
    for (auto [z, name] : std::vector<std::pair<int, std::string>>{{1, "front"}, {-1, "back"}, {0, "mid"}}) {
        Node* c = Node::make();
        c->setName(name);
        root->add(c, z);
    }
    // The hidden node has a child of its own: visiting either would add an entry to the list, at
    // depth 1 or 2, so the exact match below shows that the whole branch is skipped.
    Node* hidden = Node::make();
    hidden->setName("hidden");
    hidden->setVisible(false);
    hidden->add(Node::make());
    root->add(hidden, 2);
    std::vector<std::string> seen;
    // Depth counts from the node on which visit is called, which is 0 here.
    root->visit([&](Node* n, int depth) { seen.push_back(n->name() + "@" + std::to_string(depth)); });
    EXPECT_EQ(seen, (std::vector<std::string>{"back@1", "root@0", "mid@1", "front@1"}));
    EXPECT_EQ(root->findByName("mid")->z(), 0);
    // Only the parent was hidden; the child's own flag was not touched. The answer must therefore
    // come from its ancestors.
    EXPECT_FALSE(hidden->children()[0]->visibleInTree());
    ReleasePool::drain();
}

// To move a node, take it out of its old parent first. A second add leaves both the node and its
// first parent as they were.
TEST(NodeTree, AChildCannotHaveTwoParents) {
    Ref<Node> a(Node::make()), b(Node::make());
    Node* c = Node::make();
    a->add(c);
    b->add(c);  // refused
    EXPECT_EQ(c->parent(), a.get());
    EXPECT_TRUE(b->children().empty());
    ReleasePool::drain();
}

TEST(NodeTree, ANodeCannotGoUnderItselfOrItsDescendants) {
    Ref<Node> root(Node::make());
    Node* mid = Node::make();
    Node* leaf = Node::make();
    root->add(mid);
    mid->add(leaf);
    leaf->add(root.get());  // would close a loop: refused
    root->add(root.get());
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(leaf->children().empty());
    EXPECT_EQ(root->children().size(), 1u);
    // The count covers root, mid and leaf once each. With a loop in the tree the visit would go
    // round without end, which is why add must refuse one.
    int visited = 0;
    root->visit([&](Node*, int) { ++visited; });
    EXPECT_EQ(visited, 3);
    ReleasePool::drain();
}

// One row of the table below. Rows are filled by position, so a new or moved field means changing
// every row.
struct BoxCase {
    const char* what;
    // The anchor is a fraction of the size and marks the point of the box that sits on the
    // position: 0.5, 0.5 of a 40 by 20 box at 100, 100 puts its lower corner at 80, 90.
    Point position, anchor;
    Size size;
    float sx, sy, rotation;
    // When set, the position is the lower corner whatever the anchor says: a box at 10, 10 starts
    // at 10, 10 even with a centre anchor.
    bool ignoreAnchor;
    Rect want;
};

class BoundingBoxes : public ::testing::TestWithParam<BoxCase> {};

// The box is the upright rectangle around the scaled and turned node, in its parent's coordinates.
// The comparison allows a small error because turned corners are not exact in float.
TEST_P(BoundingBoxes, InParentSpace) {
    const BoxCase& c = GetParam();
    Ref<Node> n(Node::make());
    n->setPosition(c.position);
    n->setAnchor(c.anchor);
    n->setSize(c.size);
    n->setScaleX(c.sx);
    n->setScaleY(c.sy);
    n->setRotation(c.rotation);
    n->setIgnoresAnchor(c.ignoreAnchor);
    const Rect r = n->boundingBox();
    EXPECT_NEAR(r.minX(), c.want.minX(), 1e-3) << c.what;
    EXPECT_NEAR(r.minY(), c.want.minY(), 1e-3) << c.what;
    EXPECT_NEAR(r.size.width, c.want.size.width, 1e-3) << c.what;
    EXPECT_NEAR(r.size.height, c.want.size.height, 1e-3) << c.what;
    ReleasePool::drain();
}

// In the scaled row 40 by 20 becomes 80 by 60 about the anchor at 100, 100, so it starts at 100 -
// 40 and 100 - 30. In the eighth turn a 10 by 10 box reaches half its diagonal, 7.071, to each
// side.
INSTANTIATE_TEST_SUITE_P(
    Table, BoundingBoxes,
    ::testing::Values(BoxCase{"centre anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false, {80, 90, 40, 20}},
                      BoxCase{"corner anchor", {100, 100}, {0, 0}, {40, 20}, 1, 1, 0, false, {100, 100, 40, 20}},
                      BoxCase{"top-right anchor", {0, 0}, {1, 1}, {40, 20}, 1, 1, 0, false, {-40, -20, 40, 20}},
                      BoxCase{
                          "scaled about anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, false, {60, 70, 80, 60}},
                      BoxCase{"corner anchor scaled", {0, 0}, {0, 0}, {40, 20}, 0.5f, 0.5f, 0, false, {0, 0, 20, 10}},
                      BoxCase{"quarter turn", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 90, false, {90, 80, 20, 40}},
                      // clockwise: the right edge of a corner-anchored box swings below the anchor
                      BoxCase{"quarter turn at corner", {0, 0}, {0, 0}, {40, 20}, 1, 1, 90, false, {0, -40, 20, 40}},
                      BoxCase{"eighth turn",
                              {0, 0},
                              {0.5f, 0.5f},
                              {10, 10},
                              1,
                              1,
                              45,
                              false,
                              {-7.0710678f, -7.0710678f, 14.142136f, 14.142136f}},
                      BoxCase{"ignores anchor", {10, 10}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, true, {10, 10, 40, 20}}));

// Traced from the leaf: 10, 0 turns to 0, -10; the leaf's position makes it 5, -5; mid doubles
// that to 10, -10 and shifts it to 20, -10; root shifts it to 120, 40.
TEST(NodeGeometry, WorldAndLocalPointsGoThroughEveryAncestor) {
    Ref<Node> root(Node::make());
    root->setAnchor({0, 0});
    root->setPosition(100, 50);
    Node* mid = Node::make();
    mid->setAnchor({0, 0});
    mid->setScale(2);
    mid->setPosition(10, 0);
    root->add(mid);
    Node* leaf = Node::make();
    leaf->setSize({10, 10});
    leaf->setAnchor({0, 0});
    leaf->setRotation(90);
    leaf->setPosition(5, 5);
    mid->add(leaf);
    const Point w = leaf->toWorld({10, 0});  // leaf's x axis points down after the turn
    EXPECT_NEAR(w.x, 100 + 10 + 2 * 5, 1e-4);
    EXPECT_NEAR(w.y, 50 + 2 * 5 - 2 * 10, 1e-4);
    // The way back has to undo the same steps in reverse order, so it must return the point that
    // went in.
    const Point back = leaf->toLocal(w);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // After the turn the leaf lies right of and below its anchor. Its corner at 10, 0 is therefore
    // the lower left one in the world, and the width is 10 times mid's scale of 2.
    const Rect wb = leaf->worldBoundingBox();
    EXPECT_NEAR(wb.minX(), 120, 1e-4);
    EXPECT_NEAR(wb.minY(), 40, 1e-4);
    EXPECT_NEAR(wb.size.width, 20, 1e-4);
    ReleasePool::drain();
}

namespace {
// Where the hooks write matters: entering is noted after the base call and leaving before it.
// Children are entered and left inside the base calls, so a child's entry comes first on the way
// in and last on the way out.
struct Hooked : Node {
    // Must be set before the node goes on stage, as the hooks use it without a check.
    std::vector<std::string>* log = nullptr;
    std::string id;
    void onEnter() override {
        Node::onEnter();
        log->push_back(id + " enter");
    }
    void onEntered() override {
        Node::onEntered();
        log->push_back(id + " entered");
    }
    void onExit() override {
        log->push_back(id + " exit");
        Node::onExit();
    }
};
}  // namespace

using NodeLifeCycle = StageTest;

TEST_F(NodeLifeCycle, NodesAddedToARunningTreeEnterAtOnce) {
    std::vector<std::string> log;
    auto* a = make<Hooked>();
    auto* b = make<Hooked>();
    a->log = b->log = &log;
    a->id = "a";
    b->id = "b";
    // The parent is not running yet, so joining it calls no hook; both nodes enter later, when a
    // reaches the scene.
    a->add(b);
    EXPECT_TRUE(log.empty());
    scene->add(a);
    EXPECT_TRUE(a->running() && b->running());
    EXPECT_EQ(log, (std::vector<std::string>{"b enter", "a enter", "b entered", "a entered"}));
    log.clear();
    // Nothing holds a Ref here. Both nodes can still be read after the removal because no frame
    // has been stepped since they were made, so the pool has not let go of them.
    a->removeFromParent();
    EXPECT_FALSE(b->running());
    EXPECT_EQ(log, (std::vector<std::string>{"a exit", "b exit"}));
}

TEST_F(NodeLifeCycle, UserObjectIsRetained) {
    Node* n = child();
    bool gone = false;
    struct Probe : Counted {
        bool* g;
        explicit Probe(bool* p) : g(p) {}
        ~Probe() override { *g = true; }
    };
    n->setUserObject(make<Probe>(&gone));
    // The step empties the pool, which leaves the node as the only holder of the probe. Without it
    // the check below would pass even if the node kept no reference.
    step();
    EXPECT_FALSE(gone);
    n->setUserObject(nullptr);
    EXPECT_TRUE(gone);
}
