/*
 * Drives the chat strip on the main screen: whether it shows, which line it carries, and the
 * passing of notices and tips to their own panels. New lines, history replies and changed
 * translation settings all lead to Refresh, which picks a line and hands it to ChatPanelText. That
 * component marks itself dirty and draws on its next update, first the original text and later the
 * translation, if one arrives in time. Socket events fade the strip, while OnEnable sets its state
 * at once.
 */
#include "social/chat/ChatPanel.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/LanguageFilter.h"
#include "core/LocalizationConfProxy.h"
#include "engine/anim/Tween.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "events/model/PvPService.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "net/SocketWrapperChat.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/chat/ChatView.h"
#include "social/chat/NoticePanel.h"
#include "social/chat/TipsPanel.h"
#include "social/model/ChatService.h"
#include "social/model/TranslateService.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {
namespace {

struct ChannelLabel {
    ChatType channel;
    std::string_view key;
    FontColor color;
};

constexpr ChannelLabel kChannelLabels[] = {{ChatType::WordChannel, "Chat@World", FontColor::YELLOW},
                                           {ChatType::UnionChannel, "Chat@Union", FontColor::BLUE},
                                           {ChatType::SystemChannel, "Chat@System", FontColor::RED},
                                           {ChatType::LegionChannel, "Chat@Legion", FontColor::GREEN},
                                           {ChatType::ServerChannel, "Chat@Server", FontColor::ORANGE}};

// A channel without an entry in the table gives an empty string.
std::string ChannelText(ChatType channel) {
    for (const ChannelLabel& label : kChannelLabels) {
        if (label.channel == channel)
            return FontColorExtensionMethods::GetColorRrichText(label.color, LM::GetText(label.key));
    }
    return {};
}

bool IsOwn(const ChatVO& line) {
    const auto login = LoginService::GetInstance();
    return login->IsLogined() && line.ChatInfo()->user == login->UID();
}

// A line counts as a shared place only when it has a position whose k is above 0; with no
// position, or with k at 0, its message is shown as usual.
bool SharesPlace(const ChatVO& line) {
    const Ptr<ChatPosition>& place = line.ChatInfo()->word_info->pos;
    return place && place->k > 0;
}

} // namespace

void ChatPanelText::Describe(Type<ChatPanelText>& type) {
    type.Field("m_Text", &ChatPanelText::m_Text);
    type.Optional({"m_Text"});
}

void ChatPanelText::OnCreate() {
    if (!m_Text) m_Text = GetComponent<Label>();
}

void ChatPanelText::SetChatVO(const Ptr<zen::ChatVO>& line) {
    if (line && line->IsTips()) return;
    // A null line is stored too, but OnUpdate then returns before drawing, so the label keeps its
    // old text.
    m_ChatVO = line;
    m_Invalidate = true;
}

// The body is a finished translation if there is one, else a fixed phrase for a shared place, else
// the message. A translation is new text, so it goes through the language filter here. Title and
// body are escaped so that markup typed by a player shows as plain characters; the colour is put
// around the title after escaping, or it would be escaped as well.
std::string ChatPanelText::Compose(const zen::ChatVO& line, const Ptr<TranslateVO>& translation) {
    std::string body;
    if (translation && translation->IsTranslated()) {
        body = LanguageFilter::FilterText(translation->Translation);
    } else if (SharesPlace(line)) {
        body = LM::GetText("com@SharedPostion");
    } else {
        body = line.Message();
    }
    const std::string title =
        FontColorExtensionMethods::GetColorRrichText(FontColor::ORANGE, EscapeMarkup(line.Title()));
    return LM::GetColonText(LM::GetSeparateText(ChannelText(line.ChatType()), title), EscapeMarkup(body));
}

void ChatPanelText::OnUpdate() {
    if (!m_Invalidate) return;
    // Cleared before the checks, so a line that cannot be drawn is not tried again every frame.
    // Several lines set within one frame cost a single draw, of the last one.
    m_Invalidate = false;
    const Ptr<zen::ChatVO> line = m_ChatVO;
    if (!line || line->IsNotice() || line->IsTips() || !m_Text) return;
    // The original goes up first, so there is something to read while a translation is on its way,
    // or if none comes.
    m_Text->SetText(Compose(*line, nullptr));
    const auto translator = TranslateService::Existing();
    if (IsOwn(*line) || !LocalizationConfProxy::GetInstance()->IsTranslateEnable() || !translator ||
        !translator->IsInit())
        return;
    // The callback carries the line it was asked for, which lets OnTranslated tell a late answer
    // from a current one.
    translator->Translate(line->ChatInfo(),
                          {this, [this, line](const Ptr<TranslateVO>& result) { OnTranslated(result, line); }});
}

void ChatPanelText::OnTranslated(const Ptr<TranslateVO>& result, const Ptr<zen::ChatVO>& line) {
    // By now the strip may have been disabled or may show a newer line; drawing then would put an
    // old message over the new one.
    if (m_Destroyed || !IsActiveAndEnabled() || m_ChatVO != line || !m_Text) return;
    m_Text->SetText(Compose(*line, result));
}

void ChatPanel::Describe(Type<ChatPanel>& type) {
    type.Field("m_TipsPanel", &ChatPanel::m_TipsPanel).Handler("OnShowBtnClick", &ChatPanel::OnShowBtnClick);
}

