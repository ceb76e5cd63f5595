#pragma once

#include "base/Multicast.h"
#include "engine/scene/Template.h"

namespace zen {

/// A scene change under way.
struct SceneLoad {
    /// How far `progress` gets while activation is held back.
    static constexpr float kReady = 0.9f;

    std::string name;
    /// Clear it to keep the old scene until it is set again.
    bool allowActivation = true;
    float progress = 0;
    /// Also set when the load failed, or another took its place.
    bool done = false;
};

/// The scene as a whole: changing it, and searching it.
namespace Scene {

/// At the end of this frame, all roots but those kept across scenes are destroyed and the template "scenes/<name>"
/// takes their place, even if it is the scene they came from. The last request of a frame wins. A scene that is
/// missing or faulty is logged, and the old one stays.
void Load(std::string_view name);
/// The same, but a frame later at the earliest.
Ptr<SceneLoad> LoadAsync(std::string_view name);
/// Gives a scene that is not among the assets.
void Define(const std::string& name, const Ptr<Template>& scene);

/// Empty before the first load.
const std::string& ActiveName();
/// Game time since then.
float TimeSinceLoad();
/// How many scenes were loaded, the same one again included.
int LoadCount();
/// With the scene's name, after its create hooks and before its start hooks.
Multicast<void(const std::string&)>& OnLoaded();

const List<Ptr<Node>>& Roots();

// These find active nodes only, through an index: their cost does not grow with the scene.

/// By "Name" or "Name/Child/..." beginning anywhere, or by "/Root/..." beginning at the top.
Ref<Node> Find(std::string_view path);
Ref<Node> FindWithTag(std::string_view tag);
List<Ref<Node>> FindAllWithTag(std::string_view tag);

/// The hidden parent of all roots. Only for searching.
const Node& Top();

/// These two walk the whole scene.
template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
    return Top().GetComponentInChildren<T>(search);
}
template <class T>
List<Ref<T>> FindComponents(Search search = Search::Active) {
    return Top().GetComponentsInChildren<T>(search);
}

} // namespace Scene

namespace detail {
void ChangeSceneIfDue();
}

} // namespace zen
