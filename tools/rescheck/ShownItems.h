#pragma once
// What a node tree shows, for the rules on wording and colours: every button, text and picture
// that is seen, in drawing order, with the layout file it was read from.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ArtManifest.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}

struct ShownItem {
    enum Kind { Button, Text, Picture } kind = Picture;
    const engine::Node* node = nullptr;
    std::string layout;
    std::string text;     // a text's words
    std::string picture;  // the picture a button or a picture shows
    std::string callback;
    int tag = -1;
    engine::Rect box;
    bool pressable = false;  // a button that can be pressed now (not dimmed by a shade drawn after it)
};

using ShownPictures = std::map<std::string, const art::Picture*>;  // the manifest's pictures by path

// `layoutOf` names the layout file a node is the root of (empty for any other node).
// `window` is the window's size (a colour layer that fills it is a shade).
std::vector<ShownItem> shownItems(const engine::Node* root, engine::Size window,
                                  const std::function<std::string(const engine::Node*)>& layoutOf,
                                  const ShownPictures& pictures);

// The caption drawn into the picture, empty for none or an unknown picture.
std::string captionOf(const ShownPictures& pictures, const std::string& picture);
