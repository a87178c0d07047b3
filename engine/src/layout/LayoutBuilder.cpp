/*
 * Turns a parsed layout into live nodes, and gives up with one logged reason when it can't. The
 * tree is built depth first: each node is made by its class's loader or from its layout type,
 * placed, and recorded in built_ before its children. The later passes work from that record,
 * finding track targets by name and connecting buttons and members to the root. Nothing clears the
 * record, so a builder object serves one build, and its entries point into the LayoutDoc, which
 * must stay in place until the build ends.
 */
#include "LayoutBuilder.h"

#include "engine/CallbackResolver.h"
#include "engine/ClipPlayer.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Menu.h"
#include "engine/SequencePlayer.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

// Layers and colour fills cover their parent unless the layout gives a size.
bool fillsParent(const std::string& type) { return type == "panel" || type == "color" || type == "gradient"; }

// Pictures and buttons take the size of their art; the layout's size stands in while there is none.
bool sizedByArt(const std::string& type) { return type == "picture" || type == "button"; }

}  // namespace

// emitters_ is a reference, so the caller's EmitterMaker must outlive the builder. library may be
// null; every class name then counts as unknown.
LayoutBuilder::LayoutBuilder(LoaderLibrary* library, const LayoutReader::EmitterMaker& emitters, std::string name)
    : library_(library), emitters_(emitters), name_(std::move(name)) {}

bool LayoutBuilder::fail(const std::string& path, const std::string& what) {
    if (!failed_) warn("layout %s: %s: %s", name_.c_str(), path.c_str(), what.c_str());
    failed_ = true;
    return false;
}

Node* LayoutBuilder::makeBase(const NodeSpec& s, Size parent) {
    const std::string& t = s.type;
    // Used by color and gradient, which are created with a size; the other types get theirs in
    // place.
    const Size full = s.size ? s.size->size(parent) : parent;
    if (t == "panel") return Layer::make();
    if (t == "color") return ColorLayer::make(s.fill, full);
    if (t == "gradient") return ColorLayer::gradient(s.from, s.to, full);
    if (t == "picture") return s.file.empty() ? Sprite::fromFrame(s.frame) : Sprite::fromFile(s.file);
    if (t == "text") return Label::make(s.text, s.font, s.fontSize);
    if (t == "buttons") return Menu::make();
    if (t == "button") {
        // Made without a handler, because the root that resolves callbacks is not complete yet;
        // bindCallbacks sets it later.
        MenuItem* item = MenuItem::make(s.normal, s.selected, s.disabled, nullptr);
        item->setEnabled(s.enabled);
        return item;
    }
    if (t == "clip") {
        // A clip that can't be read (already logged) leaves an empty node in its place.
        if (ClipPlayer* c = ClipPlayer::make(s.file, s.clipId, nullptr)) return c;
        return Node::make();
    }
    if (t == "emitter") {
        // A maker that returns null also ends in an empty node, so a missing effect does not fail
        // the layout.
        if (emitters_) {
            if (Node* n = emitters_(s.file)) return n;
            return Node::make();
        }
        // No particle system is plugged in: a plain node holds the emitter's place.
        if (Files::shared().resolve(s.file).empty()) recordMiss("file", s.file);
        return Node::make();
    }
    // Of the types the parser lets through, only "element" gets here.
    return Node::make();
}

// baseKind is only what the loader claims; this tests the object it really made. element and
// emitter fall through to true, as they ask for no particular class.
bool LayoutBuilder::kindFits(const NodeSpec& s, Node* n) {
    const std::string& t = s.type;
    if (t == "panel") return dynamic_cast<Layer*>(n) != nullptr;
    if (t == "color" || t == "gradient") return dynamic_cast<ColorLayer*>(n) != nullptr;
    if (t == "picture") return dynamic_cast<Sprite*>(n) != nullptr;
    if (t == "text") return dynamic_cast<Label*>(n) != nullptr;
    if (t == "buttons") return dynamic_cast<Menu*>(n) != nullptr;
    if (t == "button") return dynamic_cast<MenuItem*>(n) != nullptr;
    if (t == "clip") return dynamic_cast<ClipPlayer*>(n) != nullptr;
    return true;
}

