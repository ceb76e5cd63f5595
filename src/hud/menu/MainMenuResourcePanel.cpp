/*
 * Fills the resource bar from the login service's home data. While the component is enabled and
 * the player logged in, a task runs RefreshView once a second; it ends when the login is gone, and
 * the next enable starts a new one. Energy and mineral have their upkeep taken off and are shown
 * throughout, while crystal and alloy appear only when the player owns some. The second component
 * writes a single resource into a text, on creation, on enable and, if set so, on each resource
 * change.
 */
#include "hud/menu/MainMenuResourcePanel.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "missions/model/SpecialMissionService.h"
#include "missions/views/special/SpecialMissionView.h"
#include "radar/model/DetectService.h"
#include "rules/model/UpdateSourceManager.h"
#include "station/views/ResourceInfoView.h"
#include "ui/view/Alert.h"

#include <fmt/format.h>

namespace zen {
namespace {

constexpr float kRefreshInterval = 1;

bool HasLoginReply() {
    const auto login = LoginService::Existing();
    return login && login->IsLogined();
}

} // namespace

void MainMenuResourcePanel::Describe(Type<MainMenuResourcePanel>& type) {
    type.Field("m_Stocks", &MainMenuResourcePanel::m_Stocks)
        .Field("m_Amounts", &MainMenuResourcePanel::m_Amounts)
        .Field("m_Growths", &MainMenuResourcePanel::m_Growths)
        .Field("m_Fulls", &MainMenuResourcePanel::m_Fulls)
        .Field("m_Resource5Text", &MainMenuResourcePanel::m_Resource5Text)
        .Field("m_Resource5AddText", &MainMenuResourcePanel::m_Resource5AddText)
        .Handler("OnClick", &MainMenuResourcePanel::OnClick);
}

void MainMenuResourcePanel::OnCreate() {
    // Index i must mean the same resource in all four lists, and each list needs at least four
    // entries.
    const auto stock = [&](int index) {
        return Stock{m_Stocks[index], m_Amounts[index], m_Growths[index], m_Fulls[index]};
    };
    m_Energy = stock(0);
    m_Mineral = stock(1);
    m_Crystal = stock(2);
    m_Alloy = stock(3);
    const auto params = ParamConfProxy::GetInstance();
    m_MaxDetectCount = params->GetParam<int64_t>("detect_maxtime");
    m_DetectTimeInterval = params->GetParam<int64_t>("detect_cd");
}

void MainMenuResourcePanel::OnStart() {
    if (!HasLoginReply()) SetEnabled(false);
}

void MainMenuResourcePanel::OnEnable() { StartTask(Loop()); }

Task MainMenuResourcePanel::Loop() {
    while (HasLoginReply()) {
        RefreshView();
        co_await Wait::Seconds(kRefreshInterval);
    }
}

// Needs a logged-in player, which Loop checks before each call; other callers must do the same.
// Without city_count the texts stay as they were.
void MainMenuResourcePanel::RefreshView() {
    const auto login = LoginService::GetInstance();
    const Ptr<CityCount>& city = login->Home()->city_count;
    if (!city) return;
    const Ref<UpdateSourceManager> ticker = UpdateSourceManager::GetInstance();
    // Without an update source nothing counts as full.
    const auto full = [&](bool (UpdateSourceManager::*test)() const) { return ticker && ((*ticker).*test)(); };

    // Both sides are widened to 64 bits before the subtraction, so an upkeep above the recovery
    // gives a plain negative: 100 less 250 is -150, shown in red.
    ShowStock(m_Energy, ResourceEnum::Energy, int64_t{city->energy_recover} - static_cast<int64_t>(city->upkeep),
              full(&UpdateSourceManager::EnergyFull));
    ShowStock(m_Mineral, ResourceEnum::Mineral, int64_t{city->mineral_recover} - static_cast<int64_t>(city->m_upkeep),
              full(&UpdateSourceManager::MineralFull));
    const auto optional = [&](const Stock& stock, ResourceEnum resource, int64_t net, bool isFull) {
        const bool has = login->GetResource(resource) != 0;
        if (stock.panel) stock.panel->SetActive(has);
        if (has) ShowStock(stock, resource, net, isFull);
    };
    optional(m_Crystal, ResourceEnum::Crystal, city->crystal_recover, full(&UpdateSourceManager::CrystalFull));
    optional(m_Alloy, ResourceEnum::Alloy, city->alloy_recover, full(&UpdateSourceManager::AlloyFull));

    // The exploration part stays last, because its early return would otherwise skip the
    // resources.
    const auto detect = DetectService::Existing();
    if (!detect || !detect->IsInit()) return;
    // The exploration count has a place on the bar only once there is an exploration service to count.
    if (!m_Resource5Text->GetNode()->Parent()->ActiveSelf()) m_Resource5Text->GetNode()->Parent()->SetActive(true);
    const int64_t explorations = detect->DetectCount();
    m_Resource5Text->SetText(ResourceUtil::GetShortFormated(explorations));
    const Ptr<DBExploreInfo>& explore = login->Home()->explore_info;
    // The countdown is emptied once the count reaches the maximum, as no further charge is awaited
    // then.
    m_Resource5AddText->SetText(
        explore && explorations < m_MaxDetectCount
            ? NextChargeText(login->ServerTimeInt64(), explore->charge_time, m_DetectTimeInterval)
            : std::string());
}

void MainMenuResourcePanel::ShowStock(const Stock& stock, ResourceEnum resource, int64_t net, bool isFull) {
    if (stock.amount) stock.amount->SetText(ResourceUtil::GetShortFormatValue(resource));
    if (stock.full && stock.full->ActiveSelf() != isFull) stock.full->SetActive(isFull);
    // A full store takes nothing more in, so a gain of 50 is shown as 0, still green with a plus.
    // A loss stays visible, since it drains a full store as well.
    if (isFull && net > 0) net = 0;
    if (!stock.growth) return;
    const std::string perHour = LM::GetText("com@PreHour", ResourceUtil::GetShortFormated(net));
    stock.growth->SetText(net >= 0 ? "+" + perHour : perHour);
    stock.growth->SetColor(FontColorExtensionMethods::GetColor(net >= 0 ? FontColor::GREEN : FontColor::RED));
}

std::string MainMenuResourcePanel::NextChargeText(int64_t now, int64_t chargeTime, int64_t interval) {
    if (interval <= 0) return {};
    // With an interval of 600, a charge at 1000 and now at 1250, 250 seconds have passed and 350
    // are left: "00:05:50". On an exact multiple the result is the whole interval, not zero. If
    // now lies 50 before the charge, the remainder is -50 and 650 are left.
    const int64_t left = interval - (now - chargeTime) % interval;
    const int64_t days = left / 86400;
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", left % 86400 / 3600, left % 3600 / 60, left % 60);
    // 90061 seconds are one day and 3661 seconds, which gives "1.01:01:01".
    return days > 0 ? fmt::format("{}.{}", days, clock) : clock;
}

void MainMenuResourcePanel::OnClick() {
    // During a resource debuff the tap leads to an alert whose button opens the special mission,
    // in place of the resource view.
    if (SpecialMissionService::HasInstance() && SpecialMissionService::GetInstance()->IsInResourceDebuff()) {
        Alert::Show(
            LM::GetText("com@ResDebuffAlert"), [] { SpecialMissionView::create(); }, nullptr, {},
            LM::GetText("com@Goto"));
        return;
    }
    ResourceInfoView::Create();
}

void ShowAttributesUtil::Describe(Type<ShowAttributesUtil>& type) {
    type.Field("m_Attributes", &ShowAttributesUtil::m_Attributes)
        .Field("m_UpDateByEvent", &ShowAttributesUtil::m_UpDateByEvent)
        .Field("m_pText", &ShowAttributesUtil::m_pText);
}

void ShowAttributesUtil::OnCreate() {
    SetData();
    if (m_UpDateByEvent) {
        LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE, {this, &ShowAttributesUtil::SetData});
    }
}

// Before the login reply the text is left untouched; a later enable or resource event fills it.
void ShowAttributesUtil::SetData() {
    if (m_pText && HasLoginReply()) m_pText->SetText(ResourceUtil::GetFormatValue(m_Attributes));
}

} // namespace zen
