/*
 * The alliance's settings page and the popup that picks its language. The page fills its controls
 * from the union data held by the login service and opens or locks them by the player's rank; edit
 * handlers compare a control with that data and send a request when the two differ. While code
 * writes to the controls, valueCanBeChange is down, so that change events are not taken for the
 * player's own edits. A picked language travels from a list row into the shared session, whose
 * event reaches both popup and page. Leaving and disbanding first look for fights that forbid
 * them, then ask for confirmation.
 */
#include "alliance/views/setting/UnionSettingView.h"

#include "alliance/model/UnionManageService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/views/UnionTexts.h"
#include "alliance/views/member/UnionLeaderChangeAlert.h"
#include "base/Strings.h"
#include "core/CP.h"
#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/LocalizationConfProxy.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "login/LoginService.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr std::string_view kPanelPath = "UnionFiveViewBG/Panel/Panel/UnionSettingPanel/";

// Puts the panel's path in front of the control's, so a caller passes just the last part, such as
// "btnPanel/btn_1".
void Checkpoint(std::string_view control) { CP::Record(std::string(kPanelPath) + std::string(control), "", ""); }

} // namespace

void UnionSettingSession::SetNewLangID(int id) {
    // Stored before the event goes out, so a listener that reads the session finds the new id.
    // Picking the same language again is announced too; the comparison with the alliance's
    // language is left to OnLangPicked.
    m_NewLangID = id;
    DispatchEvent(UNION_SETTING_LANGE_CHANGE, id);
}

// The configured languages with a "none" entry of ID 0 in front, which moves each of them one
// place down. The dropdown's options, LanguagePosition and the popup's list all take their order
// from here and have to agree.
List<Ptr<LocalizationVO>> UnionSettingView::Languages() {
    List<Ptr<LocalizationVO>> languages = LocalizationConfProxy::GetInstance()->GetLocalizationVOList();
    const auto none = New<LocalizationVO>();
    none->ID = 0;
    languages.Insert(0, none);
    return languages;
}

void UnionSettingView::Describe(Type<UnionSettingView>& type) {
    type.Field("joinFlagSlider", &UnionSettingView::joinFlagSlider)
        .Field("joinLimitInputField", &UnionSettingView::joinLimitInputField)
        .Field("languageDropdown", &UnionSettingView::languageDropdown)
        .Field("m_pNoticeInInputField", &UnionSettingView::m_pNoticeInInputField)
        .Field("m_pNoticeOutInputField", &UnionSettingView::m_pNoticeOutInputField)
        .Field("m_LangButton", &UnionSettingView::m_LangButton)
        .Field("m_LangButtonText", &UnionSettingView::m_LangButtonText)
        .Field("m_LeaveButton", &UnionSettingView::m_LeaveButton)
        .Field("m_HandOverButton", &UnionSettingView::m_HandOverButton)
        .Field("m_DisbandButton", &UnionSettingView::m_DisbandButton)
        .Handler("sliderValueChange", &UnionSettingView::sliderValueChange)
        .Handler("inputFieldValueChange", &UnionSettingView::inputFieldValueChange)
        .Handler("dropdownValueChange", &UnionSettingView::dropdownValueChange)
        .Handler("clickChangeLangBtn", &UnionSettingView::clickChangeLangBtn)
        .Handler("OnNoticeInEditEnd", &UnionSettingView::OnNoticeInEditEnd)
        .Handler("OnNoticeOutEditEnd", &UnionSettingView::OnNoticeOutEditEnd)
        .Handler("exitUnion", &UnionSettingView::exitUnion)
        .Handler("showChangeLeaderList", &UnionSettingView::showChangeLeaderList)
        .Handler("breakUpUnion", &UnionSettingView::breakUpUnion);
}

