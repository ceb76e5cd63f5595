#pragma once

#include "starcloud/fleets/StarCloudObjectArmy.h"

namespace zen {

/// A fleet on the instance star map: the star cloud's fleet marker, travelling between two galaxy icons of the map.
/// Its route is drawn whole and opaque, since the map has no radar range, and its parts lie in its own template.
class InstanceCloudObjectArmy : public StarCloudObjectArmy {
public:
    /// Where galaxy `s` lies on the star map, just in front of its icon.
    Vec3 getPos(int s) const override;
    float getAlpha(int) const override { return 1; }
    /// Gives a route line its colour, look and ends; nothing without a line.
    void setInstanceMovingPath(const Ptr<PathData>& path, const Ref<Node>& line) const;

protected:
    void resetPath() override;
    void refreshTotalPath() override;
    void setMovingPath(const Ptr<PathData>& path, const Ref<Node>& line) const override;

private:
    void OnStart() override;
};

} // namespace zen
