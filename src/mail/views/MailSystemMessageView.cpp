/*
 * Shows one opened notice and answers its buttons. InitView keeps the mail and raises a flag; the
 * next late update then draws the texts and opens the recruit or offer panel by template number. A
 * session change raises the same flag, so the mail is drawn again. Awards take a separate path:
 * the reply with the details is matched to the shown mail, stored, and put into the list after a
 * short delay. The recruit buttons use the alliance id that the last drawn recruit notice
 * supplied.
 */
#include "mail/views/MailSystemMessageView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "core/CP.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "engine/ui/Label.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "mail/model/MailService.h"
#include "mail/views/CreateMailViewHandle.h"
#include "mail/views/DeleteShownMail.h"
#include "mail/views/MailSession.h"
#include "mail/views/MailView.h"
#include "store/model/PurchasingManager.h"
#include "store/tables/ProductConfProxy.h"
#include "store/views/BuyProductView.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr std::string_view kDeletePath = "MailView/Panel/Panel/Panel_Content/Panel/MPanel_System/btnPanel/delBtn";
// An index into ParamList that counts from 0, so a recruit notice needs at least four parameters
// to name its alliance.
constexpr int kRecruitUnionParam = 3;

} // namespace

void MailSystemMessageView::Describe(Type<MailSystemMessageView>& type) {
    type.Field("m_TitleText", &MailSystemMessageView::m_TitleText)
        .Field("m_MessageText", &MailSystemMessageView::m_MessageText)
        .Field("m_FromText", &MailSystemMessageView::m_FromText)
        .Field("m_DateText", &MailSystemMessageView::m_DateText)
        .Field("m_RecruitPanel", &MailSystemMessageView::m_RecruitPanel)
        .Field("m_BuyCardPanel", &MailSystemMessageView::m_BuyCardPanel)
        .Field("resSVList", &MailSystemMessageView::resSVList)
        .Handler("OnDeleteBtnClick", &MailSystemMessageView::OnDeleteBtnClick)
        .Handler("OnViewBtnClick", &MailSystemMessageView::OnViewBtnClick)
        .Handler("OnJoinBtnClick", &MailSystemMessageView::OnJoinBtnClick)
        .Handler("OnGoToBuyCard", &MailSystemMessageView::OnGoToBuyCard);
}

// Runs before the first draw. Only an award notice asks for details here; the reply comes back
// through OnMailDesc.
void MailSystemMessageView::InitView(const Ptr<zen::MailVO>& pMailVO) {
    m_pMailVO = pMailVO;
    if (pMailVO && pMailVO->MessageID == kAwardTemplate) {
        MailService::GetInstance()->GetMailDescInfo(*pMailVO);
        // Keeps Draw from sending a read request of its own for this mail; the local state is
        // brought up to date just below instead.
        needReqMarkMail = false;
        // Fetching the details reads the mail at the server.
        if (!pMailVO->IsReaded()) MailSession::GetInstance()->ReadMailLocal(*pMailVO);
    }
    m_bInvalidate = true;
    MailSession::GetInstance()->Listen(MailSession::ON_SESSION_CHANGE, {this, [this] { m_bInvalidate = true; }});
    MailService::GetInstance()->Listen(MailService::ON_GET_MAIL_DESC_INFO_SUCCESS,
                                       {this, &MailSystemMessageView::OnMailDesc});
}

void MailSystemMessageView::OnLateUpdate() {
    // The flag is cleared before drawing, so several changes in one frame cost one draw, and a
    // change raised while drawing is kept for the next update.
    if (std::exchange(m_bInvalidate, false)) Draw();
}

void MailSystemMessageView::Draw() {
    if (!m_pMailVO) return;
    const zen::MailVO& mail = *m_pMailVO;
    // Drawing also reports the mail as read. Once IsReaded is true, later draws send nothing.
    if (!mail.IsReaded() && needReqMarkMail) MailService::GetInstance()->ReadMail(mail);
    m_TitleText->SetText(mail.Title());
    m_MessageText->SetText(mail.Message());
    m_FromText->SetText(mail.FromName());
    m_DateText->SetText(mail.DateString());
    const bool recruit = mail.MessageID == kRecruitTemplate;
    m_RecruitPanel->SetActive(recruit);
    if (recruit) {
        const bool named = mail.ParamList && mail.ParamList->HasIndex(kRecruitUnionParam);
        // With " 52 " at index 3 the id becomes 52. A missing parameter list, a list that is too
        // short or text that yields no number all give 0.
        m_nUnionID = named ? ParseInt(Trim((*mail.ParamList)[kRecruitUnionParam])).value_or(0) : 0;
    }
    m_BuyCardPanel->SetActive(mail.MessageID == kCardOfferTemplate || mail.MessageID == kOtherCardOfferTemplate);
    // Hides the list only while there are no details. Once they are stored, ReFreshMailDescData
    // decides, so a redraw does not hide awards already shown.
    if (!m_MailDesc) resSVList->GetNode()->SetActive(false);
}