// Each listener added here is removed by a matching line in OnDestroy. A new one needs both, or
// the service could go on calling a view that is gone.
void UnionSettingView::OnCreate() {
    const auto manage = UnionManageService::GetInstance();
    manage->AddEventListener(UnionManageService::ALCAJ_CHANGE_SUCCESS, {this, &UnionSettingView::OnChangeSuccess});
    manage->AddEventListener(UnionManageService::AL_LEADER_CHANGE, {this, &UnionSettingView::refreshView});
    const auto login = LoginService::GetInstance();
    login->AddEventListener(LoginService::ON_UNION_LANGUAGE_CHANGE, {this, &UnionSettingView::OnDataChange});
    login->AddEventListener(LoginService::ON_UNION_DATA_CHAGNE, {this, &UnionSettingView::OnDataChange});
    UnionSettingSession::GetInstance()->AddEventListener(UnionSettingSession::UNION_SETTING_LANGE_CHANGE,
                                                         {this, &UnionSettingView::OnLangPicked});
}

void UnionSettingView::OnDestroy() {
    // At teardown a service may be gone already. Existing then gives null, and there is nothing
    // left to unregister from.
    if (const auto manage = UnionManageService::Existing()) {
        manage->RemoveEventListener(UnionManageService::ALCAJ_CHANGE_SUCCESS,
                                    {this, &UnionSettingView::OnChangeSuccess});
        manage->RemoveEventListener(UnionManageService::AL_LEADER_CHANGE, {this, &UnionSettingView::refreshView});
    }
    if (const auto login = LoginService::Existing()) {
        login->RemoveEventListener(LoginService::ON_UNION_LANGUAGE_CHANGE, {this, &UnionSettingView::OnDataChange});
        login->RemoveEventListener(LoginService::ON_UNION_DATA_CHAGNE, {this, &UnionSettingView::OnDataChange});
    }
    if (const auto session = UnionSettingSession::Existing())
        session->RemoveEventListener(UnionSettingSession::UNION_SETTING_LANGE_CHANGE,
                                     {this, &UnionSettingView::OnLangPicked});
}

void UnionSettingView::OnStart() { refreshView(); }

// Looked up on each call, so handlers compare with the present data and not with a copy from when
// the page opened. It may be null, and the methods here test for that before using it.
Ptr<DBUnionData> UnionSettingView::Union() const { return LoginService::GetInstance()->LoginInfo()->union_data; }

void UnionSettingView::refreshView() {
    const Ptr<DBUnionData> alliance = Union();
    if (!alliance) return;
    // The setters below may raise the change handlers. With the flag down, those of the slider,
    // the limit and the dropdown return before they send anything back to the server.
    valueCanBeChange = false;
    const int own = UnionMemberService::GetInstance()->MyUnionUser()->user_level;
    // Leaving is offered below BossRank, handing over and disbanding from BossRank up, so the
    // first is not shown together with the other two.
    m_LeaveButton->SetActive(own < BossRank);
    m_HandOverButton->SetActive(own >= BossRank);
    m_DisbandButton->SetActive(own >= BossRank);
    // Other ranks see the same values with the controls locked.
    const bool editor = own >= BossRank || own == SecondaryBossRank;
    joinFlagSlider->SetInteractable(editor);
    joinLimitInputField->SetInteractable(editor);
    languageDropdown->SetInteractable(editor);
    m_pNoticeInInputField->SetInteractable(editor);
    m_pNoticeOutInputField->SetInteractable(editor);
    m_LangButton->SetInteractable(editor);
    // The notice handlers do not look at valueCanBeChange. They stay quiet here because the text
    // written equals the stored one.
    m_pNoticeInInputField->SetText(alliance->self_desc);
    m_pNoticeOutInputField->SetText(alliance->desc);
    joinFlagSlider->SetValue(static_cast<float>(alliance->open_flag));
    joinLimitInputField->SetText(std::to_string(alliance->limit_score));
    List<std::string> names;
    // Names go in by the order of Languages, so an option's position can be turned back into a
    // language in dropdownValueChange.
    for (const Ptr<LocalizationVO>& language : Languages()) names.Add(UnionTexts::LanguageName(language->ID));
    languageDropdown->SetOptions(names);
    // Set after the options, because the position refers to them.
    languageDropdown->SetChosen(LanguagePosition(alliance->word));
    valueCanBeChange = true;
    ShowLanguageLabel();
}

