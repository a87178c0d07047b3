#pragma once
// Implemented by a layout's root class to receive its named members. The reader calls it once
// per member whose target is the root, in document order, after the whole tree is built and
// the button callbacks are bound; `target` is the root itself. The class checks the node's
// kind (a wrong kind is the class's own report) and retains what it keeps. Returns whether
// the name was known; unknown names are ignored.
#include "engine/Counted.h"

namespace engine {

class Node;

class MemberBinder {
public:
    virtual ~MemberBinder() = default;
    virtual bool bindMember(Counted* target, const char* name, Node* node) = 0;
};

}  // namespace engine
