#pragma once

#include "engine/scene/Blueprint.h"

#include <unordered_map>

namespace zen::detail {

/// A handler that a template bound to an event. It does not keep its receiver alive.
struct Binding {
    void operator()(const Value& eventValue) const;

    const FieldInfo* event = nullptr;
    Ref<Entity> receiver;
    const HandlerInfo* handler = nullptr;
    ValueKind::Form argumentForm = ValueKind::None;
    Value constant;
    Ref<Entity> link;
};

/// What a template gave a component that cannot be read back from it, kept for copies.
struct Provenance {
    Ptr<List<Blueprint::Assignment>> assignments;
    List<Binding> bindings;
};

/// Builds trees outside the scene, where no hook runs: if a step fails, there is nothing to undo.
struct Assembly {
    static Ptr<Node> Build(const Blueprint& blueprint);
    static void Populate(const Blueprint& scene);
    static Ptr<Node> Copy(const Node& original);

private:
    using Copies = std::unordered_map<const Object*, Entity*>;

    static Ptr<Node> MakeNode(const Blueprint::NodePlan& plan, const Ptr<Symbol>& name, Node* parent);
    static void Assign(Component& component, const Ptr<List<Blueprint::Assignment>>& assignments,
                       const List<Ptr<Node>>& nodes);
    static void Bind(Component& component, const Binding& binding);
    static Ptr<Node> CopyTree(const Node& original, Node* parent, Copies& copies);
    static void CopyFields(Component& original, Component& copy, const Copies& copies);
};

} // namespace zen::detail
