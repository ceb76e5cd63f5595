/*
 * Shows one player mail and lets the user act on it. InitView only stores the mail and marks the
 * panel stale; the next OnLateUpdate draws it and schedules the removal of the panel it replaces.
 * Stepping goes through ChangeMailVO, which either redraws in place or hands over to
 * CreateMailViewHandle for a new panel. The mail, its translation and the flag for which text is
 * on show must change together, or one mail would appear with another's text.
 */
#include "mail/views/MailMessageView.h"

#include "core/CP.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "mail/model/MailService.h"
#include "mail/views/CreateMailViewHandle.h"
#include "mail/views/DeleteShownMail.h"
#include "mail/views/MailSession.h"
#include "mail/views/MailView.h"
#include "mail/views/MailWriteView.h"
#include "social/blacklist/BlackListView.h"
#include "social/model/BlackListService.h"
#include "social/model/TranslateService.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

/// The black list starts on first use.
Ptr<BlackListService> BlackList() {
    const auto blackList = BlackListService::GetInstance();
    if (!blackList->IsInit()) blackList->Initialize();
    return blackList;
}

constexpr std::string_view kDeletePath = "MailView/Panel/Panel/Panel_Content/Panel/MPanel_Normal/btnPanel/delBtn";

} // namespace

void MailMessageView::Describe(Type<MailMessageView>& type) {
    type.Field("m_MessageText", &MailMessageView::m_MessageText)
        .Field("m_TitleText", &MailMessageView::m_TitleText)
        .Field("m_FromText", &MailMessageView::m_FromText)
        .Field("m_DateText", &MailMessageView::m_DateText)
        .Field("m_PositionPanel", &MailMessageView::m_PositionPanel)
        .Field("m_PositionList", &MailMessageView::m_PositionList)
        .Field("m_BlackListBtn", &MailMessageView::m_BlackListBtn)
        .Field("m_BlackListText", &MailMessageView::m_BlackListText)
        .Handler("OnBackBtnClick", &MailMessageView::OnBackBtnClick)
        .Handler("OnNextBtnClick", &MailMessageView::OnNextBtnClick)
        .Handler("OnBeforeBtnClick", &MailMessageView::OnBeforeBtnClick)
        .Handler("OnDeleteBtnClick", &MailMessageView::OnDeleteBtnClick)
        .Handler("OnBlackListBtnClick", &MailMessageView::OnBlackListBtnClick)
        .Handler("SwitchLanguage", &MailMessageView::SwitchLanguage)
        .Handler("OnReplyBtnClick", &MailMessageView::OnReplyBtnClick)
        .Handler("OnSaveBtnClick", &MailMessageView::OnSaveBtnClick);
}

Ref<MailMessageView> MailMessageView::Create() { return Instantiate<MailMessageView>(kTemplate); }

void MailMessageView::InitView(const Ptr<zen::MailVO>& pMailVO, const Ref<Node>& /*pPreView*/,
                               const Ref<Node>& pCloseView) {
    m_pMailVO = pMailVO;
    m_pCloseView = pCloseView;
    m_bInvalidate = true;
    // A session change only marks the panel stale, so several changes within one frame cost a
    // single redraw.
    MailSession::GetInstance()->Listen(MailSession::ON_SESSION_CHANGE, {this, [this] { m_bInvalidate = true; }});
}

Ref<Node> MailMessageView::Window() const {
    const Ref<MailView> window = GetNode()->GetComponentInParent<MailView>();
    // Outside a MailView the topmost node stands in for the window, so callers can use the result
    // as the view to come back to in both cases.
    return window ? window->GetNode() : GetNode()->Root();
}

void MailMessageView::OnLateUpdate() {
    // The flag is cleared before drawing, so a change that Draw itself sets off, such as by
    // ReadMail, is kept for the next frame.
    if (std::exchange(m_bInvalidate, false)) Draw();
    // This runs every frame; the pending check keeps it from scheduling the same removal again
    // until the delay has passed.
    if (m_pCloseView && !IsCallPending(&MailMessageView::CloseReplacedView)) {
        CallLater(BaseCanvas::SHOW_VIEW_DELAY, &MailMessageView::CloseReplacedView);
    }
}

void MailMessageView::CloseReplacedView() {
    if (m_pCloseView) m_pCloseView->Destroy();
    // Dropping the reference also ends the scheduling in OnLateUpdate.
    m_pCloseView = {};
}

void MailMessageView::Draw() {
    if (!m_pMailVO) return;
    const zen::MailVO& mail = *m_pMailVO;
    // Drawing is what marks a mail as read, so it also happens for mails reached by stepping;
    // mails already read send nothing.
    if (!mail.IsReaded()) MailService::GetInstance()->ReadMail(mail);
    // The mail's own text is put back below, so the flag has to follow. The translation itself is
    // kept, and after a redraw of the same mail the next switch shows it without a new request.
    m_bIsTranslated = false;
    m_MessageText->SetText(mail.Message());
    m_TitleText->SetText(mail.Title());
    m_FromText->SetText(mail.FromName());
    m_DateText->SetText(mail.DateString());
    const bool places = !mail.MapMarkVOList.Empty();
    m_PositionPanel->SetActive(places);
    if (places) m_PositionList->SetDataProvider(mail.MapMarkVOList);
    // Mails without a sender and the player's own mails offer no black-listing. For the latter
    // UID_From equals the logged-in UID.
    const bool other = mail.UID_From != 0 && mail.UID_From != LoginService::GetInstance()->UID();
    m_BlackListBtn->GetNode()->SetActive(other);
    if (other) RefreshBlackList();
}

