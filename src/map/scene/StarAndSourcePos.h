#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <optional>

namespace zen {

struct GalaxyVO;

/// How high above the galaxy plane the thing at a place stands (a resource node, a ruin or a body), so that lines
/// and effects end on it. Places are matched exactly.
class StarAndSourcePos : public Component {
public:
    static Ref<StarAndSourcePos> instance() { return g_Instance; }

    void updateDic();
    /// 0 where nothing is known.
    float getY(float x, float y);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void onMapInfoChange();

    static inline Ref<StarAndSourcePos> g_Instance;
    std::optional<std::map<std::pair<float, float>, float>> dic;
    Ptr<GalaxyVO> _gvo;
};

} // namespace zen