void ChatPanel::OnCreate() {
    m_CanvasGroup = GetComponent<FadeGroup>();
    if (const Ref<Node> text = GetNode()->Find("TextPanel")) m_TextPanel = text->GetComponent<ChatPanelText>();
    if (const Ref<Node> button = GetNode()->Find("Button")) m_Button = button->GetComponent<Button>();
    m_HintPanel = GetNode()->Find("Button/Panel");
    if (const Ref<Node> notice = GetNode()->Find("Button/NoticePanel"))
        m_NoticePanel = notice->GetComponent<NoticePanel>();
    if (const auto chat = ChatService::Existing()) {
        chat->Listen(ChatService::ON_RECEIVE_MESSAGE, {this, &ChatPanel::OnReceiveMessage});
        // A history reply brings no single new line, so null is passed and Refresh falls back on
        // the last stored one.
        chat->Listen(ChatService::ON_GET_CHAT_RECORD, {this, [this] { OnReceiveMessage(nullptr); }});
    }
    if (const auto translator = TranslateService::Existing())
        translator->Listen(TranslateService::ON_TRANSLATE_SETTING_CHANGE,
                           {this, [this] { OnReceiveMessage(nullptr); }});
    const Ref<SocketWrapperChat> connection = SocketWrapperChat::GetInstance();
    connection->OnConnectSucess.Add({this, &ChatPanel::OnConnected});
    connection->OnConnectFail.Add({this, &ChatPanel::OnConnectionLost});
    connection->OnDisconnect.Add({this, &ChatPanel::OnConnectionLost});
}

void ChatPanel::OnDestroy() {
    if (!SocketWrapperChat::HasInstance()) return;
    const Ref<SocketWrapperChat> connection = SocketWrapperChat::GetInstance();
    connection->OnConnectSucess.RemoveTarget(this);
    connection->OnConnectFail.RemoveTarget(this);
    connection->OnDisconnect.RemoveTarget(this);
}

// With a home server of 5, looking at 5 gives false and looking at 7 gives true. The exception is
// loaded PvP data in which either check applies; then the strip may stay although the servers
// differ.
bool ChatPanel::ShowsOtherServer() const {
    const int shown = NodeProxy::K();
    if (shown == LoginService::GetInstance()->BaseK()) return false;
    const auto pvp = PvPService::Existing();
    return !(pvp && pvp->IsInit() && (pvp->IsEnemyServer(shown) || pvp->IsInTargetServerPVPK()));
}

void ChatPanel::OnEnable() {
    // The test compares with the player's home server, so it is left out until the login is
    // complete.
    if (LoginService::GetInstance()->IsLogined() && ShowsOtherServer()) return SetShown(false, 0);
    const bool up = SocketWrapperChat::HasInstance() && SocketWrapperChat::GetInstance()->IsConnected();
    SetShown(up, 0);
    // OnReceiveMessage drops lines while the node is inactive, so the newest stored line is
    // fetched here to catch up.
    if (up) Refresh(nullptr);
}

void ChatPanel::SetShown(bool shown, float seconds) {
    if (m_Button) m_Button->SetInteractable(shown);
    if (!m_CanvasGroup) return;
    // Input is switched at once, before any fade, so a strip that is fading out no longer takes
    // touches.
    m_CanvasGroup->SetInteractable(shown);
    m_CanvasGroup->SetBlocksPointer(shown);
    // A fade still running would go on changing the alpha and work against the new state, for
    // instance when the connection drops 0.2 seconds into a 0.6 second fade-in.
    Tween::KillAll(m_CanvasGroup);
    if (seconds <= 0) return m_CanvasGroup->SetAlpha(shown ? 1 : 0);
    Tween::Fade(m_CanvasGroup, shown ? 1 : 0, seconds);
}

void ChatPanel::OnReceiveMessage(const Ptr<ChatVO>& line) {
    if (GetNode()->IsActive()) Refresh(line);
}

// A given line is the candidate even when it also goes to the notice or tips panel. The text panel
// then drops tips and does not draw notices, so the label keeps the last ordinary line. With null,
// the candidate is the last line the chat service holds, or nothing if it holds none.
void ChatPanel::Refresh(const Ptr<ChatVO>& line) {
    Ptr<ChatVO> candidate = line;
    if (line) {
        if (line->IsNotice() && m_NoticePanel) m_NoticePanel->Add(line);
        if (line->IsTips()) m_TipsPanel->Add(line);
    } else if (const auto chat = ChatService::Existing()) {
        const List<Ptr<ChatVO>> all = chat->GetChatList();
        if (!all.Empty()) candidate = all.Last();
    }
    // The dot follows the argument, not the candidate: a stored line that is shown again does not
    // count as new.
    if (m_HintPanel) m_HintPanel->SetActive(bool(line));
    if (!m_TextPanel) return;
    m_TextPanel->GetNode()->SetActive(bool(candidate));
    if (candidate) m_TextPanel->SetChatVO(candidate);
}

void ChatPanel::OnShowBtnClick() {
    SendAnalyticsEvent("btn_chat");
    // Has to come before the chat window is created, which could otherwise be closed along with
    // the other popups.
    DestroyAllPopupViewsCommand().Excute();
    if (m_HintPanel) m_HintPanel->SetActive(false);
    ChatView::Create();
}

} // namespace zen
