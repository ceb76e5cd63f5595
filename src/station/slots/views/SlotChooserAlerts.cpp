/*
 * Runs the two choosers that install a core in a building or a module in a slot, along with the
 * list entries they show. A chooser is created, given its offer through initView, and fills its
 * list only after a delay, in Refresh. From then on a touch, a settled slide or the drawing of the
 * fitted entry leads to OnRenderClickToSetData, which records the choice and sets the button. The
 * button sends a request through SlotBuildingService, and the chooser closes itself when a later
 * notice shows the change was made. Session flags let the fitted entry select itself just once on
 * opening.
 */
#include "station/slots/views/SlotChooserAlerts.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Image.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/model/SlotBuildingSlotVO.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "station/slots/tables/ModuleVO.h"
#include "station/slots/views/SlotViewParts.h"
#include "ui/block/ButtonLoading.h"
#include "ui/buttons/TButton.h"
#include "ui/list/Carousel.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {

namespace {

/// How often the settling waits for the view and its list.
constexpr float kSettlePoll = 0.02f;

using slotviews::Session;
using slotviews::SetText;
using slotviews::Show;

// Looks may differ in their parts: a path that is not found is skipped. The look itself must not
// be null, which ForBothLooks ensures.
void SetPicture(const Ref<Node>& look, std::string_view path, const std::string& picture) {
    if (const Ref<Node> node = look->Find(path)) TResources::LoadSprite(node->GetComponent<Image>(), picture, "png");
}

void SetLabel(const Ref<Node>& look, std::string_view path, std::string_view text) {
    if (const Ref<Node> node = look->Find(path)) node->GetComponent<TText>()->SetText(text);
}

} // namespace

void SlotChooserAlert::Describe(Type<SlotChooserAlert>& type) {
    type.Field("SVList", &SlotChooserAlert::SVList)
        .Field("DescText", &SlotChooserAlert::DescText)
        .Field("Btn", &SlotChooserAlert::Btn)
        .Field("BtnText", &SlotChooserAlert::BtnText)
        .Field("m_SlideAlign", &SlotChooserAlert::m_SlideAlign)
        .Handler("Close", &SlotChooserAlert::DestroyCanvas);
}

// Keeps the button hidden and disabled until an entry is chosen and ShowButton is called. Derived
// choosers call this first in their own OnCreate.
void SlotChooserAlert::OnCreate() {
    BaseCanvas::OnCreate();
    Btn->GetNode()->SetActive(false);
    Btn->SetInteractable(false);
    m_SlideAlign->onChange = {this, &SlotChooserAlert::OnChange};
}

void SlotChooserAlert::OnStart() {
    BaseCanvas::OnStart();
    // The delay leaves room for the caller to run initView after create; Refresh reads the data
    // stored there.
    Reschedule(SHOW_VIEW_DELAY, &SlotChooserAlert::Refresh);
}

void SlotChooserAlert::OnDestroy() {
    // Covers both the polling and the delayed slide, as they share this handle.
    m_Settle.Cancel();
    BaseCanvas::OnDestroy();
}

// Asks for the list to slide to an entry once it is ready. A newer call cancels the one before it,
// so the last index asked for wins.
void SlotChooserAlert::OnSetSlide(int index) {
    initSlideDex = index;
    m_Settle.Cancel();
    m_Settle = CallEvery(0, kSettlePoll, &SlotChooserAlert::SettleStep);
}

// Polls until the view is shown and the list has finished its refresh, then works in two stages:
// it realigns the slide first and sets the index after a further delay. The second stage goes into
// the same handle, so OnDestroy or another OnSetSlide can stop either one.
void SlotChooserAlert::SettleStep() {
    if (!isShow() || !SVList || !SVList->hasDoneRefresh() || !m_SlideAlign) return;
    m_Settle.Cancel();
    m_SlideAlign->refresh(true);
    m_Settle = CallLater(SHOW_VIEW_DELAY, [this] {
        // Checked again because the slide may have gone during the delay. The index is read only
        // now, from the member.
        if (m_SlideAlign) m_SlideAlign->setCurrentIndex(initSlideDex, false);
    });
}

// Passes the slide's current index to the derived chooser, which turns it into an entry of its own
// list.
void SlotChooserAlert::OnChange() { OnSettled(m_SlideAlign->getCurrentIndex()); }