// A node made by a class's loader gets what its layout type carries, as far as the base
// class lets it be set after creation.
void LayoutBuilder::setUpCustom(const NodeSpec& s, Node* n) {
    if (auto* sp = dynamic_cast<Sprite*>(n)) {
        // For a picture the parser lets exactly one of file and frame be set, so one of these two
        // calls runs. For an element both are empty and the sprite keeps what its loader gave it.
        if (!s.file.empty()) sp->resetFromFile(s.file);
        if (!s.frame.empty()) sp->setFrameName(s.frame);
    } else if (auto* l = dynamic_cast<Label*>(n)) {
        l->setText(s.text);
        l->setFontSize(s.fontSize);
    } else if (auto* item = dynamic_cast<MenuItem*>(n)) {
        item->setEnabled(s.enabled);
    } else if (auto* c = dynamic_cast<ColorLayer*>(n)) {
        if (s.type == "gradient") {
            c->setStartColor(s.from);
            c->setEndColor(s.to);
        } else {
            c->setStartColor(s.fill);
        }
    }
}

Node* LayoutBuilder::makeNode(const NodeSpec& s, Size parent) {
    if (!s.cls.empty()) {
        // With no library, a class name is handled like an unknown one: a warning, then a node of
        // the plain type.
        NodeLoader* loader = library_ ? library_->find(s.cls) : nullptr;
        if (!loader) {
            warn("layout %s: %s: unknown class \"%s\", building a plain %s", name_.c_str(), s.path.c_str(),
                 s.cls.c_str(), s.type.c_str());
        } else {
            // A class of another kind stops the build, while an unknown class does not. Comparing
            // baseKind first avoids making a node only to reject it.
            if (s.type != loader->baseKind()) {
                fail(s.path, "class \"" + s.cls + "\" is a " + loader->baseKind() + ", the layout says " + s.type);
                return nullptr;
            }
            Node* n = loader->make();
            if (!n) {
                fail(s.path, "the loader of class \"" + s.cls + "\" made no node");
                return nullptr;
            }
            if (!kindFits(s, n)) {
                fail(s.path, "the loader of class \"" + s.cls + "\" made a node that is not a " + s.type);
                return nullptr;
            }
            setUpCustom(s, n);
            return n;
        }
    }
    return makeBase(s, parent);
}

// Optional values are applied only when the layout gives them, so a custom node otherwise keeps
// what its loader set, apart from the size of types that fill their parent.
void LayoutBuilder::place(const NodeSpec& s, Node* n, Size parent) {
    if (s.anchor) n->setAnchor(*s.anchor);
    if (s.size) {
        const Size art = n->size();
        // A picture whose art is 64 x 32 keeps that size even if the layout says [100, 100]; if
        // the art has no size, 100 x 100 is used.
        if (!sizedByArt(s.type) || art.width <= 0 || art.height <= 0) n->setSize(s.size->size(parent));
    } else if (fillsParent(s.type)) {
        n->setSize(parent);
    }
    if (s.pos) n->setPosition(s.pos->point(parent));
    if (s.scale) n->setScale(*s.scale);
    // The single axes come after scale, so a scaleX given together with scale has the last word on
    // its axis.
    if (s.scaleX) n->setScaleX(*s.scaleX);
    if (s.scaleY) n->setScaleY(*s.scaleY);
    if (s.rotation) n->setRotation(*s.rotation);
    if (s.visible) n->setVisible(*s.visible);
    if (s.opacity) n->setOpacity(*s.opacity);
    if (s.color) n->setColor(*s.color);
    // The member name wins over the id when a node has both.
    if (!s.member.empty()) {
        n->setName(s.member);
    } else if (!s.id.empty()) {
        n->setName(s.id);
    }
}

Node* LayoutBuilder::tree(const NodeSpec& s, Size parent) {
    Node* n = makeNode(s, parent);
    if (!n) return nullptr;
    place(s, n, parent);
    built_.push_back({&s, n, parent});
    // emplace keeps an existing entry, so a repeated name stays with the first node in document
    // order. Indexes are stored because push_back may move the entries of built_.
    if (!s.member.empty()) byName_.emplace(s.member, built_.size() - 1);
    if (!s.id.empty()) byName_.emplace(s.id, built_.size() - 1);
    // Read after place, since the children's percentages and fills are worked out against this
    // node's final size.
    const Size inner = n->size();
    for (const NodeSpec& cs : s.children) {
        Node* c = tree(cs, inner);
        if (!c) return nullptr;
        // Goes by the real objects, not the layout types, because a loader may make a Menu for a
        // node the layout calls an element.
        auto* menu = dynamic_cast<Menu*>(n);
        auto* item = dynamic_cast<MenuItem*>(c);
        if (menu && item) {
            menu->addItem(item, cs.z, cs.tag);
        } else {
            n->add(c, cs.z, cs.tag);
        }
    }
    return n;
}

