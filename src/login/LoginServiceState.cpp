// The player's state as other code reads and patches it, the server's clock, and the resource amounts.

#include "login/LoginService.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "core/DeviceInfo.h"
#include "engine/scene/Time.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "startup/GameConfig.h"

namespace zen {
namespace {

// Both are null until their setters are called. Each use copies the pointer, tests the copy and
// calls that.
std::atomic<LoginService::Call> g_OnOtherServer = nullptr;
std::atomic<void (*)(ResourceEnum)> g_ResourceChanged = nullptr;

using enum ResourceEnum;

constexpr int kTutorialGalaxy = 5734;

// The numbers are those of the notice's type field, from Name = 1 to PublicNotice = 6, and
// UpdateSelfUnionData casts straight to them. Reordering the entries would put texts into the
// wrong fields.
enum class UnionDetail { Name = 1, Nick, InnerNotice, Emblem, Language, PublicNotice };

/// Those whose shown amount runs ahead of the record between two words from the server.
bool GrowsLocally(ResourceEnum resource) {
    // Amounts in this list are kept in m_ResourceDictionary once read or updated. Those outside
    // it, UnionCrystal and UnionAlloy among them, are read from the record each time.
    constexpr ResourceEnum kGrowing[] = {Energy, Mineral, Crystal, Alloy, Power, UnionEnergy, UnionMineral};
    return std::ranges::count(kGrowing, resource) != 0;
}

} // namespace

// After this IsLogined is false, so UID and UnionID give -1 and BaseK gives 0, while Home and
// BaseInfo throw.
void LoginService::CleanUserData() {
    if (m_IsInit) m_LoginInfo = nullptr;
}

int LoginService::UID() const { return IsLogined() ? BaseInfo()->uin : -1; }

// True only when the alliance's data, with an id above 0, and the player's membership record both
// exist. Callers rely on this and use both pointers unchecked after a true answer.
bool LoginService::HasUnion() const {
    return IsLogined() && m_LoginInfo->union_data && m_LoginInfo->union_data->union_id > 0 && Home()->union_user_info;
}

bool LoginService::HasUnionBefore() const { return IsLogined() && BaseInfo()->union_join_flag == 1; }

int LoginService::UnionID() const { return HasUnion() ? m_LoginInfo->union_data->union_id : -1; }

// Without a login each call gives a fresh record, so anything written to it is lost.
Ptr<Position> LoginService::UserPosition() const { return IsLogined() ? BaseInfo()->position : New<Position>(); }

void LoginService::SetUserPosition(const Ptr<Position>& value) {
    // Compared before the assignment below, after which UserPosition would already give the new
    // place. The value must not be null.
    const bool isOtherServer = value->k != UserPosition()->k;
    BaseInfo()->position = value;
    // Announced for each move. A move to another server then runs the hook and raises a second
    // event, in that order.
    DispatchEvent(ON_MOVE_STATION);
    if (!isOtherServer) return;
    if (const Call moved = g_OnOtherServer) moved();
    DispatchEvent(ON_MOVE_STATION_TO_OTHER_K);
}

void LoginService::SetOnOtherServer(Call moved) { g_OnOtherServer = moved; }

void LoginService::SetResourceChangeTaker(void (*changed)(ResourceEnum resource)) { g_ResourceChanged = changed; }

bool LoginService::IsInTutoGalaxy() const { return IsLogined() && UserPosition()->s == kTutorialGalaxy; }

int LoginService::BaseK() const { return IsLogined() ? BaseInfo()->base_k : 0; }

void LoginService::SetBaseK(int value) {
    // std::exchange stores the new value and returns the old one, so a change from 3 to 5
    // announces 5, while 5 to 5 announces nothing. The analytics and the configuration fetch below
    // follow in both cases.
    if (std::exchange(BaseInfo()->base_k, value) != value) DispatchEvent(ON_BASE_K_CHANGE, value);
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Existing()) analytics->SetServer(value);
    FirebaseRemoteConfigManager::FetchConfig();
}

bool LoginService::IsVerifyVersion() {
    if (DeviceInfo::Platform() != RuntimePlatform::IPhonePlayer) return false;
    const Ptr<LoginService> login = Existing();
    // On iOS the answer is true until a login has happened, and after that only when the server's
    // check version equals this build's.
    return !login || !login->IsLogined() || login->ServerVerifyVer == GameConfig::AppVer;
}

int64_t LoginService::ServerTimeInt64() const {
    // Frame times that add up to a whole second can fall a rounding error short of it.
    constexpr double kSlack = 1e-6;
    // With m_ServerTime at 1000 and 2.9999999 seconds elapsed, the slack lifts the sum to
    // 3.0000009 and the result is 1003; without it the result would be 1002.
    return m_ServerTime + ToLong(RealtimeSinceStartup() - m_ServerStartTime + kSlack);
}

// The two fields belong together: the server's time, and our own clock's reading at the moment it
// was taken. Setting one alone would shift the time.
void LoginService::SetServerTimeInt64(int64_t value) {
    m_ServerTime = value;
    m_ServerStartTime = RealtimeSinceStartup();
}

double LoginService::RealtimeSinceStartup() { return Time::Real(); }

int64_t LoginService::LoginStamp() const {
    return IsLogined() && BaseInfo()->last_login_time != 0 ? BaseInfo()->last_login_time : ServerTimeInt64();
}