// Shows the language the alliance holds, which is not yet the picked one while a request is under
// way.
void UnionSettingView::ShowLanguageLabel() {
    if (const Ptr<DBUnionData> alliance = Union(); alliance)
        m_LangButtonText->SetText(UnionTexts::LanguageName(alliance->word));
}

void UnionSettingView::sliderValueChange() {
    Checkpoint("openFlagPanel/Slider");
    const Ptr<DBUnionData> alliance = Union();
    if (!valueCanBeChange || !alliance) return;
    // The cast drops a fraction, so a slider at 0.9 still counts as flag 0.
    const int flag = static_cast<int>(joinFlagSlider->GetValue());
    if (flag == alliance->open_flag) return;
    // Offered again when the answer comes, whatever it is, showing what the alliance then holds.
    ButtonLoading::Show(UnionManageService::GetInstance()->reqChangeOpenUnion(flag, -1), joinFlagSlider, false,
                        {this, &UnionSettingView::OnDataChange});
}

void UnionSettingView::inputFieldValueChange() {
    Checkpoint("openFlagPanel/Panel/InputField");
    // A cleared box means a limit of 0. Should SetText raise this handler again, the text is no
    // longer empty, so it does not go round a second time.
    if (joinLimitInputField->Text().empty()) joinLimitInputField->SetText("0");
    const Ptr<DBUnionData> alliance = Union();
    if (!valueCanBeChange || !alliance) return;
    // Too many digits mean the most that may be asked, not the old value.
    const int64_t typed = UnionTexts::TypedNumber(joinLimitInputField->Text(), std::numeric_limits<int64_t>::min(),
                                                  std::numeric_limits<int32_t>::max(), alliance->limit_score);
    const auto manage = UnionManageService::GetInstance();
    // Negative numbers are let through the parsing to be caught here: typing -5 shows 0, and 0 is
    // requested unless the limit is 0 already.
    if (typed < 0) {
        joinLimitInputField->SetText("0");
        if (alliance->limit_score != 0) ButtonLoading::Show(manage->reqChangeOpenUnion(-1, 0), joinLimitInputField);
        return;
    }
    // Writes the box again when the number used differs from what was typed: 99999999999 becomes
    // 2147483647, the largest value the cast to int below can carry.
    if (std::to_string(typed) != Trim(joinLimitInputField->Text())) joinLimitInputField->SetText(std::to_string(typed));
    // reqChangeOpenUnion takes flag and limit together. The side that is not being changed is sent
    // as -1, here the flag and in sliderValueChange the limit.
    if (typed != alliance->limit_score) {
        ButtonLoading::Show(manage->reqChangeOpenUnion(-1, static_cast<int>(typed)), joinLimitInputField->GetNode(),
                            {});
    }
}

// Runs when the server has accepted a change of the join settings, and shows the limit the
// alliance now holds in place of what was typed.
void UnionSettingView::OnChangeSuccess() {
    const Ptr<DBUnionData> alliance = Union();
    if (!alliance) return;
    valueCanBeChange = false;
    joinLimitInputField->SetText(std::to_string(alliance->limit_score));
    joinFlagSlider->SetInteractable(true);
    valueCanBeChange = true;
}

