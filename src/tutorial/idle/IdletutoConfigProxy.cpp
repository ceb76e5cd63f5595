/*
 * Turns configuration rows into hints and lets a hint judge its own limits: level range, number of
 * showings and time since the last one. Values that vary by level come from lists read through
 * ForLevel. Showing counts go to Preferences under a key for the player and the hint, while
 * lastTime is compared with the server clock. Texts and pictures are found by appending parameters
 * to a base key.
 */
#include "tutorial/idle/IdletutoConfigProxy.h"

#include "base/Strings.h"
#include "core/LMForConf.h"
#include "engine/assets/Preferences.h"
#include "login/LoginService.h"
#include "tutorial/help/BuildingImageConfigProxy.h"

#include <algorithm>
#include <fmt/format.h>

namespace zen {
namespace {

// With three entries, level 2 reads index 1 and level 7 reads index 2; level 0 falls back to index
// 0. The result points into the list, so it must not outlive it.
template <class T>
const T* ForLevel(const List<T>& list) {
    if (list.Empty()) return nullptr;
    return &list[std::clamp(IdlePlayerLevel() - 1, 0, list.Count() - 1)];
}

// Key "a" with 3 and 5 becomes "a_3_5"; no parameters leave the key as it is.
std::string WithParams(std::string key, const List<int>& params) {
    for (const int param : params) key += fmt::format("_{}", param);
    return key;
}

} // namespace

int IdlePlayerLevel() {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || !login->BaseInfo()) return 0;
    return login->BaseInfo()->level;
}

// The UID keeps the counts of players on the same device apart.
std::string IdletutoVO::CountKey() const {
    return fmt::format("{}_IdleTuto_Count_{}", LoginService::GetInstance()->UID(), ID);
}

// Fewer than two level limits block the hint altogether. With an interval of 600 and lastTime
// 1000, it may show again from server second 1600 on.
bool IdletutoVO::IsTips() const {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return false;
    const int level = IdlePlayerLevel();
    if (LvLimit.Count() < 2 || level < LvLimit[0] || level > LvLimit[1]) return false;
    if (TipsCount != 0 && TipsNum() >= TipsCount) return false;
    return login->ServerTimeInt64() - lastTime >= GetIntervalTime();
}

int IdletutoVO::TipsNum() const {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || TipsCount == 0) return 0;
    return Preferences::GetInt(CountKey());
}

void IdletutoVO::TipsNum(int count) const {
    if (LoginService::Existing()) Preferences::SetInt(CountKey(), count);
}

void IdletutoVO::AddTipsNum(int num) const {
    if (TipsCount != 0) TipsNum(TipsNum() + num);
}

int IdletutoVO::GetIntervalTime() const {
    const int* interval = ForLevel(IntervalTime);
    return interval ? *interval : 0;
}

std::string IdletutoVO::GetDescribleId(const List<int>& params) const {
    if (isTips) return DescribeStr;
    const std::string* key = ForLevel(TipsDescId);
    return key ? WithParams(*key, params) : std::string();
}

std::string IdletutoVO::GetDescrible(const List<int>& params) const {
    // A plain tip already holds its text, so it must return before the lookup, which would treat
    // that text as a key.
    if (isTips) return DescribeStr;
    std::string text = LMForConf::GetText(GetDescribleId(params));
    text = Replace(text, "&lt;", "<");
    return Replace(text, "&gt;", ">");
}

std::string IdletutoVO::GetShowImagePath(const List<int>& params) const {
    if (isTips || ImageId.empty() || ImageId == "0") return {};
    const auto image = BuildingImageConfigProxy::GetInstance()->GetDataVOByID(WithParams(ImageId, params));
    return image ? image->GetPath() : std::string();
}

int IdletutoVO::GetBuildLimitByType(int type) const {
    // Caps count only when all three are given; a shorter list means no cap for any class.
    if (buildLimit.Count() <= 2) return -1;
    switch (type) {
    case 2: return buildLimit[0];
    case 3: return buildLimit[1];
    case 4: return buildLimit[2];
    default: return -1;
    }
}

Ptr<IdletutoVO> IdletutoConfigProxy::OnParserNode(const ConfRow& row) {
    const auto hint = New<IdletutoVO>();
    hint->ID = row.Int("ai_id");
    hint->Order = row.Int("ai_order");
    hint->LvLimit = row.Ints("ai_lvlimit");
    hint->TipsDescId = row.Split<std::string>("ai_desc");
    hint->IsForce = row.Int("ai_isforce");
    hint->TipsCount = row.Int("ai_count");
    hint->IntervalTime = row.Ints("ai_intervaltime");
    hint->ImageId = row.String("ai_resid");
    hint->buildLimit = row.Ints("ai_buildlimit");
    return hint;
}

} // namespace zen