// The label is a language id, not finished text.
void SlotChooserAlert::ShowButton(bool bInteractable, std::string_view label) {
    Btn->GetNode()->SetActive(true);
    Btn->SetInteractable(bInteractable);
    BtnText->SetLangID(label);
}

void ChangeCoreSlotAlert::Describe(Type<ChangeCoreSlotAlert>& type) {
    type.Field("ConditionText", &ChangeCoreSlotAlert::ConditionText)
        .Field("NotActivePanel", &ChangeCoreSlotAlert::NotActivePanel)
        .Field("ActivePanel", &ChangeCoreSlotAlert::ActivePanel)
        .Handler("OnclickBtn", &ChangeCoreSlotAlert::OnclickBtn);
}

Ref<ChangeCoreSlotAlert> ChangeCoreSlotAlert::create() { return Instantiate<ChangeCoreSlotAlert>(kTemplate); }

// Stores the offer for the delayed Refresh and raises the flag that lets the fitted core's render
// select itself. The position argument is not used.
void ChangeCoreSlotAlert::initView(const List<Ptr<AdvancedBuildingCoreVO>>& offer,
                                   const Ptr<AdvancedBuildingCoreVO>& fitted, const Ptr<BuildingCorePosVO>&) {
    DataList = offer;
    m_EquipABCVO = fitted;
    Session()->SelectedAdvancedBuildingCoreVO = fitted;
    Session()->FirstInChangeCoreSlotAlert = true;
}

void ChangeCoreSlotAlert::OnCreate() {
    SlotChooserAlert::OnCreate();
    SlotBuildingService::GetInstance()->Listen(SlotBuildingService::RSP_CORE_CHANGE,
                                               {this, &ChangeCoreSlotAlert::OnCoreChange});
}

// Clears the Session values this chooser owns, so the renders of a later one do not match against
// an old selection.
void ChangeCoreSlotAlert::OnDestroy() {
    Session()->SelectedAdvancedBuildingCoreVO = nullptr;
    Session()->FirstInChangeCoreSlotAlert = false;
    SlotChooserAlert::OnDestroy();
}

void ChangeCoreSlotAlert::Refresh() {
    SVList->SetDataProvider(DataList);
    // With a core fitted no slide is asked for here: the matching ChangeCoreRender asks for one
    // with its own position when it is drawn.
    if (!m_EquipABCVO) OnSetSlide(0);
}

// An index outside the list gives a null entry and changes nothing.
void ChangeCoreSlotAlert::OnSettled(int index) {
    if (const Ptr<AdvancedBuildingCoreVO> entry = DataList.GetOr(index)) OnRenderClickToSetData(entry, index);
}

// The single place where a core becomes the choice, whether it comes from a touch, the slide or a
// render being drawn. Clearing the flag here means that a render drawn later cannot move the
// choice back to the fitted core.
void ChangeCoreSlotAlert::OnRenderClickToSetData(const Ptr<AdvancedBuildingCoreVO>& entry, int) {
    if (!entry || !entry->buildingCoreVO) return;
    const bool active = entry->IsActive();
    Show(NotActivePanel, !active);
    Show(ActivePanel, active);
    Session()->FirstInChangeCoreSlotAlert = false;
    ClickRenderABCVO = entry;
    const BuildingCoreVO& row = *entry->buildingCoreVO;
    SetText(ConditionText, LM::GetText("com@ActiveConditionWithParam", row.SlotPosList.Count()));
    SetText(DescText, row.SkillDesc);
    // A core without a dbBuildCore can be looked at but not installed, so the button keeps its
    // install label and is disabled.
    if (!entry->dbBuildCore) return ShowButton(false, "com@InstallationCore");
    // Only status 1 enables the button; any other status gives the equipped label and a disabled
    // button.
    const bool free = row.BuildingCoreStatu() == 1;
    ShowButton(free, free ? "com@InstallationCore" : "com@CoreEquipment");
}

// last_change_core_time is used as the moment when changing is allowed again. With 1000 stored and
// a server time of 940, 60 remain and the alert shows them; from 1000 on the request goes out. The
// subtraction is done in 64 bits so that a moment already past gives a negative number.
void ChangeCoreSlotAlert::OnclickBtn() {
    const int64_t remaining =
        static_cast<int64_t>(SlotBuildingService::GetInstance()->NewBuildCore()->last_change_core_time) -
        LoginService::GetInstance()->ServerTimeInt64();
    if (remaining > 0) {
        Alert::Show(nullptr, LM::GetText("com@ChangeCoreInCD", TimeUtil::GetTimeString(remaining)));
        return;
    }
    const Ptr<BuildingBaseInfo>& building = Session()->CurrentBuildingBaseInfo;
    if (!building || !ClickRenderABCVO || !ClickRenderABCVO->buildingCoreVO) return;
    const uint32_t transaction =
        SlotBuildingService::GetInstance()->ReqInstallCore(building->type, ClickRenderABCVO->buildingCoreVO->ID);
    // Ties the button's loading state to this request's transaction.
    ButtonLoading::Show(transaction, Btn);
}

