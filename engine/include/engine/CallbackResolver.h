#pragma once
// Implemented by a layout's root class to hand out the handlers of its buttons by the callback
// names the layout gives. The reader asks once per button callback whose target is the root,
// in document order, before any member is bound. An empty handler leaves the button inert
// (logged). Control callbacks belong to controls a layout might carry; no layout/1 type does,
// so the reader never asks for one and the default resolves none.
#include <functional>

#include "engine/Counted.h"
#include "engine/Menu.h"

namespace engine {

class CallbackResolver {
public:
    virtual ~CallbackResolver() = default;
    virtual ButtonHandler resolveButton(Counted* target, const char* name) = 0;
    virtual std::function<void(Counted* sender, int event)> resolveControl(Counted* target, const char* name) {
        (void)target;
        (void)name;
        return {};
    }
};

}  // namespace engine
