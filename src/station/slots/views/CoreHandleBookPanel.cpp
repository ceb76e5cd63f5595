/*
 * Builds the handbook list of building cores, draws its entries, and runs the skill button of a
 * core through its states. The panel rebuilds the whole list at start and when the service reports
 * a core change; a core not owned is wrapped with a null record, and the entry renderer greys
 * itself by that null. The skill renderer picks one of four states from the core's record and the
 * server time. While the core cools down a repeating call rewrites the countdown, and at zero it
 * fetches the core afresh and chooses again.
 */
#include "station/slots/views/CoreHandleBookPanel.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Image.h"
#include "items/bag/ItemService.h"
#include "login/LoginService.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "station/slots/views/SlotBuildingView.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {

void CoreHandleBookPanel::Describe(Type<CoreHandleBookPanel>& type) {
    type.Field("coreList", &CoreHandleBookPanel::coreList);
}

void CoreHandleBookPanel::OnCreate() {
    const auto service = SlotBuildingService::GetInstance();
    service->Listen(SlotBuildingService::RSP_CORE_CHANGE, {this, &CoreHandleBookPanel::OnCoreChange});
}

List<Ptr<AdvancedBuildingCoreVO>> CoreHandleBookPanel::GetShowList() {
    List<Ptr<AdvancedBuildingCoreVO>> owned = SlotBuildingService::GetInstance()->GetOwnAdvancedBuildingCoreVOList();
    OrderedMap<int, Ptr<BuildingCoreVO>> lowest;
    // Keeps the smallest ID of each CoreType whatever the order of the table: rows 12, 11 and 13
    // of one type leave 11.
    for (const Ptr<BuildingCoreVO>& row : BuildingCoreProxy::GetInstance()->GetDataVOList()) {
        const Ptr<BuildingCoreVO>* kept = lowest.Find(row->CoreType);
        if (!kept || row->ID < (*kept)->ID) lowest.Set(row->CoreType, row);
    }
    List<Ptr<BuildingCoreVO>> others;
    for (const auto& [type, row] : lowest) {
        // One owned core is enough to keep its type out of the others, so an added entry never
        // shares a type with an owned one. The record is read without a check: an owned entry must
        // carry one.
        if (!owned.Any([&](const Ptr<AdvancedBuildingCoreVO>& core) { return core->dbBuildCore->type == type; }))
            others.Add(row);
    }
    // An owned core without a table row counts as ID 0, which puts it ahead of positive IDs.
    const auto rowID = [](const Ptr<AdvancedBuildingCoreVO>& core) {
        return core->buildingCoreVO ? core->buildingCoreVO->ID : 0;
    };
    // The two groups are sorted apart and joined afterwards, so owned IDs 5 and 9 with others 2
    // and 7 give 5, 9, 2, 7.
    owned.Sort([&](const auto& a, const auto& b) { return rowID(a) < rowID(b); });
    others.Sort([](const Ptr<BuildingCoreVO>& a, const Ptr<BuildingCoreVO>& b) { return a->ID < b->ID; });
    // The null record is the mark of a core not owned, which CoreHandBookRender::OnSetData tests.
    for (const Ptr<BuildingCoreVO>& row : others) owned.Add(New<AdvancedBuildingCoreVO>(row, nullptr));
    return owned;
}

void CoreHandleBookPanel::OnCoreChange() { coreList->SetDataProvider(GetShowList()); }

void CoreHandBookRender::Describe(Type<CoreHandBookRender>& type) {
    type.Field("icon", &CoreHandBookRender::icon)
        .Field("rareBG", &CoreHandBookRender::rareBG)
        .Field("rareLine", &CoreHandBookRender::rareLine)
        .Field("nameLb", &CoreHandBookRender::nameLb)
        .Field("infoIcon", &CoreHandBookRender::infoIcon)
        .Handler("OnRenderClick", &CoreHandBookRender::OnRenderClick);
}

