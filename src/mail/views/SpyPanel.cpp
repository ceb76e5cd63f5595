/*
 * Fills three nested levels of list rows from one scouting result, each level passing its children
 * to the next through SetDataProvider. SpyPanel takes the whole result and hands out its
 * army_info; SpyReportRender draws one ScoutArmyInfo and hands on its fleets; SpyReportSubRender
 * draws one ScoutArmy and hands on its army_desc entries, which SpyReportSubSubRender draws. Each
 * render casts m_pData to the type it expects and leaves its row untouched when the cast yields
 * nothing.
 */
#include "mail/views/SpyPanel.h"

#include "core/LM.h"
#include "core/LMForConf.h"
#include "engine/ui/Label.h"
#include "heroes/tables/DrawCardProxy.h"
#include "heroes/tables/HeroRows.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "ui/SourceConfig.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::SetText;

constexpr std::string_view kUnknown = "???";

} // namespace

void SpyPanel::Describe(Type<SpyPanel>& type) {
    type.Field("m_Text", &SpyPanel::m_Text).Field("m_List", &SpyPanel::m_List);
}

// Null data is still stored, so data() then returns null, but the labels and the list keep what
// they last showed.
void SpyPanel::SetData(const Ptr<MailScoutInfo>& pData) {
    _data = pData;
    if (!pData) return;
    int32_t total = 0;
    for (const Ptr<ScoutArmyInfo>& force : pData->army_info) {
        // Null entries count as nothing: totals of 3, null and 5 give 8. The list below still
        // receives the null entry, for its row to skip.
        if (force) total += force->total;
    }
    SetText(m_Text, LM::GetText("com@SpyTotalResult", total));
    m_List->SetDataProvider(pData->army_info);
}

void SpyReportRender::Describe(Type<SpyReportRender>& type) {
    type.Field("svList", &SpyReportRender::svList)
        .Field("m_Title", &SpyReportRender::m_Title)
        .Field("PlayerNameText", &SpyReportRender::PlayerNameText)
        .Field("PowerText", &SpyReportRender::PowerText)
        .Field("NumText", &SpyReportRender::NumText);
}

void SpyReportRender::RefreshView() {
    const auto force = m_pData.As<ScoutArmyInfo>();
    if (!force) return;
    const bool named = !force->user_name.empty();
    if (named) {
        SetText(PlayerNameText, LMForConf::GetText(LM::GetText(force->user_name)));
        SetText(PowerText, "");
        SetText(NumText, LM::GetText("com@FleetNum", LM::GetFormat(force->total)));
    }
    // An owner without a user name gets no header, yet its fleets are still listed.
    m_Title->SetActive(named);
    svList->SetDataProvider(force->army_info);
}

void SpyReportSubRender::Describe(Type<SpyReportSubRender>& type) {
    type.Field("svList", &SpyReportSubRender::svList)
        .Field("m_ShipTitle", &SpyReportSubRender::m_ShipTitle)
        .Field("m_HeroPanel", &SpyReportSubRender::m_HeroPanel)
        .Field("FleetNameText", &SpyReportSubRender::FleetNameText)
        .Field("FleetPowerText", &SpyReportSubRender::FleetPowerText)
        .Field("HeroNameText", &SpyReportSubRender::HeroNameText)
        .Field("HeroLVText", &SpyReportSubRender::HeroLVText);
}

// A positive inst_id uses the fleet's own name if it has one. An inst_id of 0 is the dock only
// when the first army_desc entry exists and counts at least one ship; later entries are not looked
// at. So inst_id 4 with an empty name, or 0 with a first count of 0, comes out as unknown.
std::string SpyReportSubRender::FleetName(const ScoutArmy& pArmy) {
    if (pArmy.inst_id >= 1 && !pArmy.fleet_name.empty()) return LMForConf::GetText(pArmy.fleet_name);
    const bool dock =
        pArmy.inst_id == 0 && !pArmy.army_desc.Empty() && pArmy.army_desc[0] && pArmy.army_desc[0]->num >= 1;
    return LM::GetText(dock ? "com@MotherPort" : "com@UnknownFleet");
}

void SpyReportSubRender::RefreshView() {
    const auto army = m_pData.As<ScoutArmy>();
    if (!army) return;
    // Zero stands for a power that was not learned, so it is never shown as a number.
    const std::string power = army->power == 0 ? std::string(kUnknown) : LM::GetFormat(army->power);
    SetText(FleetPowerText, LM::GetText("com@PowerWithParma", power));
    SetText(FleetNameText, FleetName(*army));
    const Ptr<ScoutHeroInfo>& hero = army->hero_info;
    // A hero record alone is not enough: an id of 0 or less also means no captain, and hides the
    // panel.
    const bool captained = hero && hero->hero_id > 0;
    if (captained) {
        const auto heroes = DrawCardProxy::GetInstance();
        SetText(HeroNameText, heroes->getHeroNameStrByTwoID(hero->name_id, hero->family_id));
        if (const Ptr<HeroBaseVO> row = heroes->getHeroBaseVOByID(hero->hero_id); row) {
            HeroNameText->SetColor(SourceConfig::getRankColorByRank(row->raretype));
        }
        SetText(HeroLVText, std::to_string(hero->hero_level));
    }
    m_HeroPanel->SetActive(captained);
    const bool ships = !army->army_desc.Empty();
    if (ships) svList->SetDataProvider(army->army_desc);
    m_ShipTitle->SetActive(ships);
}

void SpyReportSubSubRender::Describe(Type<SpyReportSubSubRender>& type) {
    type.Field("m_NameText", &SpyReportSubSubRender::m_NameText).Field("m_NumText", &SpyReportSubSubRender::m_NumText);
}

void SpyReportSubSubRender::RefreshView() {
    const auto ships = m_pData.As<ScoutArmyDesc>();
    if (!ships) return;
    const Ptr<DesignBaseShipVO> hull = ShipDesignProxy::GetInstance()->getDesignBaseShipVOByShip_id(ships->ship_id);
    if (!hull) return;
    SetText(m_NameText, hull->name);
    SetText(m_NumText, ships->num < 1 ? std::string(kUnknown) : LM::GetFormat(ships->num));
}

} // namespace zen
