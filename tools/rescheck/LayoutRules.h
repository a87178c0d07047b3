#pragma once
// What a player sees, checked on a node tree as it stands in the window: two enabled buttons that
// can be pressed at the same time never overlap; a text fits the box it is given and stays in
// the window; nothing to be read is smaller than kMinTextPixels; every pressable button lies in
// the window; a text or button that stands on a pop-up's panel stays inside it; no picture or
// text is drawn larger than its pixels (it would be blurred). The captions drawn into the
// placeholder pictures count as texts (their size is what the art generator writes them at), and
// the icons and captions drawn into them are checked against the texts on them (TextMarks.h).
// What stands on a plate (PlateRules.h): a see-through plate shows no picture behind its texts,
// buttons and caption, and no figure lies across a plate's edge; a text lies wholly on the plate
// it stands on or wholly off it (TextEdges.h).
// The tree is whatever is shown: one layout, or a scene with its pop-ups on their host.
// Its texts keep the game's wording (LayoutWords.h) and two buttons that answer one question
// differ in colour (LayoutColours.h).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ArtManifest.h"
#include "PicturePixels.h"
#include "PlateRules.h"
#include "TextEdges.h"
#include "TextMarks.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}
namespace art {
class Lettering;
}

class LayoutRules {
public:
    static constexpr float kMinTextPixels = 14;
    // Drawn at more than this many times its pixels, a picture or a text is blurred.
    static constexpr float kMaxMagnification = 1.05f;

    // `lettering` measures the pictures' captions (null: captions are not measured).
    LayoutRules(const art::Manifest& manifest, art::Lettering* lettering);
    // The layout file a node is the root of, or empty. By default the file of the sequence player
    // the reader leaves on a layout's root; a screen that took its player over answers here.
    using LayoutNamer = std::function<std::string(const engine::Node*)>;
    void setLayoutNamer(LayoutNamer namer) { namer_ = std::move(namer); }
    static std::string layoutOf(const engine::Node* n);  // the default
    // The picture hides what is under it (not a clear box, a soft glow, a gradient, a highlight).
    static bool hides(const art::Picture& p);

    // The problems of the tree under `root` shown in a window of `window` points (one point one
    // pixel), each "<layout>: <what>", the layout being the file the node was read from.
    std::vector<std::string> check(const engine::Node* root, engine::Size window);

private:
    struct Seen;
    void collect(const engine::Node* n, const std::string& layout, Seen& seen);
    int captionPixels(const std::string& picture);  // the caption's font size in the picture's pixels, 0 for none

    std::map<std::string, const art::Picture*> pictures_;  // by path (a sheet's frames by name)
    art::Lettering* lettering_;
    engine::Size window_;
    LayoutNamer namer_;
    PicturePixels pixels_;  // every picture painted once, for all the rules (before them: they keep it)
    PlateRules plates_;
    TextEdges edges_;
    TextMarks marks_;
};
