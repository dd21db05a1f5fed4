#pragma once

#include <vector>

#include "platform/engine/SceneObject.h"

namespace engine {

// Sends a notice to every component of a subtree that implements the receiver interface
// Receiver, in tree order. Inactive objects and disabled components are skipped, unless asked.
template <class Receiver, class Call>
void Broadcast(const SceneObject& root, Call&& call, bool includeInactive = false) {
    std::vector<Receiver*> receivers;
    root.GetComponentsInChildren<Receiver>(receivers, includeInactive);
    for (Receiver* receiver : receivers) {
        auto* component = dynamic_cast<Component*>(receiver);
        if (!includeInactive && component && !component->enabled()) continue;
        call(*receiver);
    }
}

}  // namespace engine
