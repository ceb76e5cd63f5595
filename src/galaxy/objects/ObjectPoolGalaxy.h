#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Template;

/// Makes one hidden instance of each heavy galaxy template, a few a frame, while the loading screen after the login
/// is up, so that their bundles and assets are in memory before the first galaxy scene opens. It lives for the rest
/// of the process; nothing ever takes its instances.
class ObjectPoolGalaxy : public Component {
public:
    using DoneCallback = Delegate<void()>;
    using ProgressCallback = Delegate<void(float)>;

    /// Starts the holder once per process. Later calls, and their callbacks, are ignored. `onUpdate` hears the
    /// progress from 0 to 1; `onDone` comes after the last instance.
    static void create(DoneCallback onDone, ProgressCallback onUpdate);
    static Ref<ObjectPoolGalaxy> instance();

    /// One kept instance of the asset, named after it, hidden under the holder. Nothing, with a warning, when the
    /// asset cannot be had.
    Ref<Node> createInstance(const std::string& assetName, const std::string& bundleName);
    /// The same from a template, under the template's own name.
    Ref<Node> createInstance(const Ptr<Template>& prefab);

    /// Every instance made, in order.
    const List<Ref<Node>>& objList() const { return m_ObjList; }

private:
    void OnCreate() override;
    void OnStart() override;
    Task Preload();
    Ref<Node> Hold(const Ref<Node>& object);
    void Report(float progress) const;

    DoneCallback onDone;
    ProgressCallback onUpdate;
    List<Ref<Node>> m_ObjList;
};

} // namespace zen
