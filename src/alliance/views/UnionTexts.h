#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zen {

class Label;
class Slider;
struct UnionLevelVO;

/// What the alliance screens write alike about an alliance.
namespace UnionTexts {

/// The language's name, or "no language" for 0.
std::string LanguageName(int nLangID);
/// A whole number typed by the player, kept within `low` and `high`: digits beyond the range give its nearer end,
/// text that is no number gives `fallback`. Thousands separators are left out.
int64_t TypedNumber(std::string_view text, int64_t low, int64_t high, int64_t fallback);
/// Above 9,999,999 shortened, else with separators.
std::string Power(uint64_t value);
/// The label of the join button and whether it may be pressed, by the first rule that holds.
std::pair<std::string, bool> JoinButton(const UnionSimpleInfo& info, int limit);
/// Shows the level that the experience gives and how far into it the alliance is; returns that level.
Ptr<UnionLevelVO> ShowLevel(uint64_t experience, const Ref<Label>& level, const Ref<Label>& progress,
                            const Ref<Slider>& bar);

} // namespace UnionTexts
} // namespace zen
