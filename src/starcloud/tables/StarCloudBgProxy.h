#pragma once

#include "base/Object.h"

#include <map>

namespace zen {

/// Which background scenery a star-cloud layout has.
struct StarCloudBgVO : Object {
    /// The layout file: a normal server's template number, or the number of a PvP or instance zone itself.
    int k = 0;
    int bgID = 0;
    /// "StarCloudBg_<bgID>": the scenery's template in the star-cloud bundle.
    std::string bgName() const;
};

/// The table of backgrounds by layout, read on first use. A table that cannot be read is not kept, so the next use
/// reads it again.
class StarCloudBgProxy : public Object {
public:
    static constexpr std::string_view kDefaultBg = "StarCloudBg_2";

    /// Throws when the table is missing or malformed.
    static Ptr<StarCloudBgProxy> instance();
    /// For tests: the next use reads the table again.
    static void Reset() { g_Instance = nullptr; }

    /// The background of layout `k`; the default one when the table has no row for it.
    std::string getBgNameByK(int k) const;

    const std::map<int, Ptr<StarCloudBgVO>>& dic() const { return _dic; }

private:
    static inline Ptr<StarCloudBgProxy> g_Instance;
    std::map<int, Ptr<StarCloudBgVO>> _dic;
};

} // namespace zen
