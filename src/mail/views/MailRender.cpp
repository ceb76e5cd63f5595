/*
 * Draws one mail in two parallel looks, highlighted and normal, and turns taps into session and
 * service calls. RefreshView fills both looks from the mail, brings the check box in line with the
 * session's selection, and leaves the choice of look to ChooseLook after a delay. Row taps, check
 * box changes and the session's events meet in MailSession: a tap stores the open mail's InstID
 * there and dispatches ON_SELECT_CHANGE, which brings the listening rows back to RefreshView.
 * Saving goes to MailService instead.
 */
#include "mail/views/MailRender.h"

#include "core/CP.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/MessageConfProxy.h"
#include "core/Placeholders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "mail/model/MailService.h"
#include "mail/views/CreateMailViewHandle.h"
#include "mail/views/MailSession.h"
#include "mail/views/MailView.h"
#include "mail/views/ReportTexts.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/block/ButtonLoading.h"

namespace zen {
namespace {

constexpr int kBattleReportTemplates[] = {26, 56};

// Both conditions are needed: the sender must be 0 and the template one of the two listed. A mail
// with MessageID 26 from user 5 is therefore drawn as ordinary mail.
bool IsBattleReport(const MailVO& mail) {
    return mail.UID_From == 0 &&
           std::ranges::find(kBattleReportTemplates, mail.MessageID) != std::end(kBattleReportTemplates);
}

// Placeholder n takes params[n], and a number outside the list gives nullopt. With lookUpKeys, a
// parameter that contains "com@" is treated as a text key and replaced by its text; without it,
// parameters go in as they are.
std::string Fill(const std::string& text, const List<std::string>& params, bool lookUpKeys) {
    return FillPlaceholders(text, [&](int n) -> std::optional<std::string> {
        if (!params.HasIndex(n)) return std::nullopt;
        return lookUpKeys && Contains(params[n], "com@") ? LM::GetText(params[n]) : params[n];
    });
}

Color Of(FontColor color) { return FontColorExtensionMethods::GetColor(color); }

} // namespace

void MailRender::Describe(Type<MailRender>& type) {
    type.Field("CollectSprite", &MailRender::CollectSprite)
        .Field("UnCollectSprite", &MailRender::UnCollectSprite)
        .Field("ReadMaterial", &MailRender::ReadMaterial)
        .Field("UnReadMaterial", &MailRender::UnReadMaterial)
        .Field("m_StarButton", &MailRender::m_StarButton)
        .Field("m_StarImage", &MailRender::m_StarImage)
        .Field("m_Toggle", &MailRender::m_Toggle)
        .Handler("OnToggleChanged", &MailRender::OnToggleChanged)
        .Handler("OnSaveBtnClick", &MailRender::OnSaveBtnClick);
}

// A missing root or child leaves its reference empty instead of failing, so code that uses a Look
// must test each reference first.
MailRender::Look MailRender::Find(std::string_view name) const {
    Look look{.root = GetNode()->Find(name)};
    if (!look.root) return look;
    const auto label = [&](std::string_view path) {
        const Ref<Node> node = look.root->Find(path);
        return node ? node->GetComponent<Label>() : Ref<Label>();
    };
    if (const Ref<Node> icon = look.root->Find("Icon")) look.icon = icon->GetComponent<Image>();
    look.title = label("Text_Title");
    look.from = label("Text_From");
    look.date = label("Text_Date");
    look.text = label("Text_Message");
    return look;
}

void MailRender::OnCreate() {
    ARender::OnCreate();
    m_Highlighted = Find("Panel_1");
    m_Normal = Find("Panel_2");
    // A new row starts in the normal look, since both roots could otherwise be visible until
    // ChooseLook first runs.
    setSelect(false);
    if (const auto session = MailSession::Existing()) {
        session->Listen(MailSession::ON_SELECT_CHANGE, {this, &MailRender::RefreshView});
    }
}

void MailRender::OnSetData() {
    ARender::OnSetData();
    m_pMailVO = m_pData.As<MailVO>();
}

void MailRender::SetIcons(bool bIsRead) {
    for (const Look* look : {&m_Highlighted, &m_Normal}) {
        if (look->icon) look->icon->SetMaterial(bIsRead ? ReadMaterial : UnReadMaterial);
    }
}

// The icon changes in both looks, but the text colours change only in the normal one; the
// highlighted look keeps its own colours.
void MailRender::ShowRead(bool bIsRead) {
    SetIcons(bIsRead);
    const Color plain = Of(bIsRead ? FontColor::GRAY : FontColor::WHITE);
    for (const Ref<Label>& label : {m_Normal.date, m_Normal.text, m_Normal.from}) {
        if (label) label->SetColor(plain);
    }
    if (m_Normal.title) m_Normal.title->SetColor(Of(bIsRead ? FontColor::GRAY : FontColor::BLUE));
}

void MailRender::RefreshView() {
    if (!m_pMailVO) return;
    const MailVO& mail = *m_pMailVO;
    ShowRead(mail.IsReaded());
    m_StarImage->SetPicture(mail.IsSaved ? CollectSprite : UnCollectSprite);
    std::string from;
    std::string title;
    // Two parameters are required before the first is read as the place. A report with fewer falls
    // through to the ordinary sender and title.
    if (IsBattleReport(mail) && mail.ParamList && mail.ParamList->Count() >= 2) {
        // The order matters to the templates: parameter 0 is the galaxy's name and parameter 1 the
        // opponent's text.
        const List<std::string> params = {ReportTexts::GalaxyName((*mail.ParamList)[0]),
                                          ReportTexts::OpponentText(mail)};
        from = fromNameForBattleReport(params);
        title = TitleStrForBattleReport(params);
    } else {
        from = mail.FromName();
        title = mail.Title();
    }
    const std::string date = mail.DateString();
    const std::string text = mail.Message();
    for (const Look* look : {&m_Highlighted, &m_Normal}) {
        if (look->from) look->from->SetText(from);
        if (look->date) look->date->SetText(date);
        // The whole title: the label ends in an ellipsis only where the row has no more room.
        if (look->title) look->title->SetText(title);
        if (look->text) look->text->SetText(text);
    }
    const bool selected = MailSession::Existing() && MailSession::GetInstance()->IsSelected(mail);
    // The flag is raised only when the check box really has to change. Raised without a change, it
    // would stay set and swallow the player's next tap in OnToggleChanged.
    if (selected != m_Toggle->IsOn()) {
        m_bNotSendToggleEvent = true;
        m_Toggle->SetOn(selected);
    }
    // ChooseLook reads the session when the delay ends, not now, so it uses the InstID that is
    // current at that moment.
    Reschedule(BaseCanvas::SHOW_VIEW_DELAY, &MailRender::ChooseLook);
}

void MailRender::ChooseLook() {
    const auto session = MailSession::Existing();
    setSelect(session && m_pMailVO && m_pMailVO->InstID == session->CurrentMailInstID);
}

void MailRender::setSelect(bool bIsSelected) {
    if (m_Highlighted.root) m_Highlighted.root->SetActive(bIsSelected);
    if (m_Normal.root) m_Normal.root->SetActive(!bIsSelected);
}

// The sender line comes from the template's strTitle, and the row's title from strSubTitle in
// TitleStrForBattleReport. Only the sender line looks up text keys among its parameters.
std::string MailRender::fromNameForBattleReport(const List<std::string>& pParams) const {
    if (!m_pMailVO) return {};
    return Fill(m_pMailVO->MessageVO()->strTitle, pParams, true);
}

std::string MailRender::TitleStrForBattleReport(const List<std::string>& pParams) const {
    if (!m_pMailVO) return {};
    return Fill(m_pMailVO->MessageVO()->strSubTitle, pParams, false);
}

// The row turns to its read colours at once, without touching the mail's own read status. That
// status is still needed below, where it decides whether the opening is reported to analytics.
void MailRender::OnClickRender(const Vec3& /*position*/) {
    if (!m_pMailVO) return;
    SetIcons(true);
    for (const Ref<Label>& label : {m_Normal.date, m_Normal.text, m_Normal.from, m_Normal.title}) {
        if (label) label->SetColor(Of(FontColor::GRAY));
    }
    const Ref<MailView> window = GetNode()->GetComponentInParent<MailView>();
    if (!m_pMailVO->IsReaded()) {
        if (const auto analytics = AnalyticsManager::Existing())
            analytics->CustomEvent("mail_open", window ? window->SimpleTabSelectIndex() : 0);
    }
    const auto data = New<CreateMailViewData>();
    data->pMailVO = m_pMailVO;
    // A row outside a MailView still opens its mail: the root node stands in as the previous view
    // and the parent stays empty.
    data->pPreView = window ? window->GetNode() : GetNode()->Root();
    data->parentTransform = window ? window->contentParent() : Ref<Node>();
    New<CreateMailViewHandle>()->Excute(data);
    if (const auto session = MailSession::Existing()) {
        // The InstID must be stored before the event goes out, because the rows compare their mail
        // with it in ChooseLook.
        session->CurrentMailInstID = m_pMailVO->InstID;
        // A mail that was read already changes nothing else, and the rows must still move the highlight.
        session->DispatchEvent(MailSession::ON_SELECT_CHANGE);
    }
}

void MailRender::OnSaveBtnClick() {
    const Ref<MailView> window = GetNode()->GetComponentInParent<MailView>();
    const std::string root = window ? window->GetNode()->Name() : GetNode()->Root()->Name();
    // Recorded ahead of the guard below, so a tap on the star of a mail that is already saved is
    // recorded too.
    CP::Record(fmt::format("{}Panel/Panel/Panel_Read/Panel/Mask/List/-RenderIndex:{}/MailRender/Button_Star", root,
                           renderOrder()));
    if (!m_pMailVO || m_pMailVO->IsSaved) return;
    // The request number links the star button's loading state to this save.
    const uint32_t request = MailService::GetInstance()->SaveMail(*m_pMailVO);
    ButtonLoading::Show(request, m_StarButton);
}

void MailRender::OnToggleChanged(bool /*bIsOn*/) {
    // Reading the flag also clears it, so one change made by RefreshView is skipped and the next
    // one reaches SelectMail. Without this, a redraw would toggle the selection back.
    if (std::exchange(m_bNotSendToggleEvent, false)) return;
    if (m_pMailVO && MailSession::Existing()) MailSession::GetInstance()->SelectMail(*m_pMailVO);
}

} // namespace zen
