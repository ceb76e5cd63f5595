/*
 * Fills in, checks and sends one mail. The opening methods blank the form through Begin and, where
 * an addressee is given, hand it to m_NameRender, which SendMail later reads. Texts are shortened
 * when an edit ends, while the inputs' interactivity and the position buttons wait for
 * m_bInvalidate and the next OnLateUpdate. OnSendBtnClick checks the form before SendMail builds
 * the mail, and the result comes back through MailService events whose handlers are added anew for
 * each send.
 */
#include "mail/views/SendMailPanel.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "mail/model/MailService.h"
#include "mail/model/MailVO.h"
#include "mail/model/MapMarkShareSession.h"
#include "mail/model/MapMarkVO.h"
#include "mail/views/MailNameRender.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

void Clear(const Ref<InputField>& input) {
    if (input) input->SetTextSilently("");
}

} // namespace

void SendMailPanel::Describe(Type<SendMailPanel>& type) {
    type.Field("m_NameInput", &SendMailPanel::m_NameInput)
        .Field("m_TitleInput", &SendMailPanel::m_TitleInput)
        .Field("m_MessageInput", &SendMailPanel::m_MessageInput)
        .Field("m_ReplyPanel", &SendMailPanel::m_ReplyPanel)
        .Field("m_ReplyText", &SendMailPanel::m_ReplyText)
        .Field("m_NameInputPanel", &SendMailPanel::m_NameInputPanel)
        .Field("m_ShowNamePanel", &SendMailPanel::m_ShowNamePanel)
        .Field("m_EditNameBtn", &SendMailPanel::m_EditNameBtn)
        .Field("m_NameRender", &SendMailPanel::m_NameRender)
        .Field("PosSVList", &SendMailPanel::PosSVList)
        .Field("AddPosBtn", &SendMailPanel::AddPosBtn)
        .Field("NoPosAddPosBtn", &SendMailPanel::NoPosAddPosBtn)
        .Field("SendButton", &SendMailPanel::SendButton)
        .Handler("OnNameInputEnd", &SendMailPanel::OnNameInputEnd)
        .Handler("OnTitleInputEnd", &SendMailPanel::OnTitleInputEnd)
        .Handler("OnMessageInputEnd", &SendMailPanel::OnMessageInputEnd)
        .Handler("OnEditNameBtnClick", &SendMailPanel::OnEditNameBtnClick)
        .Handler("OnSendBtnClick", &SendMailPanel::OnSendBtnClick)
        .Handler("OnShowBtnClick", &SendMailPanel::OnShowBtnClick);
}

void SendMailPanel::OnCreate() {
    // Registered from OnCreate to OnDestroy, so a bookmark can arrive whenever it is picked,
    // independent of any send.
    MapMarkShareSession::Started()->Listen(MapMarkShareSession::SEND_A_POSITION_TO_WIRTING_MAIL,
                                           {this, &SendMailPanel::addAPos});
}

void SendMailPanel::OnDestroy() {
    // A send may still be awaiting its answer here, and its handlers are bound to this panel.
    StopSendEvents();
    // The relay serves the chat window and the legion editor too: only this panel's listener goes.
    if (const auto relay = MapMarkShareSession::Existing()) {
        relay->RemoveEventListener(MapMarkShareSession::SEND_A_POSITION_TO_WIRTING_MAIL,
                                   {this, &SendMailPanel::addAPos});
    }
}

// Must run before the addressee is set, since it clears m_NameRender. Texts, places and panels
// change at once; the two editable flags reach the inputs only in OnLateUpdate.
void SendMailPanel::Begin(const Callback<>& hSuccess, const Mode& mode) {
    m_hSendSuccessCallBack = hSuccess;
    m_bInvalidate = true;
    Clear(m_MessageInput);
    Clear(m_NameInput);
    Clear(m_TitleInput);
    m_ReplyText->SetText("");
    // A blank form has no addressee: the last mail's must not receive the next one.
    m_NameRender->Clear();
    PosSVList->SetDataProvider(nullptr);
    Show(m_NameInputPanel, mode.nameInput);
    Show(m_ReplyPanel, mode.replyPanel);
    Show(m_ShowNamePanel, mode.showName);
    Show(m_EditNameBtn, mode.editName);
    m_bNameEditable = mode.nameEditable;
    m_bTitleEditable = mode.titleEditable;
}