// The notice does not say whose change it was, so the chosen core is looked up afresh by its type.
// The chooser reports success and closes only if that core now belongs to the current building;
// otherwise it stays open.
void ChangeCoreSlotAlert::OnCoreChange() {
    const Ptr<BuildingBaseInfo>& building = Session()->CurrentBuildingBaseInfo;
    if (!building || !ClickRenderABCVO || !ClickRenderABCVO->buildingCoreVO) return;
    const Ptr<AdvancedBuildingCoreVO> now =
        SlotBuildingService::GetInstance()->GetAdvancedBuildingCoreVOByType(ClickRenderABCVO->buildingCoreVO->CoreType);
    if (!now || !now->dbBuildCore || now->dbBuildCore->build_id != building->type) return;
    GameHint::Show(LM::GetText("com@CoreChangeSuccess"));
    Destroy();
}

void ChangeSlotBuldingModAlert::Describe(Type<ChangeSlotBuldingModAlert>& type) {
    type.Field("TitleText", &ChangeSlotBuldingModAlert::TitleText)
        .Field("NoModulePanel", &ChangeSlotBuldingModAlert::NoModulePanel)
        .Field("NoModuleText", &ChangeSlotBuldingModAlert::NoModuleText)
        .Field("NoModuleWayText", &ChangeSlotBuldingModAlert::NoModuleWayText)
        .Field("Carousel", &ChangeSlotBuldingModAlert::Carousel)
        .Handler("OnclickBtn", &ChangeSlotBuldingModAlert::OnclickBtn);
}

Ref<ChangeSlotBuldingModAlert> ChangeSlotBuldingModAlert::create() {
    return Instantiate<ChangeSlotBuldingModAlert>(kTemplate);
}

// Despite its name, EmptySBSVO holds the slot being changed even when a module is fitted in it;
// OnclickBtn needs its position.
void ChangeSlotBuldingModAlert::initView(const List<Ptr<AdvancedModuleVO>>& offer, const Ptr<SlotBuildingSlotVO>& slot,
                                         const Ptr<AdvancedModuleVO>& fitted) {
    DataList = offer;
    EmptySBSVO = slot;
    EquipAMVO = fitted;
    Session()->SelectedAdvancedModuleVO = fitted;
}

void ChangeSlotBuldingModAlert::initView(const List<Ptr<AdvancedModuleVO>>& offer,
                                         const Ptr<SlotBuildingSlotVO>& slot) {
    initView(offer, slot, nullptr);
    // With no fitted module to tell the type, Refresh takes it from here. A null slot gives 0.
    ModType = slot ? slot->slotype : 0;
}

void ChangeSlotBuldingModAlert::OnCreate() {
    SlotChooserAlert::OnCreate();
    SlotBuildingService::GetInstance()->Listen(SlotBuildingService::OnNoticeModuleChange,
                                               {this, &ChangeSlotBuldingModAlert::OnDataChange});
    Session()->FirstInChangeSlotBuldingModAlert = true;
}

void ChangeSlotBuldingModAlert::OnDestroy() {
    Session()->SelectedAdvancedModuleVO = nullptr;
    Session()->FirstInChangeSlotBuldingModAlert = false;
    SlotChooserAlert::OnDestroy();
}

// Titles the chooser by the fitted module's type, or by the slot's if there is none: type 3 uses
// com@ModelTypeName_3. An empty offer swaps the list and description for the panel telling how
// modules are got, hides the button and leaves the list unfilled.
void ChangeSlotBuldingModAlert::Refresh() {
    const Ptr<ModuleVO> fitted = EquipAMVO ? EquipAMVO->ModuleVO() : nullptr;
    const int type = fitted ? fitted->Type : ModType;
    const std::string title = LM::GetText(fmt::format("com@ModelTypeName_{}", type));
    SetText(TitleText, title);
    SetText(NoModuleText, LM::GetText("com@CantEquipTips", title));
    NoModuleWayText->SetLangID("com@ModuleGetWay");
    const bool empty = DataList.Empty();
    Show(NoModulePanel, empty);
    Show(Carousel, !empty);
    Show(DescText->GetNode(), !empty);
    if (empty) {
        Btn->GetNode()->SetActive(false);
        return;
    }
    SVList->SetDataProvider(DataList);
    // A fitted module's own render asks for the slide instead.
    if (!EquipAMVO) OnSetSlide(0);
}

