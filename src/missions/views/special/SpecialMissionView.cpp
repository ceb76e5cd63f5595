#include "missions/views/special/SpecialMissionView.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/feedback/HandleGoToTypeCommand.h"
#include "hud/menu/MainMenuView.h"
#include "items/awards/AwardVO.h"
#include "items/quickbuy/CashCheck.h"
#include "login/LoginService.h"
#include "missions/model/SpecialMissionService.h"
#include "missions/tables/SpecialMissionProxy.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/tables/BuffConfProxy.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using namespace view_parts;

constexpr float kRedrawDelay = 0.085f;
constexpr float kInteractableDelay = 0.15f;
constexpr int kFireLevels = 4;

Ptr<SpecialMissionService> Missions() { return SpecialMissionService::Existing(); }

} // namespace

void SpecialMissionView::Describe(Type<SpecialMissionView>& type) {
    type.Field("ClickAlertPanel", &SpecialMissionView::ClickAlertPanel)
        .Field("FireEffObjList", &SpecialMissionView::FireEffObjList)
        .Field("dotextTime", &SpecialMissionView::dotextTime)
        .Handler("OnBtnClick", &SpecialMissionView::OnBtnClick)
        .Handler("OnReceiveBtnClick", &SpecialMissionView::OnReceiveBtnClick)
        .Handler("OnBuyoutBtnClick", &SpecialMissionView::OnBuyoutBtnClick)
        .Handler("OnHelpBtnClick", &SpecialMissionView::OnHelpBtnClick)
        .Handler("OnClickAlertPanelBG", &SpecialMissionView::OnClickAlertPanelBG);
}

Ref<SpecialMissionView> SpecialMissionView::create() {
    if (g_Instance) return g_Instance;
    New<DestroyAllPopupViewsCommand>()->Excute();
    const Ref<SpecialMissionView> view = Instantiate<SpecialMissionView>(kTemplate);
    if (const auto service = Missions()) service->IsShowThisPlay = true;
    return view;
}

void SpecialMissionView::OnCreate() {
    BaseCanvas::OnCreate();
    const Ref<Node> root = GetNode();
    TitleText = Part<Label>(root, "Panel/LeftTopPanel/Text");
    StageText = Part<Label>(root, "Panel/LeftTopPanel/num/Text");
    ProgressText = Part<Label>(root, "Panel/DescPanel/ProgressText");
    ProgressSlider = Part<Slider>(root, "Panel/DescPanel/Slider");
    DescText = Part<Label>(root, "Panel/DescPanel/DescText");
    BtnObj = root->Find("Panel/DescPanel/Button");
    BtnText = Part<Label>(root, "Panel/DescPanel/Button/Text");
    ReceiveBtnObj = root->Find("Panel/DescPanel/GreenButton");
    ReceiveBtnText = Part<Label>(root, "Panel/DescPanel/GreenButton/Text");
    AwardSVList = Part<SimpleVList>(root, "Panel/AwardPanel/mask/list");
    if (const auto service = Missions())
        service->Listen(SpecialMissionService::SPECIAL_MISSION_CHANGE, {this, &SpecialMissionView::OnMissionChange});
    if (!g_Instance) g_Instance = this;
}

void SpecialMissionView::OnStart() {
    BaseCanvas::OnStart();
    if (const auto service = Missions()) Setdata(service->GetCurrentSpecialMissionVO());
    Show(GetNode()->Find("Panel/ClickAlertPanel/Panel"), false);
    SetText(Part<Label>(GetNode(), "Panel/DescPanel/Button_Buyout/Cost/Text"),
            FormatGrouped(ParamConfProxy::GetInstance()->GetParam<int>("spmission_all_complete")));
}

void SpecialMissionView::OnDestroy() {
    m_pCoroutine.Cancel();
    CancelCall(&SpecialMissionView::RefreshView);
    m_Typing.Kill();
    MainMenuView::Show();
    if (g_Instance == this) g_Instance = {};
    BaseCanvas::OnDestroy();
}

void SpecialMissionView::OnMissionChange() {
    const auto service = Missions();
    if (!service) return;
    const Ptr<CurrentSpecialMissionVO> record = service->GetCurrentSpecialMissionVO();
    if (!record->pDBBaseMission || record->pDBBaseMission->mission_id == 0) return DestroyCanvas();
    if (_data && _data->pDBBaseMission && _data->pDBBaseMission->mission_id != record->pDBBaseMission->mission_id)
        dialogIndex = 0;
    Setdata(record);
}