void CoreHandBookRender::OnSetData() {
    ARender::OnSetData();
    coreVO = m_pData.As<AdvancedBuildingCoreVO>();
    // coreVO is already replaced here, so a click passes on the new core even when it has no row
    // to draw.
    if (!coreVO || !coreVO->buildingCoreVO) return;
    const BuildingCoreVO& row = *coreVO->buildingCoreVO;
    icon->SetPicture(TResources::LoadSprite(row.IconStr(), "png"));
    rareBG->SetPicture(TResources::LoadSprite(fmt::format("icon/slotbuilding/corebg_{}", row.BGResID), "png"));
    rareLine->SetPicture(TResources::LoadSprite(fmt::format("icon/slotbuilding/coreln_{}", row.BGResID), "png"));
    nameLb->SetText(row.Name);
    const bool owned = bool(coreVO->dbBuildCore);
    // SetGrey runs for owned cores too, so a renderer that is given new data loses the grey of its
    // former core.
    for (const Ref<Image>& part : {icon, rareLine, rareBG, infoIcon}) {
        if (part) part->SetGrey(!owned);
    }
    nameLb->SetFontColor(owned ? FontColor::WHITE : FontColor::GRAY);
}

void CoreHandBookRender::OnRenderClick() {
    if (coreVO) SlotBuildingCoreInfoView::Creat()->IninView(coreVO);
}

void CoreSkillRender::Describe(Type<CoreSkillRender>& type) {
    type.Field("m_NameText", &CoreSkillRender::m_NameText)
        .Field("m_DescText", &CoreSkillRender::m_DescText)
        .Field("m_TimeText", &CoreSkillRender::m_TimeText)
        .Field("m_IconImage", &CoreSkillRender::m_IconImage)
        .Field("m_SkillCostText", &CoreSkillRender::m_SkillCostText)
        .Field("UseBtn", &CoreSkillRender::UseBtn)
        .Field("UseINGBtn", &CoreSkillRender::UseINGBtn)
        .Field("GotoBtn", &CoreSkillRender::GotoBtn)
        .Field("CDObj", &CoreSkillRender::CDObj)
        .Handler("OnUseBtnClick", &CoreSkillRender::OnUseBtnClick)
        .Handler("OnGoToBtnClick", &CoreSkillRender::OnGoToBtnClick);
}

void CoreSkillRender::OnCreate() {
    ARender::OnCreate();
    // A change in the player's items can alter whether the cost is covered, so the cost text is
    // coloured again.
    ItemService::GetInstance()->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &CoreSkillRender::OnItemChange});
}

void CoreSkillRender::OnDestroy() { m_Coroutine.Cancel(); }

Ptr<AdvancedBuildingCoreVO> CoreSkillRender::Core() const { return m_pData.As<AdvancedBuildingCoreVO>(); }

void CoreSkillRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AdvancedBuildingCoreVO> core = Core();
    if (!core || !core->buildingCoreVO) return;
    const BuildingCoreVO& row = *core->buildingCoreVO;
    m_NameText->SetText(row.SkillName);
    m_DescText->SetText(row.SkillDesc);
    m_IconImage->SetPicture(TResources::LoadSprite(row.IconStr(), "png"));
    SetBtn(core);
}

// Prefers the core drawn last over the list's data, as CheckSelf may have drawn a newer one.
// Holding exactly the cost is enough: 5 held for a cost of 5 passes.
bool CoreSkillRender::HasEnoughItems() const {
    const Ptr<AdvancedBuildingCoreVO> core = m_Shown ? m_Shown : Core();
    if (!core || !core->buildingCoreVO) return false;
    const BuildingCoreVO& row = *core->buildingCoreVO;
    return ItemService::GetInstance()->GetUserItemCountByID(row.SkillCostID) >= row.SkillCostCount;
}

