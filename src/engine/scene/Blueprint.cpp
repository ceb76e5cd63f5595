/*
 * Compiles a parsed template, a tree of drafts with text attributes, into a blueprint of numbered
 * nodes, typed values and resolved targets. The first pass numbers the nodes and reads their
 * attributes and component types; the second reads the component fields, whose paths may name any
 * node. Paths and handler names become indexes here, so that building an instance needs no
 * searching. UnsetLinks is a separate check that gathers messages instead of failing.
 */
#include "engine/scene/Blueprint.h"

#include "engine/scene/Layers.h"

namespace zen::detail {
namespace {

// PlanNode complains about any name not listed here, so a new attribute has to be added both here
// and where it is read.
constexpr std::string_view kNodeAttributes[] = {"name",   "tag",   "layer", "active", "pos",  "rot",      "scale",
                                                "anchor", "pivot", "size",  "margin", "slot", "fixedSize"};

// Anchors are fractions of the parent, with y running upwards: "top" has y = 1. An axis where min
// and max differ is stretched.
struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}},     {"top", {0.5f, 1}, {0.5f, 1}},          {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},   {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},  {"bottom", {0.5f, 0}, {0.5f, 0}},       {"bottom-right", {1, 0}, {1, 0}},
    {"stretch-top", {0, 1}, {1, 1}},  {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}}, {"stretch-y", {0.5f, 0}, {0.5f, 1}},    {"stretch-right", {1, 0}, {1, 1}},
    {"stretch", {0, 0}, {1, 1}},
};

// Takes a preset's name or four numbers, min x, min y, max x, max y. A preset also sets the pivot
// to the middle of its anchors: "stretch-top" gives (0.5, 1). Numbers leave the pivot alone.
void SetAnchors(Placement& placement, std::string_view text) {
    const auto* preset = std::ranges::find(kAnchorPresets, text, &AnchorPreset::name);
    const bool named = preset != std::end(kAnchorPresets);
    const Vec4 anchors = named ? Vec4(preset->min, preset->max) : ParseVectorField(text, 4, 4, false);
    placement.anchorMin = {anchors.x, anchors.y};
    placement.anchorMax = {anchors.z, anchors.w};
    if (named) placement.pivot = (preset->min + preset->max) / 2;
}

/// "left top right bottom", "sides top-and-bottom" or "all round". A stretched axis takes both of its margins; a
/// node that runs along an edge, as "stretch-top" does, is also moved in from that edge by the margin there.
void SetMargins(Placement& placement, std::string_view text) {
    Vec4 margins = ParseVectorField(text, 2, 4, true);
    // Two words such as "8 4" mean 8 at the left and right and 4 at the top and bottom.
    if (Words(text).Count() == 2) margins = {margins.x, margins.y, margins.x, margins.y};
    // The text goes left, top, right, bottom, but y runs upwards, so the low ends are left and
    // bottom and the high ends right and top.
    const Vec2 low{margins.x, margins.w};
    const Vec2 high{margins.z, margins.y};
    const auto stretches = [&](int axis) { return placement.anchorMin[axis] != placement.anchorMax[axis]; };
    for (int axis = 0; axis < 2; ++axis) {
        if (stretches(axis)) {
            // Margins 10 and 30 with pivot 0.5 give a size of -40 and a position of -10. In a
            // parent 200 wide, the node is 160 wide with its centre at 90, and so runs from 10 to
            // 170. This replaces any position and size given for the axis.
            placement.sizeDelta[axis] = -low[axis] - high[axis];
            placement.position[axis] = glm::mix(low[axis], -high[axis], placement.pivot[axis]);
        } else if (stretches(1 - axis) && placement.anchorMin[axis] == 0) {
            // The margin is added to the position already read instead of replacing it. An axis
            // that is not stretched, on a node whose other axis is not either, ignores its
            // margins.
            placement.position[axis] += low[axis];
        } else if (stretches(1 - axis) && placement.anchorMin[axis] == 1) {
            placement.position[axis] -= high[axis];
        }
    }
}