void UnionSettingView::dropdownValueChange() {
    const Ptr<DBUnionData> alliance = Union();
    if (!valueCanBeChange || !alliance) return;
    // The list begins with "none": a position is not a language's id.
    const List<Ptr<LocalizationVO>> languages = Languages();
    const int chosen = languageDropdown->Chosen();
    // A position outside the list counts as "none", ID 0.
    const int language = languages.HasIndex(chosen) ? languages[chosen]->ID : 0;
    if (language == alliance->word) return;
    // The number 5 goes with the language here and in OnLangPicked, as 3 and 6 go with the two
    // notices. Both language calls have to use the same one.
    ButtonLoading::Show(UnionManageService::GetInstance()->ReqChangeUnionSimpleData(5, language), languageDropdown,
                        false, {this, &UnionSettingView::OnDataChange});
}

// The reverse of the lookup in dropdownValueChange. With configured IDs 7 and 9 the list is 0, 7,
// 9, so ID 9 is at position 2. An ID that is not listed gives a negative index, which is raised to
// 0 and shows "none".
int UnionSettingView::LanguagePosition(int language) {
    const int at = Languages().FindIndex([language](const Ptr<LocalizationVO>& each) { return each->ID == language; });
    return std::max(at, 0);
}

// The popup is given no link back to this page; the choice returns through the session's event.
void UnionSettingView::clickChangeLangBtn() { UnionLangChangeAlert::create(); }

void UnionSettingView::OnLangPicked(int chosen) {
    // Drawn from the alliance's data, so the old name stays until OnDataChange brings the new one.
    ShowLanguageLabel();
    const Ptr<DBUnionData> alliance = Union();
    if (alliance && chosen != alliance->word) UnionManageService::GetInstance()->ReqChangeUnionSimpleData(5, chosen);
}

// Serves the login service's events and also ends the waits of slider and dropdown. After a
// refused change the controls therefore go back to the value the alliance still holds.
void UnionSettingView::OnDataChange() {
    const Ptr<DBUnionData> alliance = Union();
    if (!alliance) return;
    // Needed although refreshView lowers the flag itself, because the dropdown is set before that
    // call.
    valueCanBeChange = false;
    languageDropdown->SetChosen(LanguagePosition(alliance->word));
    refreshView();
    valueCanBeChange = true;
}

void UnionSettingView::OnNoticeInEditEnd() {
    const Ptr<DBUnionData> alliance = Union();
    // Leaving the field without a change sends nothing.
    if (alliance && m_pNoticeInInputField->Text() != alliance->self_desc)
        UnionManageService::GetInstance()->ReqChangeUnionSimpleData(3, m_pNoticeInInputField->Text());
}

void UnionSettingView::OnNoticeOutEditEnd() {
    const Ptr<DBUnionData> alliance = Union();
    if (alliance && m_pNoticeOutInputField->Text() != alliance->desc)
        UnionManageService::GetInstance()->ReqChangeUnionSimpleData(6, m_pNoticeOutInputField->Text());
}

void UnionSettingView::exitUnion() {
    Checkpoint("btnPanel/btn_1");
    const auto login = LoginService::GetInstance();
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    Ptr<ArmyInfo> toPvP;
    // Without a fleet record or a star map there is nothing to search, and toPvP stays null, which
    // lets the player go on to the confirmation.
    if (const Ptr<DBArmyDesc>& army = login->Home()->army_info; army && cloud) {
        toPvP = army->out_army_list.Find([&](const Ptr<ArmyInfo>& fleet) {
            // A listed fleet may lack its display info or a target, so both are tested before the
            // target's node is looked up.
            return fleet->show_info && fleet->show_info->target && cloud->isPvPNode(fleet->show_info->target->s);
        });
    }
    // The search matched only fleets that have show_info, so it is read here without another test.
    // Status and type must both say that the fleet is helping for the exit to be refused.
    if (toPvP && toPvP->show_info->status == kHelpingStatus && toPvP->show_info->type == kHelpingType) {
        Alert::Show(nullptr, LM::GetText("com@FleetHelpInPVPCantExitUnion"));
        return;
    }
    // The request is sent from the confirming callback; until then nothing has changed.
    Alert::Show(LM::GetText("com@ConfirmToQuitUnion"),
                {this, [](const Value&) { UnionManageService::GetInstance()->reqQuitUnion(); }}, {});
}

