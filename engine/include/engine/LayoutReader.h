#pragma once
// Builds a node tree from a layout file (format "layout/1", see engine/README.md "Layout files").
//
// Reading order: the root through its loader when it names a registered class (create() runs
// the class's initialisation first), its properties, the children depth-first; then, when the
// root implements them, the button callbacks through CallbackResolver and the members through
// MemberBinder, each in document order; then a SequencePlayer with the layout's sequences
// becomes the root's user object. No sequence runs by itself.
//
// A malformed layout (or one that can't be read) is logged with the file's name and the place
// of the fault, and the reader returns null. The root is returned autoreleased.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Counted.h"
#include "engine/Geometry.h"
#include "engine/LoaderLibrary.h"
#include "engine/Node.h"

namespace engine {

struct LayoutDoc;

class LayoutReader : public Counted {
public:
    explicit LayoutReader(LoaderLibrary* library);
    ~LayoutReader() override;
    static LayoutReader* make(LoaderLibrary* library);  // autoreleased

    // Percentages of the root are of `parent` (the window when not given). A file is parsed
    // once per process (again when its bytes changed); every read builds new nodes from it.
    Node* readFile(const std::string& file);
    Node* readFile(const std::string& file, Size parent);
    // `name` stands for the file in messages and in the sequence player.
    Node* readBytes(const std::vector<uint8_t>& bytes, Size parent, const std::string& name = "(bytes)");
    Node* readBytes(const uint8_t* data, size_t size, Size parent, const std::string& name = "(bytes)");

    // How "emitter" nodes are made (the particle system plugs in here): the maker gets the
    // emitter's file. Without one an emitter is a plain node in its place.
    using EmitterMaker = std::function<Node*(const std::string& file)>;
    static void setEmitterMaker(EmitterMaker maker);
    // Forgets the parsed layout files (the next read of each parses it again).
    static void forgetParsedFiles();

private:
    Node* build(const LayoutDoc& doc, Size parent, const std::string& name);
    LoaderLibrary* library_;  // retained
};

}  // namespace engine
