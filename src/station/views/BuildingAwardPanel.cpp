/*
 * Turns three kinds of source data into one list format and shows it under a title. Each SetData
 * overload builds entries of one or two values and passes them to Show, which replaces the list's
 * data and sets the panel's visibility. BuildingAwardRender then reads an entry back by its value
 * count, loads the icon, sets the text and fades itself in.
 */
#include "station/views/BuildingAwardPanel.h"

#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {

void BuildingAwardPanel::Describe(Type<BuildingAwardPanel>& type) {
    type.Field("m_Text", &BuildingAwardPanel::m_Text).Field("m_SimpleVList", &BuildingAwardPanel::m_SimpleVList);
}

void BuildingAwardPanel::OnCreate() {}

List<std::string> BuildingAwardPanel::UnlockedIcons(const BuildingVO& row) {
    // A row of another class returns before the level table is read, so the lookup by ID is made
    // for core rows alone.
    if (!row.IsClass("space_station")) return {};
    const auto level = StationBuildingConfProxy::GetInstance()->GetDataVOByID(row.ID);
    const std::pair<int, std::string_view> raised[] = {
        {level->DCenterIncrement, "ship_design_center"},
        {level->RCenterIncrement, "research_center"},
        {level->SchoolIncrement, "navy_school"},
        {level->PlusModuleIncrement, "plus_module"},
        {level->PrisonIncrement, "prison"},
        {level->DetectorIncrement, "detector"},
    };
    List<std::string> icons;
    for (const auto& [increment, kind] : raised) {
        // An increment of zero adds no icon. The parameter's value goes before a fixed 01, so a
        // value of 12 gives icon/building/1201.
        if (increment > 0) icons.Add(fmt::format("icon/building/{}01", ParamConfProxy::GetInstance()->GetParam(kind)));
    }
    return icons;
}

void BuildingAwardPanel::SetData(const Ptr<BuildingVO>& pBuildingVO) {
    List<Value> entries;
    if (pBuildingVO) {
        for (const std::string& icon : UnlockedIcons(*pBuildingVO)) entries.Add(List<Value>{icon});
    }
    Show("com@WillUnlockBuilding", entries);
}

void BuildingAwardPanel::SetData(const List<List<Ptr<AdvancedBuildingVO>>>& groups) {
    List<Value> entries;
    for (const auto& group : groups) {
        // The first member stands for its whole group, so a group without one, or whose first
        // member has no table row, is left out.
        if (group.Empty() || !group[0]->BuildingVO()) continue;
        entries.Add(List<Value>{group[0]->BuildingVO()->Icon(), LM::GetFormat(group.Count())});
    }
    Show("com@BuildingList", entries);
}

void BuildingAwardPanel::SetData(const List<Ptr<ArmyDesc>>& stacks) {
    List<Value> entries;
    for (const Ptr<ArmyDesc>& stack : stacks) {
        const Ptr<ShipDesignVO> design = ShipDesignService::GetInstance()->GetDesignVOByInstID(stack->soldier_type);
        // A stack whose design can't be found has no icon to show and is skipped.
        if (!design) continue;
        entries.Add(List<Value>{design->iconStr(), LM::GetFormat(stack->soldier_num)});
    }
    Show("com@ShipList", entries);
}

void BuildingAwardPanel::Show(std::string_view title, const List<Value>& entries) {
    m_Text->SetLangID(title);
    m_SimpleVList->SetDataProvider(entries);
    GetNode()->SetActive(!entries.Empty());
}

void BuildingAwardRender::Describe(Type<BuildingAwardRender>& type) {
    type.Field("m_pCanvasGroup", &BuildingAwardRender::m_pCanvasGroup)
        .Field("m_pImage", &BuildingAwardRender::m_pImage)
        .Field("m_pText", &BuildingAwardRender::m_pText);
}

void BuildingAwardRender::OnCreate() {
    ARender::OnCreate();
    // Starts invisible, so nothing shows before the fade that OnSetData begins.
    m_pCanvasGroup->SetAlpha(0);
}

void BuildingAwardRender::OnSetData() {
    const Ptr<List<Value>> entry = m_pData.As<List<Value>>();
    if (entry && (entry->Count() == 1 || entry->Count() == 2)) {
        TResources::LoadSprite(m_pImage, (*entry)[0].As<std::string>(), "png");
        m_pText->SetText(entry->Count() == 2 ? (*entry)[1].As<std::string>() : "");
    }
    // Ends a fade left from earlier data before a new one starts on the same group.
    Tween::KillAll(m_pCanvasGroup);
    // The time grows with the render order: entry 3 gets 3 * 0.3 = 0.9, after the fixed delay of
    // 0.6.
    Tween::Fade(m_pCanvasGroup, 1, static_cast<float>(m_nRenderOrder) * kFadeStep).SetDelay(kFadeDelay);
}

} // namespace zen