void SpecialMissionView::Setdata(const Ptr<CurrentSpecialMissionVO>& record) {
    _data = record;
    Reschedule(kRedrawDelay, &SpecialMissionView::RefreshView);
}

bool SpecialMissionView::IsMissionCanGoTo() const {
    return _data && _data->pSpecialMissionVO && _data->pSpecialMissionVO->GoToType > 0;
}

int SpecialMissionView::PageCount() const {
    return _data && _data->pSpecialMissionVO ? _data->pSpecialMissionVO->BeginDescList.Count() : 0;
}

std::string SpecialMissionView::ProgressTemplate(const std::string& argument) const {
    return LM::GetText(LMForConf::GetText(_data->pSpecialMissionVO->ProgressTextID), argument);
}

void SpecialMissionView::TypeDescription(const std::string& text) {
    if (!DescText) return;
    m_Typing.Kill();
    m_DescShown = text;
    DescText->SetText("");
    m_Typing = Tween::TypeText(DescText, text, dotextTime);
}

void SpecialMissionView::RefreshView() {
    if (!_data || !_data->pSpecialMissionVO) return;
    const SpecialMissionVO& row = *_data->pSpecialMissionVO;
    const DBBaseMission& record = *_data->pDBBaseMission;
    SetText(TitleText, row.Title);
    SetText(StageText, std::to_string(row.Stage));

    const int fire = _data->EffID();
    if (fire >= 1 && fire <= kFireLevels) {
        for (int i = 0; i < FireEffObjList.Count(); ++i) Show(FireEffObjList[i], i == fire - 1);
    }

    const bool finished = _data->IsFinished();
    if (row.SMFunc == SpecialMissionVO::kTimedRow) {
        StartCountdown();
    } else if (row.SMParam0 != 0 && !finished) {
        SetText(ProgressText,
                ProgressTemplate(LM::GetText(LM::comSlash, FormatGrouped(record.value), FormatGrouped(row.SMParam0))));
        if (ProgressSlider) ProgressSlider->SetFraction(float(double(record.value) / row.SMParam0));
    } else {
        SetText(ProgressText, LM::GetText("com@Completed"));
        if (ProgressSlider) ProgressSlider->SetFraction(1);
    }

    List<Value> entries;
    if (const auto stage = row._SpecialMissionStageVO(); stage && stage->DeBuffVO) entries.Add(stage->DeBuffVO);
    if (const auto reward = row._SpecialMissionAwardVO()) {
        if (reward->buffVO) entries.Add(reward->buffVO);
        for (const Ptr<AwardVO>& award : reward->awardVOList()) entries.Add(award);
    }
    if (AwardSVList) AwardSVList->SetDataProvider(Share(std::move(entries)));

    const int pages = PageCount();
    if (finished) {
        if (dialogIndex > pages - 1) dialogIndex = std::max(pages - 1, 0);
        if (m_DescShown != row.EndDesc) TypeDescription(row.EndDesc);
        Show(ReceiveBtnObj, true);
        Show(BtnObj, false);
    } else {
        if (pages > 0) {
            const std::string& page = row.BeginDescList[std::clamp(dialogIndex, 0, pages - 1)];
            if (m_DescShown != page) TypeDescription(page);
        }
        if (dialogIndex < pages - 1) {
            SetText(BtnText, LM::GetText("com@Continue"));
        } else {
            SetAction(true);
        }
        Reschedule(kInteractableDelay, &SpecialMissionView::setinteractable);
        Show(ReceiveBtnObj, false);
        Show(BtnObj, true);
    }
    if (row.BtnText.empty()) {
        SetText(ReceiveBtnText, LM::GetText("com@Receive"));
    } else {
        SetText(BtnText, row.BtnText);
        SetText(ReceiveBtnText, row.BtnText);
    }
}

void SpecialMissionView::SetAction(bool lastPage) {
    const bool go = IsMissionCanGoTo();
    SetText(BtnText, LM::GetText(lastPage ? (go ? "com@Goto" : "com@AchieveING") : "com@Continue"));
    if (const auto button = BtnObj ? BtnObj->GetComponent<Button>() : nullptr) button->SetInteractable(!lastPage || go);
}

