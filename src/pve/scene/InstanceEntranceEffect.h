#pragma once

#include "engine/scene/Component.h"

namespace zen {

struct InstanceMissionVO;

/// The gate beside the home station that leads into the instance while one of its missions runs.
class InstanceEntranceEffect : public Component {
public:
    static constexpr char kTemplate[] = "InstanceEntranceEffect";
    static constexpr char kBundle[] = "station/bundle_station_effects";

    /// Makes the one gate if there is none, and gives it the mission; empty when the gate's art is missing.
    static Ref<InstanceEntranceEffect> Create(const Ptr<InstanceMissionVO>& row);
    static bool HasInstance() { return bool(g_Instance); }

    void OnClick();
    void OnDestroy() override;

private:
    static inline Ref<InstanceEntranceEffect> g_Instance;

    Ptr<InstanceMissionVO> m_InstanceMissionVO;
};

} // namespace zen
