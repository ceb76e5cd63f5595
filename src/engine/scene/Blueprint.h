#pragma once

#include "engine/scene/Draft.h"

namespace zen::detail {

/// A compiled template: every name looked up, every constant parsed, and every link turned into indices.
struct Blueprint {
    struct Target {
        int node = -1;
        int component = -1; ///< -1 for the node itself.
    };

    /// A field's value, or a handler's argument.
    struct Operand {
        ValueKind::Form form = ValueKind::None;
        Value constant;
        List<Target> targets;
    };

    struct Call {
        Target receiver;
        const HandlerInfo* handler = nullptr; ///< Null switches the receiving node on or off.
        Operand argument;                     ///< With no form, the event's own value is passed on.
    };

    struct Assignment {
        const FieldInfo* field = nullptr;
        Operand value;
        List<Call> calls;
        Written source;
    };

    struct ComponentPlan {
        const ComponentType* type = nullptr;
        bool enabled = true;
        Ptr<List<Assignment>> assignments;
    };

    struct NodePlan {
        int parent = -1;
        Ptr<Symbol> name;
        Ptr<Symbol> tag;
        int layer = 0;
        bool active = true;
        Placement placement;
        Vec3 euler;
        List<ComponentPlan> components;
    };

    /// Parents come before their children.
    List<NodePlan> nodes;
    Ptr<Symbol> instanceName;
};

Ptr<Blueprint> Compile(const Draft& root);

/// One line for each required link that a component in the tree leaves unset, with the place of its element. The
/// template still compiles: the content check holds templates to this, and a test may build a part on its own.
List<std::string> UnsetLinks(const Draft& root);

} // namespace zen::detail