// Gives no value for a resource that is not listed, or for an alliance's amount without an
// alliance. The player's own amounts need a login, since BaseInfo throws otherwise.
std::optional<int64_t> LoginService::RecordedAmount(ResourceEnum resource) const {
    switch (resource) {
    case Energy: return BaseInfo()->energy;
    case Mineral: return BaseInfo()->mineral;
    case Crystal: return BaseInfo()->crystal;
    case Alloy: return BaseInfo()->alloy;
    case Cash: return BaseInfo()->credits;
    case Power: return BaseInfo()->power;
    case BlackCoin: return BaseInfo()->black_coin;
    default: break;
    }
    // The cases below use union_data and union_user_info unchecked, which HasUnion allows.
    if (!HasUnion()) return std::nullopt;
    switch (resource) {
    case UnionEnergy: return m_LoginInfo->union_data->energy;
    case UnionMineral: return m_LoginInfo->union_data->mineral;
    case UnionCrystal: return m_LoginInfo->union_data->crystal;
    case UnionAlloy: return m_LoginInfo->union_data->alloy;
    case UserUnionScore: return Home()->union_user_info->union_score;
    default: return std::nullopt;
    }
}

// The first read of a growing resource copies the record into the dictionary, and later reads come
// from there. With 500 energy recorded, UpdateResource(Energy, 520) makes this return 520 while
// the record stays at 500. A missing amount reads as 0 but is not stored, so it is looked up again
// next time.
int64_t LoginService::GetResource(ResourceEnum resource) {
    RequireInit();
    if (const int64_t* shown = m_ResourceDictionary.Find(resource)) return *shown;
    const std::optional<int64_t> recorded = RecordedAmount(resource);
    if (recorded && GrowsLocally(resource)) m_ResourceDictionary.Set(resource, *recorded);
    return recorded.value_or(0);
}

// Growing resources go to the dictionary only; the others are written to the record. The
// alliance's crystal and alloy and the player's score are left alone without an alliance.
void LoginService::UpdateResource(ResourceEnum resource, int64_t value) {
    RequireInit();
    if (GrowsLocally(resource)) {
        m_ResourceDictionary.Set(resource, value);
    } else if (resource == Cash) {
        BaseInfo()->credits = value;
    } else if (resource == UnionCrystal) {
        if (HasUnion()) m_LoginInfo->union_data->crystal = value;
    } else if (resource == UnionAlloy) {
        if (HasUnion()) m_LoginInfo->union_data->alloy = value;
    } else if (resource == UserUnionScore) {
        if (HasUnion()) Home()->union_user_info->union_score = static_cast<int32_t>(value);
    } else {
        Log::Error("LoginService - UpdateSource,参数错误!");
    }
    if (const auto changed = g_ResourceChanged.load()) changed(resource);
}

void LoginService::HandleCityShowInfo(const Ptr<CityShowInfo>& pInfo) {
    RequireInit();
    // An absent info or another player's station changes nothing.
    if (pInfo && pInfo->id == UID()) Home()->army_info.Ensure().army = pInfo->army;
}

// Ids already unlocked are not added twice, but the event carries the whole list as it was given.
void LoginService::UnlockPlayerIcon(const List<int>& ids) {
    RequireInit();
    List<int>& unlocked = Home()->user_pic_info.Ensure().pic_ids;
    for (const int id : ids) {
        if (!unlocked.Contains(id)) unlocked.Add(id);
    }
    DispatchEvent(ON_USER_ICON_UNLOCK, ids);
}

void LoginService::UpdateSelfUnionData(const Ptr<CmdRspNoticeUnionInfoChange>& pNotice) {
    RequireInit();
    if (!HasUnion()) return;
    DBUnionData& alliance = *m_LoginInfo->union_data;
    // Texts come in info, the emblem in icon_info and the language in param. Emblem and Language
    // raise an event of their own before the general one; a type outside the enum changes nothing
    // and raises only the general one.
    switch (static_cast<UnionDetail>(pNotice->type)) {
    case UnionDetail::Name: alliance.union_name = pNotice->info; break;
    case UnionDetail::Nick: alliance.union_nick = pNotice->info; break;
    case UnionDetail::InnerNotice: alliance.self_desc = pNotice->info; break;
    case UnionDetail::PublicNotice: alliance.desc = pNotice->info; break;
    case UnionDetail::Emblem:
        alliance.union_icon_info = pNotice->icon_info;
        DispatchEvent(ON_UNION_PIC_CHAGNE);
        break;
    case UnionDetail::Language:
        alliance.word = pNotice->param;
        DispatchEvent(ON_UNION_LANGUAGE_CHANGE);
        break;
    }
    DispatchEvent(ON_UNION_DATA_CHAGNE);
}

void LoginService::UpdateUnionName(int nType, const Value& pInfo) {
    RequireInit();
    if (nType != 0 || !HasUnion()) return;
    // The reply to the player's own request is tried first, and it alone carries a new cash
    // balance. A value of neither type ends without an event.
    if (const auto reply = pInfo.As<CmdRspChangeUnionName>()) {
        RenameUnion(reply->name, reply->nick);
        UpdateResource(Cash, reply->cash);
    } else if (const auto notice = pInfo.As<CmdRspNoticeChangeUnionName>()) {
        RenameUnion(notice->name, notice->nick);
    } else {
        return;
    }
    DispatchEvent(ON_UNION_NAME_CHAGNE);
}

// Uses union_data unchecked; UpdateUnionName has tested HasUnion before calling this.
void LoginService::RenameUnion(const std::string& name, const std::string& nick) {
    m_LoginInfo->union_data->union_name = name;
    m_LoginInfo->union_data->union_nick = nick;
}

// Writes nothing itself and only tells listeners to read the data again.
void LoginService::UpdateUnionUserData() {
    RequireInit();
    DispatchEvent(ON_UNION_USER_DATA_CHAGNE);
}

void LoginService::OnGetUnionUserSimpleInfo() { DispatchEvent(ON_GET_UNION_USER_SIMPLE_INFO); }

} // namespace zen
