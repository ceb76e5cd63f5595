#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"

namespace zen {

/// The galaxy that the player has picked in the star cloud. One lives in the star-cloud scene; the galaxy points
/// listen to it and show their selection, the panels read it.
class StarCloudSession : public Component {
public:
    static void Describe(Type<StarCloudSession>& type);

    /// The live one, or nothing outside the star-cloud scene.
    static Ref<StarCloudSession> instance() { return g_Instance; }

    const std::string& sysName() const { return _sysName; }
    /// Tells the listeners every time, also when the name stays the same.
    void SetsysName(const std::string& value);

    Multicast<void()> onSelectSysChange;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<StarCloudSession> g_Instance;
    std::string _sysName;
};

} // namespace zen