void SpecialMissionView::setinteractable() {
    if (!BtnText || BtnText->Text() != LM::GetText("com@AchieveING")) return;
    if (const auto button = BtnObj ? BtnObj->GetComponent<Button>() : nullptr) button->SetInteractable(false);
}

void SpecialMissionView::StartCountdown() {
    m_pCoroutine.Cancel();
    m_pCoroutine = CallEvery(0, 1, {this, &SpecialMissionView::Tick});
}

void SpecialMissionView::Tick() {
    if (!_data || !_data->pSpecialMissionVO) return m_pCoroutine.Cancel();
    const SpecialMissionVO& row = *_data->pSpecialMissionVO;
    const int64_t end = int64_t(_data->pDBBaseMission->value) + row.SMParam0;
    const int64_t left = end - LoginService::GetInstance()->ServerTimeInt64();
    if (left <= 0) return CloseCoroutine();
    SetText(ProgressText, ProgressTemplate(TimeUtil::GetTimeString(left)));
    if (ProgressSlider && row.SMParam0 > 0) ProgressSlider->SetFraction(1 - float(double(left) / row.SMParam0));
}

void SpecialMissionView::CloseCoroutine() {
    SetText(ProgressText, LM::GetText("com@Completed"));
    if (ProgressSlider) ProgressSlider->SetFraction(1);
    Show(BtnObj, false);
    Show(ReceiveBtnObj, true);
    if (_data && _data->pSpecialMissionVO && m_DescShown != _data->pSpecialMissionVO->EndDesc)
        TypeDescription(_data->pSpecialMissionVO->EndDesc);
    m_pCoroutine.Cancel();
}

void SpecialMissionView::OnBtnClick() {
    const int pages = PageCount();
    if (dialogIndex < pages - 1) {
        ++dialogIndex;
        TypeDescription(_data->pSpecialMissionVO->BeginDescList[dialogIndex]);
        SetAction(dialogIndex == pages - 1);
        return;
    }
    dialogIndex = std::max(pages - 1, 0);
    if (IsMissionCanGoTo()) OnGoTo();
}

void SpecialMissionView::OnGoTo() {
    if (const auto button = BtnObj ? BtnObj->GetComponent<Button>() : nullptr) button->SetInteractable(false);
    SendAnalyticsEvent("spmission_event_goto", _data->pDBBaseMission->mission_id, _data->pSpecialMissionVO->GoToType);
    New<HandleGoToTypeCommand>()->Excute(Value(_data->pSpecialMissionVO->GoToType), nullptr);
}

void SpecialMissionView::OnReceiveBtnClick() {
    if (!_data || !_data->pSpecialMissionVO || !_data->IsFinished()) return;
    const auto service = Missions();
    if (!service) return;
    if (const auto reward = _data->pSpecialMissionVO->_SpecialMissionAwardVO())
        SendAnalyticsEvent("spmission_event_collect", _data->pDBBaseMission->mission_id, reward->ID);
    // The wait goes on the button that was tapped, so that a second tap cannot claim again.
    const auto button = ReceiveBtnObj ? ReceiveBtnObj->GetComponent<Button>() : nullptr;
    ButtonLoading::Show(service->ReqGetSpecialMissionAward(false), button);
}

void SpecialMissionView::OnBuyoutBtnClick() {
    Alert::Show(LM::GetText("com@ConfirmBuyout"), {this, &SpecialMissionView::Buyout}, nullptr);
}

void SpecialMissionView::Buyout() {
    const auto service = Missions();
    if (!service) return;
    const int price = ParamConfProxy::GetInstance()->GetParam<int>("spmission_all_complete");
    if (!HasCashOrOfferShop(price, GetNode())) return;
    const auto button = BtnObj ? BtnObj->GetComponent<Button>() : nullptr;
    ButtonLoading::Show(service->ReqGetSpecialMissionAward(true), button);
}

void SpecialMissionView::OnHelpBtnClick() { SpecialMissionHelpAlertView::create(); }

void SpecialMissionView::SetClickAlertPanelData(const Value& entry) {
    if (ClickAlertPanel) ClickAlertPanel->Setdata(entry);
}

void SpecialMissionView::OnClickAlertPanelBG() { Show(GetNode()->Find("Panel/ClickAlertPanel/Panel"), false); }

void SpecialMissionAwardRender::OnCreate() {
    Icon = Part<Image>(GetNode(), "Image");
    NameText = Part<Label>(GetNode(), "Text");
    ValueText = Part<Label>(GetNode(), "ValueText");
}

