// The layout part of the checker: every layout built with the engine's reader over the
// generated placeholder art, shown as the game's code shows it in a 640 x 960 window, in the state
// each of its sequences leaves it, alone and together with the host it stands on, against the
// rules of LayoutRules.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "Checker.h"
#include "LayoutRules.h"
#include "LayoutShows.h"
#include "Lettering.h"
#include "ShownLevels.h"
#include "ShownScreens.h"
#include "engine/Counted.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/LayoutDoc.h"
#include "engine/LayoutReader.h"
#include "engine/LoaderLibrary.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const Size kWindow{640, 960};

// Puts the last key of every track of the sequence on its node: where the sequence leaves it.
void restAt(Node* root, const SequenceSpec& seq) {
    for (const TrackSpec& t : seq.tracks) {
        if (t.keys.empty()) continue;
        Node* n = root->findByName(t.node);
        if (!n) continue;
        const KeySpec& k = t.keys.back();
        switch (t.prop) {
            case TrackProp::Position: n->setPosition(k.pair.point(n->parent() ? n->parent()->size() : kWindow)); break;
            case TrackProp::Scale: n->setScale(k.number); break;
            case TrackProp::ScaleX: n->setScaleX(k.number); break;
            case TrackProp::ScaleY: n->setScaleY(k.number); break;
            case TrackProp::Rotation: n->setRotation(k.number); break;
            case TrackProp::Opacity: n->setOpacity(uint8_t(std::clamp(k.number, 0.0f, 255.0f))); break;
            case TrackProp::Visible: n->setVisible(k.flag); break;
            case TrackProp::Color: n->setColor(k.color); break;
            case TrackProp::Frame:
                if (auto* s = dynamic_cast<Sprite*>(n)) {
                    if (!s->setFrameName(k.frame)) s->resetFromFile(k.frame);
                }
                break;
        }
    }
}

struct Layout {
    std::vector<uint8_t> bytes;
    LayoutDoc doc;
};

}  // namespace

void Checker::checkLooksOfLayouts() {
    Files::shared().setResourceRoots({fs::absolute(root_).string(), generatedRoot_});
    Stage::shared().setView(kWindow);
    for (const auto& [sheet, names] : sheetFrames_) FrameCache::shared().addSheet(sheet);
    art::Lettering lettering(LAYOUT_FONT_REGULAR, LAYOUT_FONT_BOLD);
    LayoutRules rules(manifest_, &lettering);
    Ref<LoaderLibrary> library(LoaderLibrary::makeDefault());

    std::map<std::string, Layout> layouts;
    for (const std::string& f : files_) {
        if (f.size() < 5 || f.compare(f.size() - 5, 5, ".ccbi") != 0) continue;
        Layout& l = layouts[f];
        std::string error;
        if (!readBytes(f, l.bytes) || !LayoutDoc::parse(l.bytes.data(), l.bytes.size(), l.doc, error))
            layouts.erase(f);  // reported above
    }
    // The level's scenes first, when the folder holds the game's level: what they show is checked
    // there, as the game put it together.
    std::set<std::string> shownLive;
    if (layouts.count("GameUI/InGameUI.ccbi")) {
        std::set<std::string> reported;
        for (const ShownProblem& p : checkShownLevels({fs::absolute(root_).string(), generatedRoot_}, rules, shownLive))
            if (reported.insert(p.layout + p.what).second)
                problem(p.layout.empty() ? "(the level scene)" : p.layout, p.moment, p.what);
        for (const ShownProblem& p : checkShownScreens({fs::absolute(root_).string(), generatedRoot_}, rules))
            problem(p.layout.empty() ? "(the splash)" : p.layout, p.moment, p.what);
        setLogSink([this](const std::string& line) { lastLog_ = line; });
        Files::shared().setResourceRoots({fs::absolute(root_).string(), generatedRoot_});
        Stage::shared().setView(kWindow);
        for (const auto& [sheet, names] : sheetFrames_) FrameCache::shared().addSheet(sheet);
    }
    // One tree per state: the layout as read, and as each of its sequences leaves it.
    auto build = [&](const std::string& file, const SequenceSpec* seq, Size parent) -> Node* {
        const Layout& l = layouts.at(file);
        Ref<LayoutReader> reader(LayoutReader::make(library.get()));
        Node* root = reader->readBytes(l.bytes, parent, file);
        if (!root) return nullptr;
        looks::showAsTheGameDoes(file, root);
        // Screens run their "Normal" sequence when they are made, then the one that shows them.
        if (seq)
            for (const SequenceSpec& s : l.doc.sequences)
                if (s.name == "Normal" && &s != seq) restAt(root, s);
        if (seq) restAt(root, *seq);
        return root;
    };
    auto states = [&](const std::string& file) {
        // A layout with sequences is shown through them (its screen runs one first).
        std::vector<const SequenceSpec*> out;
        if (layouts.at(file).doc.sequences.empty()) out.push_back(nullptr);
        for (const SequenceSpec& s : layouts.at(file).doc.sequences) out.push_back(&s);
        return out;
    };
    for (const auto& [file, layout] : layouts) {
        if (shownLive.count(file)) continue;
        std::set<std::string> reported;
        const looks::Host host = looks::hostOf(file);
        const bool hosted = !host.layout.empty() && layouts.count(host.layout);
        for (const SequenceSpec* seq : states(file)) {
            Ref<Node> scene(Node::make());
            scene->setSize(kWindow);
            scene->setAnchor({0, 0});
            Node* hostRoot = nullptr;
            if (hosted) {
                hostRoot = build(host.layout, nullptr, kWindow);
                if (hostRoot) {
                    if (!host.state.empty())
                        for (const SequenceSpec& s : layouts.at(host.layout).doc.sequences)
                            if (s.name == host.state) restAt(hostRoot, s);
                    // The hub turns its menus off while one of its pop-ups shows.
                    if (host.menusOff) looks::disableButtons(hostRoot);
                    scene->add(hostRoot);
                }
            }
            Node* root = build(file, seq, kWindow);
            if (!root) break;
            looks::placeOnHost(file, root, kWindow);
            Node* under = hostRoot && !host.under.empty() ? hostRoot->findByName(host.under) : nullptr;
            if (under)
                under->add(root, host.z);
            else
                scene->add(root, host.z);
            for (const std::string& p : rules.check(scene.get(), kWindow)) {
                // Faults of the host alone are its own file's.
                if (hosted && p.compare(0, file.size() + 2, file + ": ") != 0) continue;
                const std::string what = p.substr(file.size() + 2);
                if (reported.insert(what).second)
                    problem(file, seq ? "sequence \"" + seq->name + "\"" : std::string("as read"), what);
            }
            ReleasePool::drain();
        }
    }
    FrameCache::shared().clear();
    TextureCache::shared().clear();
    ReleasePool::drain();
    setLogSink([this](const std::string& line) { lastLog_ = line; });
}
