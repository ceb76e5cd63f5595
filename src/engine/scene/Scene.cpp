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
    Ptr<SceneLoad> pending;
    OrderedMap<std::string, Ptr<Template>> defined;
    Multicast<void(const std::string&)> onLoaded;
};

Scenes& TheScenes() { return Stage::Local<Scenes>(); }

/// Whether the names of the node and its ancestors spell the path.
bool EndsPath(Ref<Node> node, std::string_view path) {
    while (node) {
        const size_t slash = path.rfind('/');
        if (node->Name() != path.substr(slash + 1)) return false;
        if (slash == path.npos) return true;
        node = node->Parent();
        if (slash == 0) return !node;
        path = path.substr(0, slash);
    }
    return false;
}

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

void Scene::Load(std::string_view name) { LoadAsync(name)->progress = SceneLoad::kReady; }

Ptr<SceneLoad> Scene::LoadAsync(std::string_view name) {
    if (TheScenes().pending) TheScenes().pending->done = true;
    return TheScenes().pending = Share(SceneLoad{.name = std::string(name)});
}

void detail::ChangeSceneIfDue() {
    Scenes& scenes = TheScenes();
    const Ptr<SceneLoad> load = scenes.pending;
    if (!load) return;
    const bool wasReady = std::exchange(load->progress, SceneLoad::kReady) == SceneLoad::kReady;
    if (!wasReady || !load->allowActivation) return;

    scenes.pending = nullptr;
    load->progress = 1;
    load->done = true;
    const Ptr<Template> defined = scenes.defined.GetOr(load->name);
    const Ptr<Template> scene = defined ? defined : Template::Load("scenes/" + load->name);
    scene->Check();

    Stage::Local<World>().Unload();
    scenes.active = load->name;
    scenes.loadedAt = Time::Now();
    scene->Populate();
    scenes.onLoaded(load->name);
}

void Scene::Define(const std::string& name, const Ptr<Template>& scene) { TheScenes().defined.Set(name, scene); }

const std::string& Scene::ActiveName() { return TheScenes().active; }

float Scene::TimeSinceLoad() { return static_cast<float>(Time::Now() - TheScenes().loadedAt); }

Multicast<void(const std::string&)>& Scene::OnLoaded() { return TheScenes().onLoaded; }

const Node& Scene::Top() { return Stage::Local<World>().Top(); }

const List<Ptr<Node>>& Scene::Roots() { return Top().Children(); }

// A path is tried from whichever end fewer nodes are named after.
Ref<Node> Scene::Find(std::string_view path) {
    const bool rooted = path.starts_with('/');
    const std::string_view names = path.substr(rooted ? 1 : 0);
    const size_t firstSlash = names.find('/');
    const Symbol* first = Symbol::Find(Symbol::Name, names.substr(0, firstSlash));
    const Symbol* last = Symbol::Find(Symbol::Name, names.substr(names.rfind('/') + 1));
    if (!first || !last) return {};

    if (last->BearerCount() <= first->BearerCount()) {
        for (const Symbol::Link* link = last->FirstBearer(); link; link = link->next) {
            if (EndsPath(link->node, path)) return link->node;
        }
        return {};
    }
    for (const Symbol::Link* link = first->FirstBearer(); link; link = link->next) {
        if (rooted && link->node->Parent()) continue;
        if (const Ref<Node> found = FindActiveBelow(*link->node, names.substr(firstSlash + 1))) return found;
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
