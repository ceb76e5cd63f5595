/*
 * Turns game numbers into display colours. Rank, item and weapon size lookups share Pick, which
 * handles the range and the fallback; repair costs are compared with the stock held, and sun
 * colours come from a table.
 */
#include "ui/SourceConfig.h"

#include "core/FontColor.h"
#include "core/ResourceUtil.h"

namespace zen {
namespace {

constexpr uint32_t kSunColors[][3] = {
    {0xADB2CB, 0x344044, 0x6E8794}, {0x5FBCF4, 0x2D5343, 0x528892}, {0xFF5F24, 0x6B0000, 0x060000},
    {0xE1D38B, 0x4B4300, 0x2B2800}, {0xFFD600, 0x4B4300, 0x2B2800}, {0xFF5A00, 0xFF5A00, 0xFF5A00},
    {0xD60000, 0x060000, 0x060000},
};

/// The colours are numbered from `first`.
Color Pick(int number, int first, std::initializer_list<Color> colors, const Color& otherwise) {
    // With first 2 and four colours, 2 picks index 0, 5 picks index 3, and 1 or 6 falls back.
    return number >= first && number - first < std::ssize(colors) ? colors.begin()[number - first] : otherwise;
}

} // namespace

Color SourceConfig::getRankColorByRank(int rank) {
    return Pick(rank, 1, {rankColor_1, rankColor_2, rankColor_3, rankColor_4, rankColor_5, rankColor_6}, rankColor_1);
}

Color SourceConfig::GetItemColorByRank(int rank) {
    return Pick(rank, 2, {quaColor_1, quaColor_2, quaColor_3, quaColor_4}, Color::White());
}

Color SourceConfig::getWeaponSizeColorBySize(int size) {
    return Pick(size, 1,
                {WeaponSizeColor_1, WeaponSizeColor_2, WeaponSizeColor_3, WeaponSizeColor_4, WeaponSizeColor_5},
                Color::White());
}

Color SourceConfig::GetRepairColorByValveAndType(int64_t needed, int kind) {
    // Kinds 1 to 4 become the bits 1, 2, 4 and 8. Holding exactly the amount needed is not
    // lacking, and other kinds stay white.
    const bool lacking =
        kind >= 1 && kind <= 4 && needed > ResourceUtil::GetValue(static_cast<ResourceEnum>(1 << (kind - 1)));
    return FontColorExtensionMethods::GetColor(lacking ? FontColor::LIGHTRED : FontColor::WHITE);
}

Color SourceConfig::getSunType1ColorByParam(int kind, int position) {
    if (kind < 1 || kind > std::ssize(kSunColors)) return rankColor_1;
    // Positions 1 and 2 pick the first two columns and all others the third: kind 1, position 2
    // gives 0x344044.
    return Color::Hex(kSunColors[kind - 1][position == 1 || position == 2 ? position - 1 : 2]);
}

} // namespace zen