// Mode is filled by position: name input, reply panel, shown name, edit button, name editable,
// title editable. A blank mail therefore opens with the name input alone and both fields editable.
void SendMailPanel::Init(const Callback<>& hSuccess) { Begin(hSuccess, {true, false, false, false, true, true}); }

void SendMailPanel::InitViewWithUserID(int nUserID, const Callback<>& hSuccess) {
    Begin(hSuccess, {false, false, true, true, false, true});
    m_NameRender->SetnUserID(nUserID);
}

void SendMailPanel::InitViewWithUserSimpleInfo(const Ptr<UserSimpleInfo>& pInfo, const Callback<>& hSuccess) {
    Begin(hSuccess, {false, false, true, true, false, true});
    m_NameRender->SetpUserSimpleInfo(pInfo);
}

void SendMailPanel::InitViewWithAllianceID(int nAllianceID, const Callback<>& hSuccess) {
    Begin(hSuccess, {false, false, true, true, false, true});
    m_NameRender->SetnAllianceID(nAllianceID);
}

void SendMailPanel::InitViewWithUnionSimpleInfo(const Ptr<UnionSimpleInfo>& pInfo, const Callback<>& hSuccess) {
    Begin(hSuccess, {false, false, true, true, false, true});
    m_NameRender->SetpUnionSimpleInfo(pInfo);
}

void SendMailPanel::InitViewWithMessage(const Ptr<MailVO>& pMailVO, const Callback<>& hSuccess) {
    Begin(hSuccess, {false, true, true, true, false, false});
    if (!pMailVO) return;
    // A mail without sender info is still answered through its UID_From, but the quote then gets
    // an empty sender name.
    if (pMailVO->UserSimpleInfo) {
        m_NameRender->SetpUserSimpleInfo(pMailVO->UserSimpleInfo);
    } else {
        m_NameRender->SetnUserID(pMailVO->UID_From);
    }
    const std::string sender = pMailVO->UserSimpleInfo ? pMailVO->UserSimpleInfo->name : std::string();
    m_ReplyText->SetText(LM::GetText("com@ReplyMessage", pMailVO->DateString(), sender) + pMailVO->Message());
    m_TitleInput->SetTextSilently(LM::GetText("com@ReplyTitle") + pMailVO->Title());
}

void SendMailPanel::OnLateUpdate() {
    // The exchange clears the flag as it tests it, so several changes before one update cost a
    // single pass.
    if (!std::exchange(m_bInvalidate, false)) return;
    m_NameInput->SetInteractable(m_bNameEditable);
    m_TitleInput->SetInteractable(m_bTitleEditable);
    const bool any = !Positions().Empty();
    Show(AddPosBtn, any);
    Show(NoPosAddPosBtn, !any);
}

// Swaps the input for the shown name. Empty text is ignored, so the input stays open and the
// former addressee is kept. A name of 25 Latin letters is cut to its first 20 before it reaches
// m_NameRender.
void SendMailPanel::OnNameInputEnd(const std::string& strText) {
    if (strText.empty() || !m_NameInput) return;
    const std::string name = Utf16Substring(strText, 0, kNameLimit);
    m_NameInput->SetTextSilently(name);
    Show(m_NameInputPanel, false);
    Show(m_ShowNamePanel, true);
    Show(m_EditNameBtn, true);
    m_NameRender->SetstrUserName(name);
}

void SendMailPanel::OnTitleInputEnd(const std::string& strText) {
    if (strText.empty() || !m_TitleInput) return;
    // Tags are stripped before the cut, so they don't use up the limit of 20.
    m_TitleInput->SetTextSilently(Utf16Substring(LM::StripTags(strText), 0, kTitleLimit));
}

void SendMailPanel::OnMessageInputEnd(const std::string& strText) {
    if (strText.empty() || !m_MessageInput) return;
    m_MessageInput->SetTextSilently(Utf16Substring(LM::StripTags(strText), 0, kMessageLimit));
}

void SendMailPanel::OnEditNameBtnClick() {
    // Forms opened for a given addressee have m_bNameEditable false, so a tap there changes
    // nothing.
    if (!m_bNameEditable || (m_NameInputPanel->ActiveSelf())) return;
    m_NameInput->SetTextSilently(m_NameRender->strUserName());
    Show(m_NameInputPanel, true);
    Show(m_ShowNamePanel, false);
    Show(m_EditNameBtn, false);
}

