/*
 * Turns blueprints into node trees and copies live trees. Both ways make all nodes and components
 * first and fill in fields and event bindings afterwards, so that a link can lead to any part of
 * the tree, including one made later. What cannot be read back from a component is kept in its
 * provenance, which CopyFields uses to repeat it on the copy. Populate moves a finished tree's
 * children into the world, while Node::Clone attaches a copy to a parent.
 */
#include "engine/scene/Assembly.h"

#include "engine/scene/World.h"

namespace zen {
namespace detail {
namespace {

// A negative node stands for no target and gives null; a negative component means the node itself.
Entity* Resolve(const Blueprint::Target& target, const List<Ptr<Node>>& nodes) {
    if (target.node < 0) return nullptr;
    Node& node = *nodes[target.node];
    return target.component < 0 ? static_cast<Entity*>(&node) : node.Components()[target.component].Get();
}

Value Evaluate(const Blueprint::Operand& operand, const List<Ptr<Node>>& nodes) {
    const auto resolve = [&](const Blueprint::Target& target) { return Value(Resolve(target, nodes)); };
    if (operand.form == ValueKind::Link) return resolve(operand.targets.GetOr(0));
    if (operand.form == ValueKind::Links) return operand.targets.Map(resolve);
    return operand.constant;
}

} // namespace

// A handler that takes no argument of its own from the template gets the event's value. Without a
// handler the receiver must be a node, which is switched on or off: PlanCall leaves the handler
// out only for SetActive.
void Binding::operator()(const Value& eventValue) const {
    if (!receiver) return;
    const Value argument = argumentForm == ValueKind::None   ? eventValue
                           : argumentForm == ValueKind::Link ? Value(link)
                                                             : constant;
    if (!handler) return static_cast<Node&>(*receiver).SetActive(argument.As<bool>());
    handler->call(static_cast<Component&>(*receiver), argument);
}

// A parent must come before its children in the blueprint, since nodes[plan.parent] is looked up
// while the list is still being filled. The root takes the instance name in place of its own.
Ptr<Node> Assembly::Build(const Blueprint& blueprint) {
    List<Ptr<Node>> nodes;
    nodes.Reserve(blueprint.nodes.Count());
    for (const Blueprint::NodePlan& plan : blueprint.nodes) {
        const bool isRoot = plan.parent < 0;
        nodes.Add(
            MakeNode(plan, isRoot ? blueprint.instanceName : plan.name, isRoot ? nullptr : nodes[plan.parent].Get()));
    }
    for (int node = 0; node < nodes.Count(); ++node) {
        const List<Blueprint::ComponentPlan>& plans = blueprint.nodes[node].components;
        for (int index = 0; index < plans.Count(); ++index) {
            if (plans[index].assignments) Assign(*nodes[node]->m_Components[index], plans[index].assignments, nodes);
        }
    }
    return nodes.First();
}

Ptr<Node> Assembly::MakeNode(const Blueprint::NodePlan& plan, const Ptr<Symbol>& name, Node* parent) {
    const auto node = New<Node>(name);
    node->m_Tag.symbol = plan.tag;
    node->m_Layer = plan.layer;
    node->m_ActiveSelf = plan.active;
    node->m_Placement = plan.placement;
    // CopyTree gives no euler, so the placement it copied stays untouched here.
    if (plan.euler != Vec3()) node->SetLocalEuler(plan.euler);
    if (parent) node->LinkTo(*parent);
    node->RefreshSize();
    // Targets and CopyTree find components by their index in the plan, so they have to be adopted
    // in the plan's order.
    for (const Blueprint::ComponentPlan& component : plan.components) {
        node->Adopt(*component.type).m_Enabled = component.enabled;
    }
    return node;
}

void Assembly::Assign(Component& component, const Ptr<List<Blueprint::Assignment>>& assignments,
                      const List<Ptr<Node>>& nodes) {
    for (const Blueprint::Assignment& assignment : *assignments) {
        const FieldInfo& field = *assignment.field;
        // A field without a getter could not be copied from the component later. The whole list is
        // shared rather than duplicated, so it must not be changed after this.
        if (!field.get) component.m_Provenance.Ensure().assignments = assignments;
        if (field.kind.form != ValueKind::Event) {
            assignment.source.Reading([&] { field.set(component, Evaluate(assignment.value, nodes)); });
        }
    }
    // Events come last, so that setting a control's first value calls no handler.
    for (const Blueprint::Assignment& assignment : *assignments) {
        for (const Blueprint::Call& call : assignment.calls) {
            Bind(component, {assignment.field, Resolve(call.receiver, nodes), call.handler, call.argument.form,
                             call.argument.constant, Resolve(call.argument.targets.GetOr(0), nodes)});
        }
    }
}

// Besides connecting the event, this records the binding, because CopyFields needs its receiver
// and link to point the copy's event elsewhere.
void Assembly::Bind(Component& component, const Binding& binding) {
    binding.event->set(component, Share(BoundHandler(binding)));
    component.m_Provenance.Ensure().bindings.Add(binding);
}

// The whole scene is in place and can be searched before its first hook runs.
void Assembly::Populate(const Blueprint& scene) {
    const Ptr<Node> holder = Build(scene);
    List<Ptr<Component>> components;
    // The children are taken out of the holder before the loop, so relinking them does not disturb
    // the list being walked. The holder itself never enters the world.
    for (const Ptr<Node>& root : std::exchange(holder->m_Children, {})) {
        root->LinkTo(Stage::Local<World>().Top());
        root->PropagateActivity(components);
    }
    for (const Ptr<Component>& component : components) component->Reconcile();
}

// The map from originals to copies must be complete before any field is copied, because a field
// may link to a node anywhere in the tree.
Ptr<Node> Assembly::Copy(const Node& original) {
    Copies copies;
    const Ptr<Node> root = CopyTree(original, nullptr, copies);
    root->SetName(original.Name() + "(Clone)");
    for (const Ref<Component>& component : original.GetComponentsInChildren<Component>(Search::All)) {
        CopyFields(*component, *static_cast<Component*>(copies.at(&*component)), copies);
    }
    return root;
}

// Describes the live node as a plan so that MakeNode can serve here too, then notes the copy of
// the node and of each component. Components are paired by index.
Ptr<Node> Assembly::CopyTree(const Node& original, Node* parent, Copies& copies) {
    Blueprint::NodePlan plan{.tag = original.m_Tag.symbol,
                             .layer = original.m_Layer,
                             .active = original.m_ActiveSelf,
                             .placement = original.m_Placement};
    for (const Ptr<Component>& component : original.m_Components) {
        plan.components.Add({component->m_Type, component->m_Enabled});
    }
    const Ptr<Node> copy = MakeNode(plan, original.m_Name.symbol, parent);
    copies[&original] = copy.Get();
    for (int i = 0; i < plan.components.Count(); ++i)
        copies[original.m_Components[i].Get()] = copy->m_Components[i].Get();
    for (const Ptr<Node>& child : original.m_Children) CopyTree(*child, copy.Get(), copies);
    return copy;
}

// Links into the copied tree lead to the copies; links out of it stay as they are.
void Assembly::CopyFields(Component& original, Component& copy, const Copies& copies) {
    // A value whose object is not in the map comes back as it was, so this can be applied to plain
    // constants as well as links.
    const auto remap = [&](const Value& link) {
        const auto found = copies.find(link.GetObject());
        return found == copies.end() ? link : Value(found->second);
    };
    const Provenance given = original.m_Provenance ? *original.m_Provenance : Provenance();
    if (given.assignments) {
        copy.m_Provenance.Ensure().assignments = given.assignments;
        for (const Blueprint::Assignment& assignment : *given.assignments) {
            // Only constants are repeated from the assignments. Link targets there are indexes
            // into the blueprint's nodes, which are not at hand here.
            const bool unreadable = !assignment.field->get && assignment.value.form == ValueKind::Constant;
            if (unreadable) assignment.field->set(copy, assignment.value.constant);
        }
    }
    for (const FieldInfo* field : original.GetType().Fields()) {
        if (!field->get) continue;
        // Readable fields take the original's present value, not the one from the template, so
        // changes made since then are carried over.
        const Value value = field->get(original);
        const bool isList = field->kind.form == ValueKind::Links;
        field->set(copy, isList ? Value(value.As<List<Value>>()->Map(remap)) : remap(value));
    }
    // Each binding is taken by value, so the original's stays as it is. Bind records the changed
    // one on the copy, which can then be copied in turn. As in Assign, events follow the other
    // fields.
    for (Binding binding : given.bindings) {
        binding.receiver = remap(binding.receiver).As<Entity>();
        binding.link = remap(binding.link).As<Entity>();
        Bind(copy, binding);
    }
}

} // namespace detail

Ref<Node> Node::Clone(const Ref<Node>& parent) const {
    // The copy has all its fields and bindings before SetParent attaches it, so the parent never
    // receives a half-filled tree.
    const Ptr<Node> copy = detail::Assembly::Copy(*this);
    copy->SetParent(parent, Keep::Local);
    return copy;
}

} // namespace zen