void MailMessageView::RefreshBlackList() {
    if (!m_BlackListText || !m_pMailVO) return;
    const bool blocked = BlackList()->IsInBlackList(m_pMailVO->UID_From);
    m_BlackListText->SetText(LM::GetText(blocked ? "com@RemoveBlackList" : "com@AddBlackList"));
}

void MailMessageView::OnBackBtnClick() { GetNode()->Destroy(); }

void MailMessageView::OnNextBtnClick() {
    if (!m_pMailVO) return;
    const auto session = MailSession::GetInstance();
    // Index counts from 1, so the last loaded mail has Index equal to nLoadCount: with 20 loaded,
    // 19 steps to 20 and 20 stays put.
    if (m_pMailVO->Index < session->nLoadCount()) ChangeMailVO(session->GetMailVOByIndex(m_pMailVO->Index + 1));
}

void MailMessageView::OnBeforeBtnClick() {
    if (!m_pMailVO) return;
    // The first mail has Index 1 and nothing before it.
    if (m_pMailVO->Index > 1) ChangeMailVO(MailSession::GetInstance()->GetMailVOByIndex(m_pMailVO->Index - 1));
}

void MailMessageView::ChangeMailVO(const Ptr<zen::MailVO>& pMailVO) {
    if (!pMailVO) return;
    // Only a player's mail that is not in the saved list is drawn in this same panel; the others
    // go through the command below, which picks the panel anew.
    if (pMailVO->UID_From != 0 && pMailVO->MailType != MailType::Saved) {
        m_pMailVO = pMailVO;
        // Without this the next switch of language would show the former mail's translation.
        m_pTranslateVO = nullptr;
        MailSession::GetInstance()->CurrentMailInstID = pMailVO->InstID;
        Draw();
        return;
    }
    // The new panel takes this one's place in the content area, which the command empties first.
    const auto data = New<CreateMailViewData>();
    data->pMailVO = pMailVO;
    // This node, its window and its parent are read before Excute runs, since the command destroys
    // the open content.
    data->pCloseView = GetNode();
    data->pPreView = Window();
    data->parentTransform = GetNode()->Parent();
    New<CreateMailViewHandle>()->Excute(data);
    MailSession::GetInstance()->CurrentMailInstID = pMailVO->InstID;
}

void MailMessageView::OnDeleteBtnClick() { DeleteShownMail(*this, kDeletePath, m_pMailVO); }

void MailMessageView::OnBlackListBtnClick() {
    if (!m_pMailVO) return;
    const auto blackList = BlackList();
    const int sender = m_pMailVO->UID_From;
    // Both the adding and the removing branch fill this in, and the loading display below needs it
    // to follow the request.
    uint32_t request = 0;
    if (blackList->IsInBlackList(sender)) {
        request = blackList->RemoveFromBlackList(sender);
    } else if (blackList->BlackList().Count() >= blackList->BlackListMaxCount()) {
        Alert::Show(LM::GetText("com@BlackListFull"),
                    {this, [this] { BlackListView::Create()->SetPreView(Window(), true); }}, {});
        return;
    } else {
        request = blackList->AddToBlackList(sender);
    }
    // The label is not changed at the tap; RefreshBlackList reads the list again when it is called
    // back.
    ButtonLoading::Show(request, m_BlackListBtn, false, {this, &MailMessageView::RefreshBlackList});
}

void MailMessageView::SwitchLanguage() {
    if (!m_pMailVO) return;
    // The first tap only asks for the translation. Its answer stores the result and calls this
    // method again, which then falls through to the switch; later taps reuse the stored result.
    if (!m_pTranslateVO) {
        const auto translate = TranslateService::Existing();
        if (!translate || !translate->IsInit()) return;
        const auto mail = m_pMailVO;
        translate->Translate(m_pMailVO, {this, [this, mail](const Ptr<TranslateVO>& result) {
                                             // After Next the panel shows another mail: this one's text is not its.
                                             if (m_bDestroyed || m_pMailVO != mail) return;
                                             m_pTranslateVO = result;
                                             SwitchLanguage();
                                         }});
        return;
    }
    // A result without a translation leaves both the text and the flag as they are.
    if (!m_pTranslateVO->IsTranslated()) return;
    m_bIsTranslated = !m_bIsTranslated;
    // The way back uses the text held by the translation, not the mail.
    m_MessageText->SetText(m_bIsTranslated ? m_pTranslateVO->Translation : m_pTranslateVO->Text);
}

void MailMessageView::OnReplyBtnClick() {
    if (!m_pMailVO) return;
    // This panel stays as the view to come back to from writing.
    MailWriteView::create()->InitView(m_pMailVO)->SetPreView(GetNode(), true);
}

} // namespace zen