// Holds the state of one compilation. m_Drafts and m_Blueprint.nodes grow together, so one index
// serves both. Run moves the blueprint out, so each compiler is good for a single run.
class Compiler {
public:
    Ptr<Blueprint> Run(const Draft& root) {
        PlanNode(root, -1);
        // Fields wait until all nodes are numbered, since a path in the first node may lead to the
        // last.
        for (int node = 0; node < m_Drafts.Count(); ++node) PlanFields(node);
        m_Blueprint.instanceName = Symbol::Intern(Symbol::Name, fmt::format("{}(Clone)", root.Name()));
        return Share(std::move(m_Blueprint));
    }

private:
    // Numbers nodes depth first, each parent before its children. Assembly::Build relies on this
    // order, and so does the layer taken from the parent below.
    void PlanNode(const Draft& draft, int parent) {
        for (const Written& attribute : draft.attributes) {
            if (!std::ranges::count(kNodeAttributes, attribute.name))
                attribute.Complain("no such attribute or parameter");
        }
        const int index = m_Drafts.Count();
        m_Drafts.Add(&draft);
        Blueprint::NodePlan& plan = m_Blueprint.nodes.Add({.parent = parent});
        plan.name = Symbol::Intern(Symbol::Name, draft.Name());
        // A child starts with its parent's layer, which is final by now; its own "layer" attribute
        // can still replace it.
        plan.layer = parent >= 0 ? m_Blueprint.nodes[parent].layer : Layers::kDefault;
        ReadAttributes(draft, plan);

        for (const DraftComponent& component : draft.components) {
            const ComponentType* type = ComponentType::Find(component.element.name);
            if (!type) component.element.Complain("no such component is registered");
            // The list is not used here. Asking for it inside Reading lets a failure in the type's
            // description surface at this element.
            component.element.Reading([&] { type->Fields(); });
            plan.components.Add({.type = type});
        }
        // The plan is complete before the recursion adds to the same list; the reference to it is
        // not used afterwards.
        for (const Ptr<Draft>& child : draft.children) PlanNode(*child, index);
    }

    // The order of the reads matters, not the order in the template. "pivot" follows "anchor" to
    // override a preset's pivot, and "fixedSize" and "margin" come last because they work on the
    // anchors, pivot, position and size read before them. An absent attribute leaves its value as
    // it was.
    static void ReadAttributes(const Draft& draft, Blueprint::NodePlan& plan) {
        const auto read = [&](std::string_view name, auto apply) {
            if (const Written* attribute = draft.Attribute(name)) attribute->Reading([&] { apply(attribute->text); });
        };
        Placement& place = plan.placement;
        read("tag", [&](const auto& text) { plan.tag = Symbol::Intern(Symbol::Tag, text); });
        read("layer", [&](const auto& text) { plan.layer = Layers::Index(text); });
        read("active", [&](const auto& text) { plan.active = ParseBoolField(text); });
        read("rot", [&](const auto& text) { plan.euler = ParseVectorField(text, 3, 3, false); });
        read("scale", [&](const auto& text) { place.scale = FieldParser<Vec3>::Parse(text); });
        read("anchor", [&](const auto& text) { SetAnchors(place, text); });
        read("pivot", [&](const auto& text) { place.pivot = FieldParser<Vec2>::Parse(text); });
        read("pos", [&](const auto& text) { place.position = ParseVectorField(text, 2, 3, false); });
        read("size", [&](const auto& text) { place.sizeDelta = FieldParser<Vec2>::Parse(text); });
        // The comparison gives 1 on an axis whose anchors meet and 0 on a stretched one. With
        // "stretch-x", a size of (100, 40) becomes (0, 40). The attribute's text is not looked at.
        read("fixedSize", [&](const auto&) { place.sizeDelta *= Vec2(glm::equal(place.anchorMin, place.anchorMax)); });
        read("margin", [&](const auto& text) { SetMargins(place, text); });
    }

    void PlanFields(int node) {
        for (int index = 0; index < m_Drafts[node]->components.Count(); ++index) {
            Blueprint::ComponentPlan& plan = m_Blueprint.nodes[node].components[index];
            for (const Written& field : m_Drafts[node]->components[index].fields) {
                field.Reading([&] { PlanField(plan, node, field); });
            }
        }
    }

    void PlanField(Blueprint::ComponentPlan& plan, int node, const Written& written) {
        // "enabled" belongs to each component's plan and is taken before the lookup, so a field of
        // that name could not be reached.
        if (written.name == "enabled") {
            plan.enabled = ParseBoolField(written.text);
            return;
        }
        Blueprint::Assignment assignment{.field = plan.type->FindField(written.name), .source = written};
        if (!assignment.field) Fail("{} has no such field", plan.type->Name());
        if (assignment.field->kind.form != ValueKind::Event) {
            assignment.value = PlanOperand(assignment.field->kind, node, written.text);
        } else if (!written.text.empty()) {
            // An event may list several calls, as in "Hide; Door:Open(3)". The split comes before
            // brackets are looked at, so a constant cannot contain a semicolon.
            for (const std::string& call : Split(written.text, ';')) assignment.calls.Add(PlanCall(node, Trim(call)));
        }
        plan.assignments.Ensure().Add(std::move(assignment));
    }