void ChangeSlotBuldingModAlert::OnSettled(int index) {
    if (const Ptr<AdvancedModuleVO> entry = DataList.GetOr(index)) OnRenderClickToSetData(entry, index);
}

// Records the choice and clears the first-time flag, as the core chooser does. The button is
// enabled only for a module that is not equipped already.
void ChangeSlotBuldingModAlert::OnRenderClickToSetData(const Ptr<AdvancedModuleVO>& entry, int) {
    if (!entry) return;
    Session()->FirstInChangeSlotBuldingModAlert = false;
    ClickRenderAMVO = entry;
    const Ptr<ModuleVO> kind = entry->ModuleVO();
    SetText(DescText, kind ? kind->SkillDes : "");
    const bool fitted = entry->IsModuleEquipment();
    ShowButton(!fitted, fitted ? "com@IsModelUsing" : "com@InstallationModel");
}

// Sends nothing unless a core, a chosen module with its coreModel and a slot are all known.
void ChangeSlotBuldingModAlert::OnclickBtn() {
    const Ptr<DBBuildCore>& core = Session()->CurrentDBBuildCore;
    if (!core || !ClickRenderAMVO || !ClickRenderAMVO->coreModel || !EmptySBSVO) return;
    const Ptr<BuildingCoreVO> row = BuildingCoreProxy::GetInstance()->FindDataVO(core->build_core_id);
    int slot = 0;
    if (row) {
        for (int i = 0; i < row->SlotPosList.Count(); ++i) {
            // The slot is known only by its position, so its index is found by comparing positions
            // in the core's row. That index is then applied to build_model_ids, so both lists must
            // keep the same order.
            if (row->SlotPosList[i] == EmptySBSVO->pos) slot = i;
        }
    }
    // The request has one entry for each id on the core, with the chosen inst_id at the slot and 0
    // elsewhere. With six ids, slot 2 and inst_id 57 it is {0, 0, 57, 0, 0, 0}.
    List<int> models;
    for (int i = 0; i < core->build_model_ids.Count(); ++i)
        models.Add(i == slot ? ClickRenderAMVO->coreModel->inst_id : 0);
    // Set before the request is sent, so that OnDataChange can recognise the answer whenever it
    // comes.
    m_AskedInst = ClickRenderAMVO->coreModel->inst_id;
    SlotBuildingService::GetInstance()->ReqInstallModel(core->build_core_id, models);
}

void ChangeSlotBuldingModAlert::OnDataChange() {
    // Only the module this chooser asked to install reports its success.
    if (m_AskedInst == 0) return;
    const Ptr<DBCoreModel> now = SlotBuildingService::GetInstance()->GetModelInfoByInsID(m_AskedInst);
    // Status 1 or 3 is taken as installed. Any other status, or a module that is not found, leaves
    // the chooser open for a later notice.
    if (!now || (now->model_status != 1 && now->model_status != 3)) return;
    GameHint::Show(LM::GetText("com@ModChangeSuccess"));
    Destroy();
}

void ChooserRender::Describe(Type<ChooserRender>& type) {
    type.Field("nomalObj", &ChooserRender::nomalObj).Field("pressObj", &ChooserRender::pressObj);
}

void ChooserRender::OnSelect() {
    Show(pressObj, true);
    Show(nomalObj, false);
}

void ChooserRender::OnDisSelect() {
    Show(pressObj, false);
    Show(nomalObj, true);
}

// Both looks are filled each time, so OnSelect and OnDisSelect only have to switch which one is
// visible.
void ChooserRender::ForBothLooks(const std::function<void(const Ref<Node>&)>& draw) const {
    for (const Ref<Node>& look : {nomalObj, pressObj}) {
        if (look) draw(look);
    }
}

void ChangeCoreRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AdvancedBuildingCoreVO> entry = m_pData.As<AdvancedBuildingCoreVO>();
    if (!entry || !entry->buildingCoreVO) return;
    const BuildingCoreVO& row = *entry->buildingCoreVO;
    const int status = row.BuildingCoreStatu();
    ForBothLooks([&](const Ref<Node>& look) {
        SetPicture(look, "Icon", row.IconStr());
        if (const Ref<Node> light = look->Find("LightBG")) light->GetComponent<Image>()->SetColor(row.TypeLightColor());
        // Status 2 and 3 both carry the equipped mark.
        Show(look->Find("Equip"), status == 2 || status == 3);
        SetLabel(look, "Lv", LM::GetText("com@LevelText", row.CoreLevel));
        SetLabel(look, "Name", row.Name);
    });
    const Ref<ChangeCoreSlotAlert> chooser = GetNode()->GetComponentInParent<ChangeCoreSlotAlert>();
    if (!chooser) return;
    const Ptr<AdvancedBuildingCoreVO>& selected = Session()->SelectedAdvancedBuildingCoreVO;
    // Runs for the fitted core while the flag is still up. If it is drawn at position 3, that
    // render selects itself, fills in the description and asks for a slide to 3. Lists may draw an
    // entry again later; with the flag down, that leaves the player's choice alone.
    if (selected && selected->dbBuildCore && entry->dbBuildCore &&
        selected->dbBuildCore->build_core_id == entry->dbBuildCore->build_core_id &&
        Session()->FirstInChangeCoreSlotAlert) {
        OnSelect();
        Session()->FirstInChangeCoreSlotAlert = false;
        chooser->OnRenderClickToSetData(entry, m_nRenderOrder);
        chooser->OnSetSlide(m_nRenderOrder);
    }
    // With no core fitted, the first entry supplies the opening description and button.
    if (!chooser->EquipABCVO() && m_nRenderOrder == 0) chooser->OnRenderClickToSetData(entry, 0);
}

// Data of another type arrives as null, which the chooser ignores.
void ChangeCoreRender::OnClickRender(const Vec3&) {
    const Ref<ChangeCoreSlotAlert> chooser = GetNode()->GetComponentInParent<ChangeCoreSlotAlert>();
    if (chooser) chooser->OnRenderClickToSetData(m_pData.As<AdvancedBuildingCoreVO>(), m_nRenderOrder);
}

// Draws a module in both looks, then selects itself if it is the fitted one. An entry without a
// table row is not drawn.
void ChangeSlotRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AdvancedModuleVO> entry = m_pData.As<AdvancedModuleVO>();
    const Ptr<ModuleVO> kind = entry ? entry->ModuleVO() : nullptr;
    if (!kind) return;
    ForBothLooks([&](const Ref<Node>& look) {
        SetPicture(look, "Icon", kind->IconStr());
        Show(look->Find("Equip"), entry->IsModuleEquipment());
        SetLabel(look, "Lv", LM::GetText("com@LevelText", kind->Level));
        if (const Ref<Node> name = look->Find("Name")) {
            const auto text = name->GetComponent<TText>();
            text->SetText(kind->Name);
            text->SetColor(entry->TextRankColor());
        }
        if (const Ref<Node> boxImage = look->Find("Box"))
            boxImage->GetComponent<Image>()->SetColor(entry->BGRankColor());
    });
    const Ref<ChangeSlotBuldingModAlert> chooser = GetNode()->GetComponentInParent<ChangeSlotBuldingModAlert>();
    const Ptr<AdvancedModuleVO>& selected = Session()->SelectedAdvancedModuleVO;
    if (!chooser || !selected || !selected->coreModel || !entry->coreModel) return;
    // Compares inst_id and not the kind, so two modules that share a table row are told apart.
    if (selected->coreModel->inst_id != entry->coreModel->inst_id || !Session()->FirstInChangeSlotBuldingModAlert)
        return;
    OnSelect();
    Session()->FirstInChangeSlotBuldingModAlert = false;
    chooser->OnRenderClickToSetData(entry, m_nRenderOrder);
    chooser->OnSetSlide(m_nRenderOrder);
}

// A touch sets the choice and the button but asks for no slide.
void ChangeSlotRender::OnClickRender(const Vec3&) {
    const Ref<ChangeSlotBuldingModAlert> chooser = GetNode()->GetComponentInParent<ChangeSlotBuldingModAlert>();
    if (chooser) chooser->OnRenderClickToSetData(m_pData.As<AdvancedModuleVO>(), m_nRenderOrder);
}

} // namespace zen
