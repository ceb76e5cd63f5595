#pragma once

#include "engine/math/Vec3.h"
#include "protocol/Records.h"

namespace zen {

/// Keys of map cells: "k_s_x_y", with the coordinates in at most 7 significant digits ("3_5859_12.5_-40").
class PositionUtil {
public:
    /// "null" for no position.
    static std::string getStr(const Ptr<Position>& position);
    /// The key of a fight area, which lies beside whatever stands at the same place.
    static std::string getStrForFightArea(const Ptr<Position>& position);
    /// The place in the galaxy plane: (x, 0, y).
    static Vec3 getVec(std::string_view key);
    /// Only for keys of whole-number coordinates.
    static Ptr<Position> getPos(std::string_view key);
    /// Both present, and equal in every field.
    static bool isTheSame(const Ptr<Position>& a, const Ptr<Position>& b);
};

} // namespace zen