void MailSystemMessageView::OnMailDesc(const Ptr<CmdRspGetMailDesc>& reply) {
    // The event belongs to the service and not to this mail, so the shown mail is passed along for
    // the match; a null result changes nothing.
    if (const auto desc = MailService::DescOf(reply, m_pMailVO.Get())) SetMailDesc(desc);
}

// Stores the details at once but fills the list only after kAwardDelay, 0.2.
void MailSystemMessageView::SetMailDesc(const Ptr<MailDesc>& pMailDesc) {
    m_MailDesc = pMailDesc;
    Reschedule(kAwardDelay, &MailSystemMessageView::ReFreshMailDescData);
}

void MailSystemMessageView::ReFreshMailDescData() {
    // Missing details and an empty award list are treated alike: the list stays hidden and gets no
    // data.
    const bool any = m_MailDesc && !m_MailDesc->award_list.Empty();
    resSVList->GetNode()->SetActive(any);
    if (any) resSVList->SetDataProvider(m_MailDesc->award_list);
}

void MailSystemMessageView::ChangeMailVO(const Ptr<zen::MailVO>& pMailVO) {
    if (!pMailVO) return;
    // A sender id other than 0, or a saved mail, is not drawn here: CreateMailViewHandle gets the
    // mail, this node as the view to close and this node's parent as the place for the new one.
    if (pMailVO->UID_From != 0 || pMailVO->MailType == MailType::Saved) {
        const auto data = New<CreateMailViewData>();
        data->pMailVO = pMailVO;
        data->pCloseView = GetNode();
        const Ref<MailView> window = GetNode()->GetComponentInParent<MailView>();
        // Without a MailView above this node, the root node stands in as the previous view.
        data->pPreView = window ? window->GetNode() : GetNode()->Root();
        data->parentTransform = GetNode()->Parent();
        New<CreateMailViewHandle>()->Excute(data);
        return;
    }
    m_pMailVO = pMailVO;
    Draw();
}

void MailSystemMessageView::OnDeleteBtnClick() { DeleteShownMail(*this, kDeletePath, m_pMailVO); }

void MailSystemMessageView::OnViewBtnClick() { PlayerUnionInfoView::Create()->InitView(m_nUnionID, GetNode()->Root()); }

void MailSystemMessageView::OnJoinBtnClick() {
    // A player who already has an alliance gets an alert, and neither the popups nor the
    // membership are touched.
    if (LoginService::GetInstance()->HasUnion()) {
        Alert::Show(nullptr, LM::GetText("UnionRecruit@HasUnionAlert"));
        return;
    }
    New<DestroyAllPopupViewsCommand>()->Excute();
    UnionCreateAndJoinService::GetInstance()->ReqJoinUnion(m_nUnionID);
}

void MailSystemMessageView::OnGoToBuyCard() {
    if (!m_pMailVO) return;
    const int id = m_pMailVO->MessageID;
    // Any other template ends here, so the choice of pack below has just two cases.
    if (id != kCardOfferTemplate && id != kOtherCardOfferTemplate) return;
    const auto store = PurchasingManager::Existing();
    // The shop may not exist yet or may not be initialised; both cases end in a hint instead of a
    // purchase window.
    if (!store || !store->IsInit()) {
        GameHint::Show(LM::GetText("com@DailyGoToShopFail"));
        return;
    }
    constexpr int kPlatinumCardPack = 41;
    constexpr int kMonthCardPack = 21;
    // Template 113 looks up product 41, and template 114 looks up product 21.
    const auto pack =
        ProductConfProxy::GetInstance()->FindDataVO(id == kCardOfferTemplate ? kPlatinumCardPack : kMonthCardPack);
    BuyProductView::Create(pack)->SetPreView(GetNode()->Root(), true);
}

} // namespace zen