bool LayoutBuilder::sequences(const LayoutDoc& doc, std::vector<Sequence>& out) {
    for (const SequenceSpec& ss : doc.sequences) {
        Sequence seq;
        seq.name = ss.name;
        seq.duration = ss.duration;
        for (const TrackSpec& ts : ss.tracks) {
            // byName_ is filled from the same member and id fields the parser collected; at()
            // would throw for a name that skipped that check.
            const Built& b = built_[byName_.at(ts.node)];  // names were checked when parsed
            // Tests the node itself, as an element whose class is a Sprite can take frames too.
            if (ts.prop == TrackProp::Frame && !dynamic_cast<Sprite*>(b.node))
                return fail(ts.path, "a frame track needs a picture, \"" + ts.node + "\" is a " + b.spec->type);
            SequenceTrack tr;
            tr.node = b.node;
            tr.prop = ts.prop;
            for (const KeySpec& ks : ts.keys) {
                SequenceKey k;
                k.t = ks.t;
                k.curve = ks.curve;
                k.number = ks.number;
                k.flag = ks.flag;
                k.color = ks.color;
                // Uses the parent size the node was placed with, so a key of ["50%", 0] lands
                // where the same pos in the layout would.
                k.point = ks.pair.point(b.parentSize);
                k.frame = ks.frame;
                tr.keys.push_back(std::move(k));
            }
            seq.tracks.push_back(std::move(tr));
        }
        out.push_back(std::move(seq));
    }
    return true;
}

void LayoutBuilder::bindCallbacks(Node* root) {
    auto* resolver = dynamic_cast<CallbackResolver*>(root);
    for (const Built& b : built_) {
        const NodeSpec& s = *b.spec;
        auto* item = dynamic_cast<MenuItem*>(b.node);
        if (s.callback.empty() || !item) continue;
        // The name is set before the owner test, so a button aimed at an owner still carries it.
        item->setCallbackName(s.callback);
        // Callbacks aimed at an outside owner have no taker: this reader has no owner.
        if (!s.callbackOnRoot) continue;
        // A root that is no CallbackResolver gives an empty handler and ends in the log line
        // below; the build goes on with a button that does nothing.
        ButtonHandler h = resolver ? resolver->resolveButton(root, s.callback.c_str()) : ButtonHandler();
        if (h) {
            item->setHandler(std::move(h));
        } else {
            log("layout %s: %s: nothing handles callback \"%s\"", name_.c_str(), s.path.c_str(), s.callback.c_str());
        }
    }
}

// Each matching entry is passed on in document order, so with a repeated member name bindMember is
// called once per node.
void LayoutBuilder::bindMembers(Node* root) {
    auto* binder = dynamic_cast<MemberBinder*>(root);
    if (!binder) return;
    for (const Built& b : built_) {
        const NodeSpec& s = *b.spec;
        if (s.member.empty() || !s.memberOnRoot) continue;
        binder->bindMember(root, s.member.c_str(), b.node);
    }
}

Node* LayoutBuilder::build(const LayoutDoc& doc, Size parent) {
    Node* root = tree(doc.root, parent);
    if (!root) return nullptr;
    std::vector<Sequence> seqs;
    // Runs before the hooks, so a layout with a bad track never reaches the root's resolver or
    // binder.
    if (!sequences(doc, seqs)) return nullptr;
    // The root may drop out of the release pool's hands while its hooks run; hold it.
    Ref<Node> keep(root);
    bindCallbacks(root);
    bindMembers(root);
    // Done even when the layout has no sequences, and after the hooks, so it has the last word on
    // the root's user object.
    root->setUserObject(SequencePlayer::make(root, std::move(seqs), name_));
    return root;
}

}  // namespace engine