void UnionSettingView::showChangeLeaderList() { UnionLeaderChangeAlert::create(); }

void UnionSettingView::breakUpUnion() {
    Checkpoint("btnPanel/btn_3");
    // Without the service there is no PvP state to ask about, and the confirmation comes at once.
    if (const auto pvp = PvPService::Existing()) {
        // Tested before the fight event, so when both stand in the way the player is told about
        // the building.
        if (pvp->isUnionOccupyPVPBuilding()) {
            Alert::Show(nullptr, LM::GetText("com@PVPINGCantCancelUnion"));
            return;
        }
        const Ptr<FightEventInfo> event = pvp->GetSelfFightEventInfo();
        // Both ends of the range count as busy.
        if (event && event->status >= kFightEventBusyFrom && event->status <= kFightEventBusyTo) {
            Alert::Show(nullptr, LM::GetText("com@FightEventCantCancelUnion"));
            return;
        }
    }
    Alert::Show(LM::GetText("com@ConfirmToBreakUpUnion"),
                {this, [](const Value&) { UnionManageService::GetInstance()->reqCancelUnion(); }}, {})
        ->SetAlertType(AlertType::Warning);
}

void UnionLangChangeAlert::Describe(Type<UnionLangChangeAlert>& type) {
    type.Field("m_List", &UnionLangChangeAlert::m_List);
}

Ref<UnionLangChangeAlert> UnionLangChangeAlert::create() { return Instantiate<UnionLangChangeAlert>(kTemplate); }

void UnionLangChangeAlert::OnCreate() {
    BaseCanvas::OnCreate();
    UnionSettingSession::GetInstance()->AddEventListener(UnionSettingSession::UNION_SETTING_LANGE_CHANGE,
                                                         {this, &UnionLangChangeAlert::OnPicked});
}

void UnionLangChangeAlert::OnStart() {
    BaseCanvas::OnStart();
    // The rows are not built at the start but after SHOW_VIEW_DELAY, so the popup opens with its
    // list still unfilled.
    Reschedule(SHOW_VIEW_DELAY, &UnionLangChangeAlert::Fill);
}

void UnionLangChangeAlert::OnDestroy() {
    // The listener goes before the base class tears down, so a language picked later no longer
    // reaches this popup.
    if (const auto session = UnionSettingSession::Existing())
        session->RemoveEventListener(UnionSettingSession::UNION_SETTING_LANGE_CHANGE,
                                     {this, &UnionLangChangeAlert::OnPicked});
    BaseCanvas::OnDestroy();
}

void UnionLangChangeAlert::Fill() {
    // The same list as the dropdown's, so the first row is "none" and picking it passes on ID 0.
    m_List->SetDataProvider(DataProviderUtil::GetDataProvier(UnionSettingView::Languages()));
}

void UCLRender::Describe(Type<UCLRender>& type) {
    type.Field("m_Text", &UCLRender::m_Text).Handler("OnBtnClick", &UCLRender::OnBtnClick);
}

void UCLRender::RefreshView() {
    // A row without a language record keeps the text it has.
    if (const auto language = data().As<LocalizationVO>()) m_Text->SetText(UnionTexts::LanguageName(language->ID));
}

void UCLRender::OnBtnClick() {
    // The recorded path contains the row's place in the list, so the third row's clicks are told
    // apart from the first's.
    CP::Record(fmt::format("UnionLangChangeAlert/Panel/mask/list-RenderIndex:{}/UCLRender/Button", renderOrder()), "",
               "");
    // The row sends no request itself. It puts the ID into the session, and the settings page
    // decides in OnLangPicked whether the server has to be asked.
    if (const auto language = data().As<LocalizationVO>())
        UnionSettingSession::GetInstance()->SetNewLangID(language->ID);
}

} // namespace zen
