/*
 * Helpers that turn alliance figures into text, a button state and widget contents. They keep no
 * state between calls: what isn't passed in is read from the configuration tables or, for the join
 * button, from the player's own data in LoginService.
 */
#include "alliance/views/UnionTexts.h"

#include "alliance/tables/UnionLevelConfProxy.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/LocalizationConfProxy.h"
#include "core/ResourceUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "login/LoginService.h"

namespace zen {
namespace {

constexpr uint64_t kShortenAbove = 9'999'999;

// Without alliance user data the player counts as not having applied.
bool HasApplied(int nUnionID) {
    const Ptr<DBUnionUserData>& own = LoginService::GetInstance()->Home()->union_user_info;
    return own && own->join_union.Contains(nUnionID);
}

} // namespace

namespace UnionTexts {

int64_t TypedNumber(std::string_view text, int64_t low, int64_t high, int64_t fallback) {
    std::string digits(Trim(text));
    std::erase(digits, ',');
    const bool negative = digits.starts_with('-');
    const std::string_view unsigned_ = std::string_view(digits).substr(negative ? 1 : 0);
    const bool isNumber = !unsigned_.empty() &&
                          std::all_of(unsigned_.begin(), unsigned_.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!isNumber) return std::clamp(fallback, low, high);
    // Only digits are left here, so a failed parse means a value too long for 64 bits and the sign
    // picks the end. With a range of 0 to 1000, "1,500" gives 1000 and a minus sign before thirty
    // digits gives 0.
    if (const std::optional<int64_t> value = ParseLong(digits)) return std::clamp(*value, low, high);
    return negative ? low : high;
}

std::string LanguageName(int nLangID) {
    if (nLangID != 0) {
        if (const auto row = LocalizationConfProxy::GetInstance()->FindDataVO(nLangID)) return row->Desc;
    }
    return LM::GetText("com@flangName10000");
}

std::string Power(uint64_t value) {
    return value > kShortenAbove ? ResourceUtil::GetShortFormated(static_cast<int64_t>(value)) : LM::GetFormat(value);
}

// The order decides which reason is shown: a full alliance with open_flag 2 reads CAJURText_2, not
// CAJURText_3. A score equal to the least one passes.
std::pair<std::string, bool> JoinButton(const UnionSimpleInfo& info, int limit) {
    // A negative least power, widened with its sign and read unsigned, lies above every score.
    const uint64_t least = static_cast<uint64_t>(static_cast<int64_t>(info.limit_score));
    if (HasApplied(info.union_id)) return {"com@CAJURText_1", false};
    // An alliance above its limit (the limit may have fallen since) is full as well.
    if (info.union_member_num >= limit) return {"com@CAJURText_2", false};
    if (info.open_flag == 2) return {"com@CAJURText_3", false};
    if (LoginService::GetInstance()->BaseInfo()->score < least) return {"com@CAJURText_4", false};
    if (info.open_flag != 0) return {"com@CAJURText_5", true};
    return {"com@Join", true};
}

Ptr<UnionLevelVO> ShowLevel(uint64_t experience, const Ref<Label>& level, const Ref<Label>& progress,
                            const Ref<Slider>& bar) {
    const Ptr<UnionLevelVO> row = UnionLevelConfProxy::GetInstance()->GetUnionLevelVO(experience);
    // Progress counts from the level's own start: experience 1500 in a level starting at 1000 with
    // a range of 2000 gives 500 of 2000, a quarter of the bar.
    const uint64_t gained = experience - row->Experience;
    if (level) level->SetText(LM::GetText("com@Lv", row->ID));
    if (progress)
        progress->SetText(LM::GetSlashText(static_cast<int64_t>(gained), static_cast<int64_t>(row->ExperienceRange)));
    // A level with no range leaves the bar as it was, which avoids dividing by zero.
    if (bar && row->ExperienceRange > 0)
        bar->SetValue(
            static_cast<float>(static_cast<double>(gained) / static_cast<double>(row->ExperienceRange) * bar->Max()));
    return row;
}

} // namespace UnionTexts

} // namespace zen
