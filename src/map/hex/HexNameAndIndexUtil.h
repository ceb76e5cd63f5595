#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zen {

/// The one fixed numbering of the star cloud's hexes that positions, routes and map requests carry: 15,769 galaxy
/// indexes, 0 to 15768, over all hexes within 72 of the centre, and their hex names ("<col>_<row>", odd-q). The
/// hexes within 62 come first. It is the same for every star cloud and must match the server's to the number.
class HexNameAndIndexUtil {
public:
    static constexpr int kCount = 15'769;
    static constexpr std::string_view XIA_HUA_XIAN = "_";

    /// None for an index outside the table.
    static std::optional<std::string> getNameByIndex(int dex);
    /// -1 for anything that is not one of the names, such as "+1_0" or "01_0".
    static int getIndexByName(std::string_view name);
    /// The same for the hex's column and row, without making its name.
    static int getIndexByHex(int col, int row);
    /// Builds the tables; lookups do so on first use. Main thread first; read-only afterwards.
    static void init();

    /// The name of hex (q, -q - s, s), worked out.
    static std::string fun1(int q, int s);
    /// "<q>_<row>", the row worked out from r with that offset.
    static std::string fun2(int offset, int q, int r);
};

} // namespace zen
