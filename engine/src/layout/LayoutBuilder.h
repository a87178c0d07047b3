#pragma once
// Builds nodes from a checked LayoutDoc: the tree, then the sequences, then the root's
// callbacks and members, then the SequencePlayer on the root.
#include <map>
#include <string>
#include <vector>

#include "engine/LayoutDoc.h"
#include "engine/LayoutReader.h"

namespace engine {

class LayoutBuilder {
public:
    LayoutBuilder(LoaderLibrary* library, const LayoutReader::EmitterMaker& emitters, std::string name);
    // The root (autoreleased), or null with the fault logged.
    Node* build(const LayoutDoc& doc, Size parent);

private:
    struct Built {
        const NodeSpec* spec;
        Node* node;
        Size parentSize;
    };
    bool fail(const std::string& path, const std::string& what);
    Node* tree(const NodeSpec& spec, Size parent);
    Node* makeNode(const NodeSpec& spec, Size parent);
    Node* makeBase(const NodeSpec& spec, Size parent);
    bool kindFits(const NodeSpec& spec, Node* n);
    void setUpCustom(const NodeSpec& spec, Node* n);
    void place(const NodeSpec& spec, Node* n, Size parent);
    bool sequences(const LayoutDoc& doc, std::vector<Sequence>& out);
    void bindCallbacks(Node* root);
    void bindMembers(Node* root);

    LoaderLibrary* library_;
    const LayoutReader::EmitterMaker& emitters_;
    std::string name_;
    bool failed_ = false;
    std::vector<Built> built_;              // document order
    std::map<std::string, size_t> byName_;  // member or id -> first entry in built_
};

}  // namespace engine
