#include "map/hex/HexNameAndIndexUtil.h"

#include "map/hex/Hex.h"

#include <unordered_map>
#include <vector>

namespace zen {
namespace {

constexpr int kInnerRadius = 62;
constexpr int kOuterRadius = 72;

/// Columns and rows of the hexes within the outer radius lie within this of 0.
constexpr int kSpan = kOuterRadius + 1;
constexpr int kSide = 2 * kSpan + 1;

struct Tables {
    std::unordered_map<std::string, int> nameToDex;
    std::vector<std::string> dexToName;
    /// By column, then row, each shifted by kSpan; -1 where no galaxy is.
    std::vector<int> hexToDex = std::vector<int>(kSide * kSide, -1);
};

const Tables& Built() {
    static const Tables tables = [] {
        Tables built;
        built.dexToName.reserve(HexNameAndIndexUtil::kCount);
        const hexgrid::Layout layout{hexgrid::Layout::flat, {1, 1}, {0, 0}};
        const auto fill = [&](int radius) {
            for (int q = -radius; q <= radius; ++q) {
                const auto add = [&](int s) {
                    std::string name = HexVO(q, s, layout).name;
                    const int dex = int(built.dexToName.size());
                    if (!built.nameToDex.try_emplace(name, dex).second) return;
                    const size_t split = name.find('_', 1);
                    const int col = std::stoi(name.substr(0, split));
                    const int row = std::stoi(name.substr(split + 1));
                    built.hexToDex[(col + kSpan) * kSide + (row + kSpan)] = dex;
                    built.dexToName.push_back(std::move(name));
                };
                if (q < 0) {
                    for (int s = radius; s >= -radius - q; --s) add(s);
                } else {
                    for (int s = -radius; s <= radius - q; ++s) add(s);
                }
            }
        };
        fill(kInnerRadius);
        fill(kOuterRadius);
        return built;
    }();
    return tables;
}

} // namespace

void HexNameAndIndexUtil::init() { Built(); }

std::optional<std::string> HexNameAndIndexUtil::getNameByIndex(int dex) {
    const Tables& tables = Built();
    if (dex < 0 || dex >= int(tables.dexToName.size())) return std::nullopt;
    return tables.dexToName[dex];
}

int HexNameAndIndexUtil::getIndexByName(std::string_view name) {
    const Tables& tables = Built();
    const auto found = tables.nameToDex.find(std::string(name));
    return found == tables.nameToDex.end() ? -1 : found->second;
}

int HexNameAndIndexUtil::getIndexByHex(int col, int row) {
    if (col < -kSpan || col > kSpan || row < -kSpan || row > kSpan) return -1;
    return Built().hexToDex[(col + kSpan) * kSide + (row + kSpan)];
}

std::string HexNameAndIndexUtil::fun1(int q, int s) { return fun2(OffsetCoord::ODD, q, -q - s); }

std::string HexNameAndIndexUtil::fun2(int offset, int q, int r) {
    return std::to_string(q) + std::string(XIA_HUA_XIAN) + std::to_string(r + (q + offset * (q & 1)) / 2);
}

} // namespace zen
