/*
 * Decides whether a recommended pack may pop up now and, if so, queues its purchase view. Excute
 * turns the player away on game state first and only then asks ModeAllows about the remotely
 * configured mode. Once a pop-up is queued, showview stores the server time and the start count in
 * Preferences, and ModeAllows compares those two records with the present on the next call.
 */
#include "store/views/HandleABPackPopupCommand.h"

#include "base/Date.h"
#include "core/ParamConfProxy.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Time.h"
#include "login/LoginService.h"
#include "missions/model/BackFlowService.h"
#include "missions/model/SpecialMissionService.h"
#include "platform/firebase/FirebaseManager.h"
#include "store/tables/ProductConfProxy.h"
#include "store/views/BuyProductView.h"
#include "tutorial/TutoManager.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

enum PopupMode { kDaily = 1, kEachStart = 2, kAlways = 3, kIntervalEachStart = 4, kInterval = 5 };
constexpr int kLeastLevel = 3;

/// The calendar day, in the device's time zone, as one number.
int64_t LocalDay(int64_t seconds) {
    // Adding the offset before splitting makes the day turn at local midnight. 5 March 2024
    // becomes (2024 * 100 + 3) * 100 + 5 = 20240305, so two times share a number only on the same
    // date.
    const Date date = Date::FromUnix(seconds + Time::UtcOffset());
    return (int64_t{date.year} * 100 + date.month) * 100 + date.day;
}

bool IntervalPassed() {
    int interval = FirebaseRemoteConfigManager::GetABPackPopupInterval();
    // A remote interval of 0 means none is set there, and the parameter table supplies it.
    if (interval == 0) interval = ParamConfProxy::GetInstance()->GetParam<int>("package_pop_interval");
    // Strictly more than the interval must have passed: with 3600, a call exactly 3600 seconds
    // later is still refused.
    return LoginService::GetInstance()->ServerTimeInt32() - Preferences::GetInt(HandleABPackPopupCommand::kTimeKey) >
           interval;
}

// Stays false once showview has copied the start count into the pop-up's own key, until the start
// count grows again.
bool NewStart() {
    return Preferences::GetInt(HandleABPackPopupCommand::kCountKey) <
           Preferences::GetInt(HandleABPackPopupCommand::kStartsKey);
}

} // namespace

bool HandleABPackPopupCommand::ModeAllows(int mode) {
    switch (mode) {
    case kDaily: {
        // Once a calendar day, in the device's time zone.
        return LocalDay(Preferences::GetInt(kTimeKey)) != LocalDay(LoginService::GetInstance()->ServerTimeInt32());
    }
    case kEachStart: return NewStart();
    case kAlways: return true;
    case kIntervalEachStart: return IntervalPassed() && NewStart();
    case kInterval: return IntervalPassed();
    // A mode outside the list, 0 included, shows nothing.
    default: return false;
    }
}

void HandleABPackPopupCommand::Excute(const Value& pParam) {
    const auto login = LoginService::GetInstance();
    // Both conditions are needed to refuse: a player who has finished the tutorial is not held
    // back by the galaxy.
    if (!TutoManager::IsTutoFinished() && login->IsInTutoGalaxy()) return;
    if (const auto missions = SpecialMissionService::Existing(); missions && missions->isInSpecialMission()) return;
    if (const auto returns = BackFlowService::Existing(); returns && returns->IsAnyBackFlow()) return;
    const auto product = pParam.As<ProductVO>();
    if (!product || !FirebaseRemoteConfigManager::Available() || login->BaseInfo()->level < kLeastLevel) return;
    if (ModeAllows(FirebaseRemoteConfigManager::GetABPackPopup())) showview(product);
}

void HandleABPackPopupCommand::showview(const Ptr<ProductVO>& product) {
    const auto views = ViewManager::Existing();
    if (!views) return;
    // Both records are written whatever the mode, so a later change of the remote mode finds them
    // up to date. They come after the check for a view manager, so a call that cannot queue
    // anything does not use up the day or the start.
    Preferences::SetInt(kTimeKey, LoginService::GetInstance()->ServerTimeInt32());
    Preferences::SetInt(kCountKey, Preferences::GetInt(kStartsKey));
    views->SetPopUp(
        {.Action = {[product](const Value&) { BuyProductView::Create(product); }}, .Param = {}, .Priotiry = kPriority});
}

} // namespace zen
