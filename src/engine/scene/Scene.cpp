/*
 * Keeps the record of the active, pending and defined scenes, and answers searches by name and
 * tag. A request only stores a `SceneLoad`; `ChangeSceneIfDue` later swaps the old nodes for those
 * of a template. Searches start from the nodes listed under a `Symbol` and walk the tree only to
 * check or finish a path.
 */
#include "engine/scene/Scene.h"

#include "base/OrderedMap.h"
#include "engine/scene/World.h"

namespace zen {
namespace {

using detail::Symbol;
using detail::World;

struct Scenes {
    std::string active;
    double loadedAt = 0;
    int loads = 0;
    // Null while no change is requested. Shared with the caller of `LoadAsync`, who may hold it
    // back.
    Ptr<SceneLoad> pending;
    OrderedMap<std::string, Ptr<Template>> defined;
    Multicast<void(const std::string&)> onLoaded;
};

Scenes& TheScenes() { return Stage::Local<Scenes>(); }

/// Whether the names of the node and its ancestors spell the path.
bool EndsPath(Ref<Node> node, std::string_view path) {
    // Reads the path from its end while walking up, one name for each node.
    while (node) {
        const size_t slash = path.rfind('/');
        if (node->Name() != path.substr(slash + 1)) return false;
        if (slash == path.npos) return true;
        node = node->Parent();
        // With a leading slash no name is left, so the node just matched must have no parent.
        if (slash == 0) return !node;
        path = path.substr(0, slash);
    }
    return false;
}

// Siblings may share a name, so a branch that fails does not end the search.
Ref<Node> FindActiveBelow(const Node& node, std::string_view path) {
    const size_t slash = path.find('/');
    for (const Ptr<Node>& child : node.Children()) {
        if (!child->IsActive() || child->Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (const Ref<Node> found = FindActiveBelow(*child, path.substr(slash + 1))) return found;
    }
    return {};
}

} // namespace

// Starting at `kReady` saves the call of `ChangeSceneIfDue` that an async load spends on getting
// there.
void Scene::Load(std::string_view name) { LoadAsync(name)->progress = SceneLoad::kReady; }

Ptr<SceneLoad> Scene::LoadAsync(std::string_view name) {
    // Whoever waits for the replaced request would otherwise wait forever.
    if (TheScenes().pending) TheScenes().pending->done = true;
    return TheScenes().pending = Share(SceneLoad{.name = std::string(name)});
}

void detail::ChangeSceneIfDue() {
    Scenes& scenes = TheScenes();
    const Ptr<SceneLoad> load = scenes.pending;
    if (!load) return;
    const bool wasReady = std::exchange(load->progress, SceneLoad::kReady) == SceneLoad::kReady;
    if (!wasReady || !load->allowActivation) return;

    // Cleared first, so that a load requested by a hook further down stays pending for a later
    // call.
    scenes.pending = nullptr;
    load->progress = 1;
    load->done = true;
    const Ptr<Template> defined = scenes.defined.GetOr(load->name);
    const Ptr<Template> scene = defined ? defined : Template::Load("scenes/" + load->name);
    // Comes before the unloading: if it throws, the old scene and its record are untouched.
    scene->Check();

    Stage::Local<World>().Unload();
    // Set before `Populate`, so that hooks run by it already read the new scene's values.
    scenes.active = load->name;
    scenes.loadedAt = Time::Now();
    ++scenes.loads;
    scene->Populate();
    scenes.onLoaded(load->name);
}

// Looked up only when the change happens, and preferred to an asset of the same name.
void Scene::Define(const std::string& name, const Ptr<Template>& scene) { TheScenes().defined.Set(name, scene); }

const std::string& Scene::ActiveName() { return TheScenes().active; }

float Scene::TimeSinceLoad() { return static_cast<float>(Time::Now() - TheScenes().loadedAt); }

int Scene::LoadCount() { return TheScenes().loads; }

Multicast<void(const std::string&)>& Scene::OnLoaded() { return TheScenes().onLoaded; }

const Node& Scene::Top() { return Stage::Local<World>().Top(); }

const List<Ptr<Node>>& Scene::Roots() { return Top().Children(); }

// The search begins at the name in the path that the fewest nodes bear, and checks the rest from there.
Ref<Node> Scene::Find(std::string_view path) {
    const Symbol* rarest = nullptr;
    size_t rarestEnd = 0;
    for (size_t start = path.starts_with('/') ? 1 : 0, end = 0; end < path.size(); start = end + 1) {
        end = std::min(path.find('/', start), path.size());
        const Symbol* symbol = Symbol::Find(Symbol::Name, path.substr(start, end - start));
        if (!symbol) return {};
        // On a tie the later name wins, which leaves less to search below it.
        if (rarest && rarest->BearerCount() < symbol->BearerCount()) continue;
        rarest = symbol;
        rarestEnd = end;
    }
    for (const Symbol::Link* link = rarest ? rarest->FirstBearer() : nullptr; link; link = link->next) {
        // For "Root/Panel/Button" with "Panel" rarest, `rarestEnd` is 10: "Root/Panel" is checked
        // upwards, "Button" searched below.
        if (!EndsPath(link->node, path.substr(0, rarestEnd))) continue;
        if (rarestEnd == path.size()) return link->node;
        if (const Ref<Node> found = FindActiveBelow(*link->node, path.substr(rarestEnd + 1))) return found;
    }
    return {};
}

Ref<Node> Scene::FindWithTag(std::string_view tag) {
    const Symbol* symbol = Symbol::Find(Symbol::Tag, tag);
    return symbol && symbol->FirstBearer() ? symbol->FirstBearer()->node : nullptr;
}

List<Ref<Node>> Scene::FindAllWithTag(std::string_view tag) {
    List<Ref<Node>> nodes;
    const Symbol* symbol = Symbol::Find(Symbol::Tag, tag);
    for (const Symbol::Link* link = symbol ? symbol->FirstBearer() : nullptr; link; link = link->next)
        nodes.Add(link->node);
    return nodes;
}

} // namespace zen