    // Constants are parsed at once, while links become targets. Empty text for a link is allowed
    // and leaves the list of targets empty.
    Blueprint::Operand PlanOperand(const ValueKind& kind, int node, const std::string& text) const {
        Blueprint::Operand operand{kind.form};
        if (kind.form == ValueKind::None) Fail("the handler takes no constant");
        if (kind.form == ValueKind::Constant) operand.constant = kind.parse(text);
        if (kind.form == ValueKind::Constant || text.empty()) return operand;

        for (const std::string& path : Split(text, '|').Map(Trim)) {
            if (!path.ends_with("/*")) {
                operand.targets.Add(PlanLink(kind, NodeAt(node, path)));
                continue;
            }
            for (const Ptr<Draft>& child : m_Drafts[NodeAt(node, path.substr(0, path.size() - 2))]->children) {
                operand.targets.Add(PlanLink(kind, m_Drafts.IndexOf(child.Get())));
            }
        }
        return operand;
    }

    // A kind without a cast links to the node itself. Otherwise the first component that casts to
    // the field's type is taken; no live component exists yet, so one is made from each type just
    // to try the cast.
    Blueprint::Target PlanLink(const ValueKind& kind, int node) const {
        if (!kind.cast) return {node};
        const int component = m_Blueprint.nodes[node].components.FindIndex(
            [&](const Blueprint::ComponentPlan& plan) { return kind.cast(*plan.type->Make()) != nullptr; });
        if (component < 0) Fail("\"{}\" has no component of the field's type", m_Drafts[node]->Name());
        return {node, component};
    }

    /// "Handler", "Handler(constant)", and either after "Path:".
    Blueprint::Call PlanCall(int node, const std::string& text) const {
        const size_t open = text.find('(');
        // The colon is sought only before the bracket, so a constant may contain one. In
        // "Door:Open(3)" the colon is at 4 and the bracket at 9, which gives the name "Open" and
        // the constant "3". Without a colon, npos + 1 wraps to 0 and the name starts at the
        // beginning.
        const size_t colon = text.substr(0, open).rfind(':');
        const std::string name = text.substr(colon + 1, open - colon - 1);
        const int start = colon == text.npos ? node : NodeAt(node, text.substr(0, colon));

        // SetActive is the node's own and has no handler entry, so a component's handler of that
        // name is never looked up.
        Blueprint::Call call = name == "SetActive" ? Blueprint::Call{{start}} : FindHandler(start, name);
        if (open != text.npos) {
            if (!text.ends_with(')')) Fail("\"{}\" lacks a closing bracket", text);
            const ValueKind kind = call.handler ? call.handler->argument : Carrier<bool>::Kind();
            call.argument = PlanOperand(kind, node, text.substr(open + 1, text.size() - open - 2));
        }
        return call;
    }

    // Climbs from the starting node to the root and takes the nearest match; within one node, the
    // first component that has the handler wins.
    Blueprint::Call FindHandler(int start, const std::string& name) const {
        for (int node = start; node >= 0; node = m_Blueprint.nodes[node].parent) {
            const auto& components = m_Blueprint.nodes[node].components;
            for (int index = 0; index < components.Count(); ++index) {
                if (const HandlerInfo* handler = components[index].type->FindHandler(name))
                    return {{node, index}, handler};
            }
        }
        Fail("no component here or above has a handler {}", name);
    }

    // A leading "/" starts at the template's root: "/A/B" is looked up there as "./A/B". Other
    // paths are searched from the given node.
    int NodeAt(int from, const std::string& path) const {
        const Draft* found =
            path.starts_with('/') ? m_Drafts[0]->FindBelow("." + path) : m_Drafts[from]->FindNear(path);
        if (!found) Fail("there is no node \"{}\"", path);
        return m_Drafts.IndexOf(found);
    }

    Blueprint m_Blueprint;
    // These only point to the drafts, so the tree passed to Run must outlive it.
    List<const Draft*> m_Drafts;
};

// Walks the whole tree so that one pass reports each required field left out or holding only
// blanks. A type that is not registered is passed over here, as PlanNode complains about it.
void CollectUnsetLinks(const Draft& draft, List<std::string>& unset) {
    for (const DraftComponent& component : draft.components) {
        const ComponentType* type = ComponentType::Find(component.element.name);
        for (const FieldInfo* field : type ? type->Fields() : List<const FieldInfo*>()) {
            const bool isSet = component.fields.Any(
                [&](const Written& written) { return written.name == field->name && !Trim(written.text).empty(); });
            if (field->IsRequired() && !isSet) {
                const Written& element = component.element;
                unset.Add(fmt::format("{}:{}: {}: {} is not set, and the component needs it (bind it, or mark it "
                                      "Optional in Describe)",
                                      element.file, element.line, element.name, field->name));
            }
        }
    }
    for (const Ptr<Draft>& child : draft.children) CollectUnsetLinks(*child, unset);
}

} // namespace

Ptr<Blueprint> Compile(const Draft& root) { return Compiler().Run(root); }

List<std::string> UnsetLinks(const Draft& root) {
    List<std::string> unset;
    CollectUnsetLinks(root, unset);
    return unset;
}

} // namespace zen::detail
