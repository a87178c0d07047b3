#pragma once
// Loaders make the nodes of custom classes named in a layout ("class": "PauseScreen"). A loader
// makes its node through the class's static create(), which initialises it before the reader
// sets properties and binds members. baseKind() is the layout type the class stands for
// ("panel" for layers, "element" for plain nodes, ...): the layout's "type" must match it.
#include <type_traits>

#include "engine/ClipPlayer.h"
#include "engine/Counted.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

class NodeLoader : public Counted {
public:
    virtual Node* make() = 0;
    virtual const char* baseKind() const { return "element"; }
};

// The layout type a class stands for, from its engine base class.
template <class T>
constexpr const char* layoutKindOf() {
    if constexpr (std::is_base_of_v<MenuItem, T>)
        return "button";
    else if constexpr (std::is_base_of_v<Menu, T>)
        return "buttons";
    else if constexpr (std::is_base_of_v<ColorLayer, T>)
        return "color";
    else if constexpr (std::is_base_of_v<Layer, T>)
        return "panel";
    else if constexpr (std::is_base_of_v<ClipPlayer, T>)
        return "clip";
    else if constexpr (std::is_base_of_v<Sprite, T>)
        return "picture";
    else if constexpr (std::is_base_of_v<Label, T>)
        return "text";
    else
        return "element";
}

template <class T>
class LoaderOf : public NodeLoader {
public:
    // A new loader (autoreleased), to hand to a LoaderLibrary.
    static LoaderOf* loader() { return engine::make<LoaderOf>(); }
    Node* make() override { return T::create(); }
    const char* baseKind() const override { return layoutKindOf<T>(); }
};

}  // namespace engine
