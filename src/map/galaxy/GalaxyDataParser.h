#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/math/Vec3.h"

#include <string>

namespace zen {

/// One body of a galaxy: a sun, a planet, a belt, a resource field.
struct StarVO : Object {
    std::string name;
    /// The layout's star cloud.
    int k = 0;
    int id = 0;
    float x = 0;
    float z = 0;
    /// Its place in the file, from 0.
    int index = 0;
    /// 1 and 6 are suns.
    int type = 0;
    /// The exploration type.
    int param = 0;
    /// The body it circles; 0 for those round the sun.
    int parent = 0;
    int subType = 0;
    float radius = 0;
    int color = 0;
    std::string systemID;
    int sourceType = 0;
    int sourceNum = 0;
    bool haveBelt = false;

    Vec3 position() const { return {x, 0, z}; }
    /// The size class of a sun, 0 to 3 by radius; -1 for anything else.
    int size() const;
};

/// One parsed galaxy layout. Shared by every reader: never change one.
struct GalaxyVO : Object {
    int k = 0;
    /// The galaxy that shows it, or -1.
    int s = -1;
    /// "<star cloud>_<rest>": the key of the cache.
    std::string systemID;
    std::string sysName;
    float radius = 0;
    List<Ptr<StarVO>> starList;

    /// The first sun; none if there is none.
    Ptr<StarVO> sun() const;
    /// The farthest body from the centre, or the outer circle if that is larger.
    float maxRadius() const;
    /// The same figures and the very same bodies.
    Ptr<GalaxyVO> clone() const;
};

/// Reads galaxy layouts and keeps each for the life of the process, by its `systemID`. Main thread only.
class GalaxyDataParser {
public:
    /// `isName`: the name of a layout, loaded from its bundle; otherwise the layout's text itself, for star cloud 0.
    /// Throws when it cannot be read.
    GalaxyDataParser(const std::string& name, bool isName);

    /// A layout's text for star cloud k, parsed and kept in place of any earlier one of its `systemID`. Throws when it
    /// cannot be read.
    static Ptr<GalaxyVO> fromText(std::string_view xmlText, int k);

    const Ptr<GalaxyVO>& data() const { return m_Data; }
    /// Parses a layout's text for star cloud k, and keeps it.
    void setSource(std::string_view xmlText, int k);

    /// Where a layout lies outside the bundles.
    static std::string getGalaxyXMLPath(const std::string& name);

    static constexpr const char* romaStr[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};

private:
    GalaxyDataParser() = default;

    Ptr<GalaxyVO> m_Data;
};

} // namespace zen
