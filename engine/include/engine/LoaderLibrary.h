#pragma once
// The loaders a LayoutReader may use, by the class name a layout gives ("class": "PauseScreen").
#include <map>
#include <string>

#include "engine/Counted.h"
#include "engine/NodeLoader.h"

namespace engine {

class LoaderLibrary : public Counted {
public:
    // A new library (autoreleased). The layout types themselves need no loader, so it starts empty.
    static LoaderLibrary* makeDefault();
    ~LoaderLibrary() override;
    // Registers (and retains) a loader under a class name; a second loader for a name replaces the first.
    void add(const std::string& cls, NodeLoader* loader);
    NodeLoader* find(const std::string& cls) const;

private:
    std::map<std::string, NodeLoader*> loaders_;
};

}  // namespace engine