// Leaves exactly one of the four nodes active. Aimed and in-use need different core types and both
// need the cool-down to be over, so they exclude each other and the cool-down node.
void CoreSkillRender::SetBtn(const Ptr<AdvancedBuildingCoreVO>& core) {
    if (!core || !core->dbBuildCore) return;
    m_Shown = core;
    // A countdown begun for the former state must end here, since a core that is ready starts no
    // new one to replace it.
    m_Coroutine.Cancel();
    const DBBuildCore& record = *core->dbBuildCore;
    const bool ready = LoginService::GetInstance()->ServerTimeUInt32() >= record.cool_down_time;
    const auto& buffs = SlotBuildingService::GetInstance()->NewBuildCore()->core_buff_list;
    const bool inUse = ready && record.type == kBuffCoreType &&
                       buffs.Any([](const Ptr<CoreBuff>& buff) { return buff->buff_id == kInUseBuff; });
    const bool aimed = ready && record.type == kGalaxyCoreType;
    GotoBtn->SetActive(aimed);
    UseINGBtn->SetActive(inUse);
    UseBtn->SetActive(ready && !aimed && !inUse);
    CDObj->SetActive(!ready);
    // The cost matters only beside the use button, so it is filled in just for that state.
    if (ready && !aimed && !inUse) OnItemChange();
    if (!ready) m_Coroutine = CallEvery(0, 1, &CoreSkillRender::SetCoreBuffProgressPercent);
}

void CoreSkillRender::SetCoreBuffProgressPercent() {
    if (!m_Shown || !m_Shown->dbBuildCore) return m_Coroutine.Cancel();
    // The subtraction is signed, so a cool-down already past gives a negative number: 1000 against
    // a server time of 1003 is -3.
    const int64_t remaining =
        static_cast<int64_t>(m_Shown->dbBuildCore->cool_down_time) - LoginService::GetInstance()->ServerTimeInt64();
    // Matches the ready test in SetBtn: with a cool-down time of 1000, server time 999 leaves 1
    // and still shows, while 1000 leaves 0 and counts as ready.
    if (remaining < 1) {
        m_TimeText->SetText("");
        return CloseCor();
    }
    m_TimeText->SetText(LM::GetText("com@CoreSkillCd", TimeUtil::GetTimeString(remaining)));
}

void CoreSkillRender::CloseCor() {
    // Cancelled before CheckSelf, because SetBtn may start a new countdown there and a later
    // cancel would stop that one.
    m_Coroutine.Cancel();
    CheckSelf();
}

// Looks the core up again by type, since the record held here may be out of date. With a build_id
// other than 0 the buttons are chosen anew; otherwise the renderer removes its own node.
void CoreSkillRender::CheckSelf() {
    const Ptr<AdvancedBuildingCoreVO> row = Core();
    const Ptr<AdvancedBuildingCoreVO> now =
        row && row->dbBuildCore
            ? SlotBuildingService::GetInstance()->GetAdvancedBuildingCoreVOByType(row->dbBuildCore->type)
            : nullptr;
    if (now && now->dbBuildCore && now->dbBuildCore->build_id != 0) return SetBtn(now);
    GetNode()->Destroy();
}

void CoreSkillRender::OnItemChange() {
    const Ptr<AdvancedBuildingCoreVO> core = m_Shown ? m_Shown : Core();
    // The item notice is heard from OnCreate on, so it can come before there is a core to show.
    if (!core || !core->buildingCoreVO || !m_SkillCostText) return;
    m_SkillCostText->SetText(LM::GetFormat(Value(static_cast<int64_t>(core->buildingCoreVO->SkillCostCount))));
    m_SkillCostText->SetFontColor(HasEnoughItems() ? FontColor::GRAY : FontColor::RED);
}

void CoreSkillRender::OnUseBtnClick() {
    const Ptr<AdvancedBuildingCoreVO> core = m_Shown ? m_Shown : Core();
    if (!core || !core->dbBuildCore) return;
    // Checked again at the click, so a lack of items ends in an alert and no request. The button
    // itself is not changed here.
    if (!HasEnoughItems()) {
        Alert::Show(nullptr, LM::GetText("com@NeedMoreSkillItem"));
        return;
    }
    SlotBuildingService::GetInstance()->ReqAddCoreBuff(core->dbBuildCore->build_core_id, 0, 0);
}

void CoreSkillRender::OnGoToBtnClick() { ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene); }

} // namespace zen
