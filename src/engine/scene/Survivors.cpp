/*
 * Walks the entities the census has recorded since a mark and describes each as a node, a
 * component or, failing both, by its class alone.
 */
#include "engine/scene/Survivors.h"

#include "engine/scene/Component.h"

namespace zen {

List<std::string> SurvivorsSince(uint64_t mark) {
    List<std::string> names;
    for (const Entity* entity : EntityCensus::Since(mark)) {
        if (const auto* node = dynamic_cast<const Node*>(entity)) {
            names.Add("node " + node->Path());
        } else if (const auto* component = dynamic_cast<const Component*>(entity)) {
            // Null once the node is gone; the component is then listed without a path.
            const Ptr<Node> holder = component->GetNode().Lock();
            names.Add(TypeName(typeid(*component)) + (holder ? " on " + holder->Path() : ""));
        } else {
            names.Add(TypeName(typeid(*entity)));
        }
    }
    return names;
}

} // namespace zen
