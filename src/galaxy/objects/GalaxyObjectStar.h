#pragma once

#include "base/Ptr.h"
#include "galaxy/scene/GalaxyObjectBase.h"

namespace zen {

struct StarVO;

/// A sun, planet or belt of the shown galaxy, standing on the star plane below the map cells.
class GalaxyObjectStar : public GalaxyObjectBase {
public:
    /// The height of the plane that suns and planets stand on.
    static constexpr float kStarPlane = -110;

    void setData(const Ptr<StarVO>& star, int s);
    const Ptr<StarVO>& star() const { return m_Star; }
    void refreshView() override;
    void onClick() override;

private:
    Ptr<StarVO> m_Star;
    int m_S = -1;
};

} // namespace zen