void SpecialMissionAwardRender::OnSetData() {
    ARender::OnSetData();
    if (const Ptr<AwardVO> award = m_pData.As<AwardVO>()) {
        if (Icon) TResources::LoadSprite(Icon, award->Icon(), "png");
        SetText(NameText, award->Text());
        SetText(ValueText,
                LM::GetText("com@NumValue", ResourceUtil::GetShortFormated(int64_t(award->AwardInfo->param))));
    } else if (const Ptr<BuffVO> buff = m_pData.As<BuffVO>()) {
        if (Icon) TResources::LoadSprite(Icon, buff->Icon(), "png");
        SetText(NameText, buff->Name);
        SetText(ValueText, LM::GetText(buff->IsDeBuff ? "com@RemovePosition" : "com@Buff"));
    }
}

void SpecialMissionAwardRender::OnClickRender(const Vec3& /*position*/) {
    if (const auto view = GetNode()->Root()->GetComponent<SpecialMissionView>()) view->SetClickAlertPanelData(m_pData);
}

void SpecialMissionClickAlertPanel::Describe(Type<SpecialMissionClickAlertPanel>& type) {
    type.Field("Icon", &SpecialMissionClickAlertPanel::Icon)
        .Field("NameText", &SpecialMissionClickAlertPanel::NameText)
        .Field("ValueText", &SpecialMissionClickAlertPanel::ValueText)
        .Field("DescText", &SpecialMissionClickAlertPanel::DescText);
}

void SpecialMissionClickAlertPanel::Setdata(const Value& entry) {
    _data = entry;
    Reschedule(kRedrawDelay, &SpecialMissionClickAlertPanel::RefreshView);
}

void SpecialMissionClickAlertPanel::RefreshView() {
    if (const Ptr<AwardVO> award = _data.As<AwardVO>()) {
        if (Icon) TResources::LoadSprite(Icon, award->Icon(), "png");
        SetText(NameText, award->Text());
        SetText(ValueText, LM::GetText("com@NumValue", award->AwardInfo->param));
        SetText(DescText, award->TextWithNum());
    } else if (const Ptr<BuffVO> buff = _data.As<BuffVO>()) {
        if (Icon) TResources::LoadSprite(Icon, buff->Icon(), "png");
        SetText(NameText, buff->Name);
        SetText(ValueText, LM::GetText("com@NumValue", 1));
        SetText(DescText, buff->Desc);
    } else {
        return;
    }
    Show(GetNode()->Find("Panel"), true);
}

Ref<SpecialMissionHelpAlertView> SpecialMissionHelpAlertView::create() {
    return Instantiate<SpecialMissionHelpAlertView>(kTemplate);
}

void SpecialMissionHelpAlertView::OnStart() {
    BaseCanvas::OnStart();
    const Ptr<SpecialMissionLockProxy> locks = SpecialMissionLockProxy::GetInstance();
    if (const auto open = Part<SimpleVList>(GetNode(), "Panel/mask/Panel/list_1"))
        open->SetDataProvider(locks->GetUnLockVO());
    if (const auto locked = Part<SimpleVList>(GetNode(), "Panel/mask/Panel/list_2"))
        locked->SetDataProvider(locks->GetLockVO());
}

void SMHAVRender::Describe(Type<SMHAVRender>& type) { type.Handler("OnGotoBtnClick", &SMHAVRender::OnGotoBtnClick); }

void SMHAVRender::OnCreate() {
    UnLockNameText = Part<Label>(GetNode(), "UnLockPanel/Text_1");
    LockNameText = Part<Label>(GetNode(), "LockPanel/Text_1");
    LockObj = GetNode()->Find("LockPanel");
    UnLockObj = GetNode()->Find("UnLockPanel");
}

void SMHAVRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<SpecialMissionLockVO> lock = m_pData.As<SpecialMissionLockVO>();
    if (!lock) return;
    SetText(UnLockNameText, lock->Name);
    SetText(LockNameText, lock->Name);
    Show(LockObj, lock->IsLock());
    Show(UnLockObj, !lock->IsLock());
}

void SMHAVRender::OnGotoBtnClick() {
    if (const Ptr<SpecialMissionLockVO> lock = m_pData.As<SpecialMissionLockVO>())
        New<HandleGoToTypeCommand>()->Excute(Value(lock->GotoType), nullptr);
}

} // namespace zen