void SendMailPanel::OnSendBtnClick() {
    SendAnalyticsEvent("send_mail");
    if (!m_NameRender || !m_NameRender->bIsSatisfy()) {
        Alert::Show(nullptr, LM::GetText("com@MailInvalidateUser"));
        return;
    }
    if (!m_MessageInput || m_MessageInput->Text().empty()) {
        Alert::Show(nullptr, LM::GetText("com@MailInvalidateMessage"));
        return;
    }
    // Addressee and text are required, but an empty title only asks for confirmation, with
    // SendMail passed to the alert as its callback.
    if (!m_TitleInput->Text().empty()) return SendMail();
    Alert::Show(LM::GetText("com@MailInvalidateTitle"), {this, &SendMailPanel::SendMail}, {}, {},
                LM::GetText("com@Send"), LM::GetText("com@Cancel"));
}

void SendMailPanel::SendMail() {
    MailVO mail;
    bool toAlliance = false;
    if (m_NameRender->bIsSatisfy()) {
        // An alliance takes precedence over a player. Both kinds of id go into UID_To, so
        // toAlliance must tell the service which one it is. For a player, the id in the summary
        // wins over the bare nUserID.
        if (m_NameRender->pUnionSimpleInfo()) {
            mail.UID_To = m_NameRender->pUnionSimpleInfo()->union_id;
            toAlliance = true;
        } else {
            mail.UID_To =
                m_NameRender->pUserSimpleInfo() ? m_NameRender->pUserSimpleInfo()->uin : m_NameRender->nUserID();
        }
    }
    mail.UID_From = LoginService::GetInstance()->UID();
    mail.SetMessage(m_MessageInput->Text());
    mail.SetTitle(m_TitleInput->Text());
    mail.MapMarkVOList = Positions();
    m_bInvalidate = true;
    const auto service = MailService::GetInstance();
    // Removing first keeps a second send, begun before the first was answered, from adding the
    // handlers twice. They are added before the request goes out, so even an immediate answer
    // finds them.
    StopSendEvents();
    service->AddEventListener(MailService::ON_SEND_MAIL_SUCCESS, {this, &SendMailPanel::OnSendMailSuccess});
    service->AddEventListener(MailService::ON_SEND_MAIL_FAIL, {this, &SendMailPanel::OnSendMailFail});
    const uint32_t request = service->SendMail(mail, toAlliance);
    ButtonLoading::Show(request, SendButton);
}

void SendMailPanel::StopSendEvents() {
    if (const auto service = MailService::Existing()) {
        service->RemoveEventListener(MailService::ON_SEND_MAIL_SUCCESS, {this, &SendMailPanel::OnSendMailSuccess});
        service->RemoveEventListener(MailService::ON_SEND_MAIL_FAIL, {this, &SendMailPanel::OnSendMailFail});
    }
}

void SendMailPanel::OnSendMailSuccess() {
    // Done before the callback: if that started another send, removing afterwards would take away
    // the new send's handlers.
    StopSendEvents();
    if (m_hSendSuccessCallBack) m_hSendSuccessCallBack();
}

void SendMailPanel::OnSendMailFail() {
    StopSendEvents();
    Alert::Show(nullptr, LM::GetText("com@SendMailFail"));
}

List<Ptr<MapMarkVO>> SendMailPanel::Positions() const {
    List<Ptr<MapMarkVO>> marks;
    if (const Ptr<List<Value>> data = PosSVList->dataProvider()) {
        for (const Value& each : *data) {
            // Values of another type are left out, so the result can be shorter than the list
            // shown.
            if (const auto mark = each.As<MapMarkVO>()) marks.Add(mark);
        }
    }
    return marks;
}

void SendMailPanel::addAPos(const Ptr<MapMarkVO>& mark) {
    if (!mark || !PosSVList) return;
    if (PosSVList->dataProvider()) {
        PosSVList->addData(mark);
    } else {
        PosSVList->SetDataProvider(List<Ptr<MapMarkVO>>{mark});
    }
    // The first bookmark has to swap NoPosAddPosBtn for AddPosBtn, which happens in the next
    // OnLateUpdate.
    m_bInvalidate = true;
}

void SendMailPanel::OnShowBtnClick() {
    // Nine taps only count; the tenth resets the counter and shows both ids, such as "42-0" for
    // nUserID 42 and nAllianceID 0.
    if (++m_ClickCount < kIdTaps) return;
    m_ClickCount = 0;
    const int user = m_NameRender->nUserID();
    const int alliance = m_NameRender->nAllianceID();
    Alert::Show(nullptr, fmt::format("{}-{}", user, alliance));
}

} // namespace zen
