/*
 * Finds the hub with a run-time cross-cast, as HubHost is no engine::Node; null gives null.
 */
#include "ui/HubHost.h"

#include "engine/Node.h"

namespace ui {

HubHost* HubHost::of(engine::Node* node) { return dynamic_cast<HubHost*>(node); }

}  // namespace ui
