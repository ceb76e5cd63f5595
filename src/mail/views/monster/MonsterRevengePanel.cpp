/*
 * Shows how far the pirates' revenge has built up, and pages through the revenge levels.
 * MonsterRevengePanel reads level and hatred from MonsterService, finds the level's row in the
 * table and redraws on the update after a change was flagged. Its help button opens
 * MonsterRevengeInfoView, which takes the level list once at start and moves an index through it.
 * Both write the power range through RevengePowerText.
 */
#include "mail/views/monster/MonsterRevengePanel.h"

#include "core/LM.h"
#include "core/TExtensionMethods.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardVO.h"
#include "mail/model/MonsterService.h"
#include "mail/tables/MonsterTables.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

using view_parts::SetText;

Ptr<MonsterRevengeVO> Level(int level) { return MonsterRevengeConfProxy::GetInstance()->FindDataVO(level); }

} // namespace

std::string RevengePowerText(const Ptr<MonsterRevengeVO>& level) {
    // Exactly two figures are needed, since both are read by index below; one or three count as
    // none and give the zero pair.
    if (!level || level->RevengePower.Count() != 2) return LM::GetSeparateText("0", "0");
    return LM::GetSeparateText(LM::GetFormat(level->RevengePower[0]), LM::GetFormat(level->RevengePower[1]));
}

// The panel.

void MonsterRevengePanel::Describe(Type<MonsterRevengePanel>& type) {
    type.Handler("OnHelpBtnClick", &MonsterRevengePanel::OnHelpBtnClick);
}

void MonsterRevengePanel::OnCreate() {
    const Ref<Node>& root = GetNode();
    m_LevelText = TExtensionMethods::FindTUI<Label>(root, "Panel_Info/Panel_Title/Panel/Panel/Text_Level");
    m_ProgressBar = TExtensionMethods::FindTUI<TProgressBar>(root, "Panel_Info/Panel/Panel_Hatred/Panel/ProgressBar");
    m_ValueText = TExtensionMethods::FindTUI<Label>(root, "Panel_Info/Panel/Panel_Hatred/Panel/Text");
    m_PowerText = TExtensionMethods::FindTUI<Label>(root, "Panel_Info/Panel/Panel_Power/Text_Power");
    m_AttenuationText = TExtensionMethods::FindTUI<Label>(root, "Panel_Info/Panel/Panel_Attenuation/Text_Attenuation");
    m_Alert = root->Find("Panel_Info/Panel/Panel_Alert");
    // The event handler only sets m_Invalidate, so the drawing itself waits for OnUpdate.
    MonsterService::GetInstance()->Listen(MonsterService::ON_MONSTER_REVENGE, {this, &MonsterRevengePanel::OnRevenge});
}

void MonsterRevengePanel::OnUpdate() {
    // The flag is cleared before drawing, so several events between two updates cost one redraw,
    // and a change flagged during Refresh is kept for the next update.
    if (std::exchange(m_Invalidate, false)) Refresh();
}

void MonsterRevengePanel::Refresh() {
    const auto service = MonsterService::GetInstance();
    const int level = service->MonsterHatredLevel();
    const int64_t hatred = service->MonsterHatred();
    SetText(m_LevelText, std::to_string(level));
    const Ptr<MonsterRevengeVO> row = Level(level);
    // Without a row, hatred serves as its own top: 700 points show as 700 against 700, with a full
    // bar and the alert on.
    const int64_t top = row ? row->Max : hatred;
    SetText(m_ValueText, LM::GetSlashText(hatred, top));
    if (m_ProgressBar)
        m_ProgressBar->SetValue(row && row->Max > 0 ? static_cast<float>(hatred) / static_cast<float>(row->Max) : 1.0f);
    SetText(m_AttenuationText, LM::GetText("com@SumPreDay", row ? LM::GetFormat(row->Attenuation) : "0"));
    if (m_Alert) m_Alert->SetActive(!row || hatred >= row->Max);
    SetText(m_PowerText, RevengePowerText(row));
}

void MonsterRevengePanel::OnHelpBtnClick() { MonsterRevengeInfoView::Create(); }

// The level pages.

void MonsterRevengeInfoView::Describe(Type<MonsterRevengeInfoView>& type) {
    type.Field("m_LevelText", &MonsterRevengeInfoView::m_LevelText)
        .Field("m_ValueText", &MonsterRevengeInfoView::m_ValueText)
        .Field("m_PowerText", &MonsterRevengeInfoView::m_PowerText)
        .Field("m_AwardList", &MonsterRevengeInfoView::m_AwardList)
        .Handler("OnPreviousBtnClick", &MonsterRevengeInfoView::OnPreviousBtnClick)
        .Handler("OnNextBtnClick", &MonsterRevengeInfoView::OnNextBtnClick);
}

Ref<MonsterRevengeInfoView> MonsterRevengeInfoView::Create() { return Instantiate<MonsterRevengeInfoView>(kTemplate); }

void MonsterRevengeInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    m_PreviousButton = TExtensionMethods::GetTButton(this, "Panel/Panel/Button_Previous");
    m_NextButton = TExtensionMethods::GetTButton(this, "Panel/Panel/Button_Next");
}

void MonsterRevengeInfoView::OnStart() {
    BaseCanvas::OnStart();
    m_Levels = MonsterRevengeConfProxy::GetInstance()->GetDataVOList();
    // Levels count from 1 and pages from 0, so level 3 opens page 2 and level 0 opens page 0. The
    // inner max keeps the upper bound at 0 for an empty table, because std::clamp needs a lower
    // bound no greater than the upper.
    m_Index = std::clamp(MonsterService::GetInstance()->MonsterHatredLevel() - 1, 0, std::max(0, m_Levels.Count() - 1));
    ShowPage();
}

void MonsterRevengeInfoView::ShowPage() {
    const Ptr<MonsterRevengeVO> row = m_Levels.GetOr(m_Index);
    // The number shown comes from the page index, not from the row, so the table must list its
    // levels in order from 1.
    SetText(m_LevelText, LM::GetText("com@Lv", LM::GetFormat(m_Index + 1)));
    SetText(m_ValueText, row ? LM::GetSeparateText(LM::GetFormat(row->Min), LM::GetFormat(row->Max)) : "");
    SetText(m_PowerText, RevengePowerText(row));
    m_AwardList->SetDataProvider(row ? row->AwardVOList : List<Ptr<AwardVO>>());
    if (m_PreviousButton) m_PreviousButton->SetInteractable(m_Index > 0);
    // With an empty table the count less one is -1, so both buttons are disabled at index 0.
    if (m_NextButton) m_NextButton->SetInteractable(m_Index < m_Levels.Count() - 1);
}

void MonsterRevengeInfoView::OnPreviousBtnClick() {
    // The bounds are checked again here and in OnNextBtnClick, as both handlers are public and can
    // run without a button having been disabled.
    if (m_Index <= 0) return;
    --m_Index;
    ShowPage();
}

void MonsterRevengeInfoView::OnNextBtnClick() {
    if (m_Index >= m_Levels.Count() - 1) return;
    ++m_Index;
    ShowPage();
}

} // namespace zen
