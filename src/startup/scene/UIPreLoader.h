#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace zen {

class Template;

/// Reads view templates ahead of their first use, all at once, on a node of its own that goes when they are in. A
/// path is read once in the life of the process.
class UIPreLoader : public Component {
public:
    /// The views that the start-up reads ahead.
    static const List<std::string> needPreLoadArr;

    /// Starts in the next frame. `onProgress` hears the share done, 0 to 1; `onComplete` comes once.
    static Ref<UIPreLoader> load(const List<std::string>& paths, Delegate<void(float)> onProgress, Action onComplete);
    /// Forgets what was read, as at the start of the process.
    static void Reset();
    /// Releases the assets that nothing holds, as `Resources::ReleaseUnused` does, and the templates read ahead too
    /// when nothing else holds them: they are read again at once, uncompiled. A compiled template holds the templates,
    /// pictures and meshes that it names, which would otherwise stay for the whole process once its view was opened.
    static void ReleaseUnused();

    void OnStart() override;
    void OnDestroy() override;

private:
    Task LoadOne(std::string path);
    void Complete();

    static inline OrderedMap<std::string, Ptr<Template>> loadedDic;

    List<std::string> m_Paths;
    Delegate<void(float)> m_OnProgress;
    Action m_OnComplete;
    int m_Loaded = 0;
};

} // namespace zen
