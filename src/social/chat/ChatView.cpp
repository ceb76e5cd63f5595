/*
 * Runs the chat window: each tab stands for a channel, the list shows the lines that ChatService
 * holds for it, and messages and history requests go out through that service. A tab change sets
 * the channel's request parameter, refills the list and schedules a step that scrolls down and may
 * ask for history. OnLoadBtnClick requests older pages and OnGetMoreChatRecord merges them,
 * listening only while a request is open. The chosen tab and the last send time are static, so
 * they outlast the window until ResetStatics clears them.
 */
#include "social/chat/ChatView.h"
#include "alliance/views/main/UnionFiveViewBG.h"

#include "alliance/model/UnionLegionService.h"
#include "alliance/views/find/JoinUnionView.h"
#include "core/LM.h"
#include "core/Singletons.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "events/model/PvPService.h"
#include "galaxy/scene/SwitchZoomUI.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "mail/model/MapMarkShareSession.h"
#include "mail/model/MapMarkVO.h"
#include "mail/views/MapMarkView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/chat/ChatBanPanel.h"
#include "social/model/ChatService.h"
#include "startup/GameConfig.h"
#include "tutorial/TutoManager.h"
#include "ui/block/DisableButton.h"
#include "ui/view/Alert.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/chat/ChatView";
constexpr int kWorldTab = 0;
constexpr int kServerTab = 1;
constexpr int kUnionTab = 2;
constexpr int kLegionTab = 4;
// Indexed by tab position, so the order must agree with the tab constants above and with the
// children of the tab bar: index 2 is the union channel, index 4 the legion channel.
constexpr ChatType kTabs[] = {ChatType::WordChannel, ChatType::ServerChannel, ChatType::UnionChannel,
                              ChatType::SystemChannel, ChatType::LegionChannel};

const Singletons::ResetHook kReset(&ChatView::ResetStatics);

// Null covers a legion service that is missing or not initialised as well as a player without a
// legion, and callers treat these alike.
Ptr<UnionGroupInfo> Legion() {
    const auto legions = UnionLegionService::Existing();
    return legions && legions->IsInit() ? legions->UserUnionGroupInfo() : nullptr;
}

bool HasUnion() { return LoginService::GetInstance()->IsLogined() && LoginService::GetInstance()->HasUnion(); }

bool InTutorial() { return GameConfig::enableTuto && !TutoManager::IsTutoFinished(); }

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\u3000");
    // Text made up only of blanks must leave here, since substr throws when its start lies past
    // the end.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

void ChatViewVList::Describe(Type<ChatViewVList>& type) {
    type.Field("m_RenderPrefabs", &ChatViewVList::m_RenderPrefabs);
}

void ChatViewVList::OnCreate() {
    // Rows are built from different templates depending on the kind of line, so a used row cannot
    // simply be filled with the next line.
    reuseRenders = false;
    SimpleVList::OnCreate();
}

void ChatViewVList::onInit() { reuseRenders = false; }

// Notices are tested first, so a line that is both a notice and a tip gets the notice row.
ChatViewVList::RowKind ChatViewVList::KindOf(const ChatVO& line) {
    if (line.IsNotice()) return kNoticeRow;
    if (line.IsTips()) return kTipsRow;
    return kPlayerRow;
}

// Data that is not a chat line is treated as a player row, and a kind without its own template
// falls back on the list's common one.
Ptr<Template> ChatViewVList::getRenderPrefab(const Value& data) {
    const Ptr<ChatVO> line = data.As<ChatVO>();
    const int kind = line ? KindOf(*line) : kPlayerRow;
    return m_RenderPrefabs.GetOr(kind, renderPrefab);
}

void ChatView::Describe(Type<ChatView>& type) {
    type.Field("m_TabBar", &ChatView::m_TabBar)
        .Field("m_List", &ChatView::m_List)
        .Field("m_ScrollView", &ChatView::m_ScrollView)
        .Field("m_InputPanel", &ChatView::m_InputPanel)
        .Field("m_InputField", &ChatView::m_InputField)
        .Field("m_SendBtn", &ChatView::m_SendBtn)
        .Field("m_LoadBtn", &ChatView::m_LoadBtn)
        .Field("m_NoMessagePanel", &ChatView::m_NoMessagePanel)
        .Field("m_LoadingPanel", &ChatView::m_LoadingPanel)
        .Handler("OnSendBtnClick", &ChatView::OnSendBtnClick)
        .Handler("OnLoadBtnClick", &ChatView::OnLoadBtnClick)
        .Handler("OnSharePosBtnClick", &ChatView::OnSharePosBtnClick)
        .Handler("OnValueChange", &ChatView::OnValueChange)
        .Handler("OnEndEdit", &ChatView::OnEndEdit);
}

Ref<ChatView> ChatView::Create() { return Instantiate<ChatView>(kTemplate); }

// With five tabs, 9 becomes 4 and -1 becomes 0. A window that is already open does not react; the
// value is read in OnCreate.
void ChatView::SetTabIndex(int index) { g_TabIndex = std::clamp(index, 0, int(std::size(kTabs)) - 1); }

ChatType ChatView::ChannelOfTab(int index) {
    return index >= 0 && index < int(std::size(kTabs)) ? kTabs[index] : ChatType::WordChannel;
}

void ChatView::ResetStatics() {
    g_TabIndex = 0;
    g_LastTime = 0;
}

void ChatView::OnCreate() {
    BaseCanvas::OnCreate();
    MapMarkShareSession::Started()->Listen(MapMarkShareSession::SEND_A_POSITION_TO_CHAT,
                                           {this, [this] {
                                                // The event carries no place itself, so it is
                                                // fetched from the session, which may hold none.
                                                const auto relay = MapMarkShareSession::GetInstance();
                                                if (relay->SendAPos()) OnSendAPosition(relay->SendAPos()->pos);
                                            }});
    if (const auto chat = ChatService::Existing())
        chat->Listen(ChatService::ON_RECEIVE_MESSAGE, {this, &ChatView::OnReceiveMessage});
    LoginService::GetInstance()->Listen(LoginService::ON_MOVE_STATION_TO_OTHER_K, {this, &ChatView::OnMoveStation});
    ShowTabs();
    m_TabBar->SetDefaultSelectedIndex(g_TabIndex);
    m_TabBar->OnTabChangeEvent.Add({this, &ChatView::OnTabChangeEvent});
}

void ChatView::ShowTabs() {
    const bool tutorial = InTutorial();
    const auto pvp = PvPService::Existing();
    // A tab bar with fewer children than there are channels is accepted: the missing tabs are
    // skipped.
    const auto show = [&](int tab, bool shown) {
        if (tab < m_TabBar->GetNode()->ChildCount()) m_TabBar->GetNode()->Child(tab)->SetActive(shown);
    };
    // The server tab needs loaded PvP data and a player who is in the fight. The world and system
    // tabs are not touched here, so the tutorial leaves them as they are.
    show(kServerTab, !tutorial && pvp && pvp->IsInit() && pvp->IsSelfInFight());
    show(kUnionTab, !tutorial);
    show(kLegionTab, !tutorial);
}

void ChatView::OnStart() {
    BaseCanvas::OnStart();
    SwitchZoomUI::HideBtn();
    m_ChatRecordNum = 10;
    m_AutoMoreChatNum = 0;
    // Called by hand to give the send button its state before the first keystroke.
    OnValueChange(m_InputField->Text());
}

void ChatView::OnDestroy() {
    // A history request may still be open when the window closes; its listener was added
    // separately in OnLoadBtnClick and must not outlive the view.
    if (const auto chat = ChatService::Existing())
        chat->RemoveEventListener(ChatService::ON_GET_CHAT_RECORD, {this, &ChatView::OnGetMoreChatRecord});
    SwitchZoomUI::ShowBtn();
    BaseCanvas::OnDestroy();
}

// The server channel is addressed by the home server, the legion channel by the legion's inst_id
// and the others by the k of the player's position. The result is 0 before login or without a
// legion. OnTabChangeEvent keeps it in m_ChatParam, which later requests and messages reuse.
int ChatView::ParamOfChannel() const {
    const auto login = LoginService::GetInstance();
    if (!login->IsLogined()) return 0;
    switch (CurrentChannel()) {
    case ChatType::ServerChannel: return login->BaseK();
    case ChatType::LegionChannel: {
        const Ptr<UnionGroupInfo> legion = Legion();
        return legion ? legion->inst_id : 0;
    }
    default: return login->UserPosition()->k;
    }
}

bool ChatView::NeedsAlliance() const {
    return CurrentChannel() == ChatType::UnionChannel || CurrentChannel() == ChatType::LegionChannel;
}

List<Value> ChatView::Lines() const {
    const auto chat = ChatService::Existing();
    return chat ? List<Value>::From(chat->GetChatList(CurrentChannel())) : List<Value>();
}

void ChatView::OnTabChangeEvent(int index) {
    SendAnalyticsEvent("btn_chat_tab", index);
    m_TabIndex = index;
    g_TabIndex = index;
    m_ChatParam = ParamOfChannel();
    // The system channel can only be read, so its tab has no input.
    m_InputPanel->SetActive(CurrentChannel() != ChatType::SystemChannel);
    m_List->SetDataProvider(Share(Lines()));
    RefreshEmpty();
    if (NeedsAlliance()) {
        if (!HasUnion()) {
            JoinUnionView::Create();
            // The next window should not open on a tab this player cannot use, so the remembered
            // tab goes back to world while this window stays where it is. Returning here also
            // skips the delayed history request.
            g_TabIndex = kWorldTab;
            return;
        }
        if (CurrentChannel() == ChatType::LegionChannel && !Legion()) {
            Alert::Show(LM::GetText("com@needToJoinLegion"),
                        {this,
                         [](const Value&) {
                             DestroyAllPopupViewsCommand().Excute();
                             UnionFiveViewBG::Create(UnionFiveViewBG::kLegionTab);
                         }},
                        nullptr, {}, LM::GetText("com@Join"), LM::GetText("com@no"));
            g_TabIndex = kWorldTab;
            return;
        }
        // The world tab hides the button, so coming from it the button must be offered again here while older
        // lines may remain; an empty list asks for its history by itself.
        const Ptr<List<Value>> shown = m_List->dataProvider();
        const auto chat = ChatService::Existing();
        // The first row is the oldest one shown. Once its inst_id equals LastIndex, the button
        // stays hidden.
        if (shown && !shown->Empty() && chat)
            m_LoadBtn->SetActive(shown->First().As<ChatVO>()->ChatInfo()->inst_id != chat->LastIndex());
    } else {
        m_LoadBtn->SetActive(false);
    }
    // The delayed step reads the channel when it runs, so it works on the tab that is open by
    // then.
    Reschedule(BaseCanvas::REFRESH_VIEW_DELAY, &ChatView::GetChatRecordWhenTabChange);
}

void ChatView::GetChatRecordWhenTabChange() {
    ScrollToBottom();
    if (!HasUnion() || CurrentChannel() == ChatType::SystemChannel) return;
    const auto chat = ChatService::Existing();
    // A channel that already has stored lines is not requested again; going further back is left
    // to the load button.
    if (!chat || !chat->GetChatList(CurrentChannel()).Empty()) return;
    // The counter is shared by all tabs and reset only in OnStart, so switching between channels
    // that stay empty cannot send requests without end.
    if (++m_AutoMoreChatNum <= kMaxAutoRequests) OnLoadBtnClick();
}

// True means that the caller must stop and that the player has been told why. The alliance is
// checked first, so someone with neither alliance nor legion on the legion tab gets the alliance
// message.
bool ChatView::WarnUnusable() {
    if (NeedsAlliance() && !HasUnion()) {
        Alert::Show(nullptr, LM::GetText("com@noChatnoUnion"));
        return true;
    }
    if (CurrentChannel() == ChatType::LegionChannel && !Legion()) {
        Alert::Show(nullptr, LM::GetText("com@needToJoinLegion"));
        return true;
    }
    return false;
}

void ChatView::OnLoadBtnClick() {
    if (!LoginService::GetInstance()->IsLogined() || WarnUnusable()) return;
    const auto chat = ChatService::GetInstance();
    // Registered before the request goes out, so that no reply can be missed; the failure branch
    // below takes it off again.
    chat->AddEventListener(ChatService::ON_GET_CHAT_RECORD, {this, &ChatView::OnGetMoreChatRecord});
    m_LoadBtn->SetActive(false);
    m_LoadingPanel->SetActive(true);
    int begin = 0;
    int end = 0;
    const Ptr<List<Value>> shown = m_List->dataProvider();
    if (const Ptr<ChatVO> first = shown && !shown->Empty() ? shown->First().As<ChatVO>() : nullptr) {
        begin = first->ChatInfo()->inst_id;
        // Pages run backwards from the oldest line shown. With a page of 10, a first line of 57
        // asks for 57 to 47, while a first line of 4 asks for 4 to 0 because the end is not
        // allowed below zero. An empty list sends 0 for both.
        end = std::max(0, begin - m_ChatRecordNum);
    }
    // With the chat connection down no answer can come: the button is offered again at once.
    if (chat->ReqChatRecord(CurrentChannel(), begin, end, m_ChatParam) == 0) {
        chat->RemoveEventListener(ChatService::ON_GET_CHAT_RECORD, {this, &ChatView::OnGetMoreChatRecord});
        m_LoadingPanel->SetActive(false);
        m_LoadBtn->SetActive(true);
    }
}

void ChatView::OnGetMoreChatRecord(const Ptr<CmdRspChat>& reply) {
    // Done before any return below, so one request is handled once and the next click does not add
    // a second listener.
    ChatService::GetInstance()->RemoveEventListener(ChatService::ON_GET_CHAT_RECORD,
                                                    {this, &ChatView::OnGetMoreChatRecord});
    m_LoadingPanel->SetActive(false);
    m_LoadBtn->SetActive(true);
    // The player may have changed tabs while the reply was under way. The loading cover is gone by
    // now in any case, but lines of another channel must not enter this list.
    if (!reply || reply->chat_type != int(CurrentChannel()) || !m_List) return;
    // The chat service has filed the reply: blocked authors left out, notices in their own list, repeats dropped and
    // the rest in time order. What it holds ahead of the first line shown is what this page adds.
    if (!m_List->dataProvider()) m_List->SetDataProvider(Share(List<Value>()));
    List<Ptr<ChatVO>> shown;
    for (const Value& each : *m_List->dataProvider()) {
        if (const Ptr<ChatVO> line = each.As<ChatVO>()) shown.Add(line);
    }
    const Ptr<ChatVO> first = shown.Empty() ? nullptr : shown.First();
    List<Value> older;
    for (const Ptr<ChatVO>& filed : ChatService::GetInstance()->GetChatList(CurrentChannel())) {
        // Lines run from oldest to newest, so the walk can stop at the first one on screen. With
        // 40 and 41 shown and 37 to 41 stored, the older lines are 37, 38 and 39.
        if (first && ChatService::HasChatInfo(*filed->ChatInfo(), {first})) break;
        if (!ChatService::HasChatInfo(*filed->ChatInfo(), shown)) older.Add(filed);
    }
    m_List->insertFirst(older);
    // When a page added nothing, the first row is unchanged and another click would only ask for
    // the same range again.
    if ((m_List->dataProvider()->Count() > MAX_CHAT_RENDER || reply->is_end == 1 || older.Empty()))
        m_LoadBtn->SetActive(false);
    RefreshEmpty();
}

void ChatView::OnReceiveMessage(const Ptr<ChatVO>& line) {
    if (!line || !m_List) return;
    // The world tab also shows system lines as they arrive; the other tabs take only their own
    // channel.
    const bool shown = line->ChatType() == CurrentChannel() ||
                       (CurrentChannel() == ChatType::WordChannel && line->ChatType() == ChatType::SystemChannel);
    if (!shown) return;
    if (!m_List->dataProvider()) m_List->SetDataProvider(Share(List<Value>()));
    m_List->addData(line);
    // One line came in at the end, so one is dropped from the front and the list stops growing.
    if (m_List->dataProvider()->Count() > MAX_CHAT_RENDER) return m_List->removeData(m_List->dataProvider()->First());
    const auto login = LoginService::GetInstance();
    const bool own = login->IsLogined() && line->ChatInfo()->user == login->UID();
    // Position 0 is the bottom. Someone who has scrolled up to read is not pulled down by other
    // players' lines, but their own line passes this test and scrolls the list.
    if (m_ScrollView->VerticalPosition() > kBottomSlack && !own) return RefreshEmpty();
    ScrollToBottom();
    RefreshEmpty();
}

void ChatView::ScrollToBottom() {
    // Lines can arrive faster than a scroll finishes; stopping the earlier task leaves only one
    // that moves the view.
    m_ScrollTask.Stop();
    m_ScrollTask = StartTask(ScrollDown());
}

Task ChatView::ScrollDown() {
    m_ScrollView->StopMovement();
    // Momentum left from a drag would carry the list away from the bottom again.
    m_ScrollView->SetVelocity({});
    // Rows added in this frame need their layout first; a position set earlier would be measured
    // against the old height.
    co_await Wait::EndOfFrame();
    m_ScrollView->SetVerticalPosition(0);
}

void ChatView::RefreshEmpty() { m_NoMessagePanel->SetActive(!m_List || !m_List->hasData()); }

// Trimming only decides whether the button can be pressed. The message itself is sent as typed,
// with its outer blanks.
void ChatView::OnValueChange(const std::string& text) { m_SendBtn->SetInteractable(!Trimmed(text).empty()); }

void ChatView::OnEndEdit(const std::string& text) {
    const std::string plain = LM::StripTags(text);
    // The field is written only when tags were really removed, so plain input is left untouched.
    if (plain != text) m_InputField->SetText(plain);
}

void ChatView::OnSendBtnClick() {
    if (WarnUnusable() || ChatBanPanel::IsBanned()) return;
    // The last send time is static, so closing and reopening the window does not shorten the wait.
    if (Time::Now() - g_LastTime <= kSendInterval) return GameHint::Show(LM::GetText("Chat@TooQuick"));
    g_LastTime = Time::Now();
    DisableButton::Show(m_SendBtn)->time = kSendRest;
    // The union id is only for the analytics event; the message below goes out with m_ChatParam in
    // every channel.
    const int param = CurrentChannel() == ChatType::UnionChannel ? LoginService::GetInstance()->UnionID() : m_ChatParam;
    SendAnalyticsEvent("chat", int(CurrentChannel()), param);
    const std::string text = m_InputField->Text();
    if (text.empty()) return;
    // What could not go out stays typed, to be sent again once the chat is back.
    if (ChatService::GetInstance()->ReqSendMessage(CurrentChannel(), text, m_ChatParam) == 0) return;
    m_InputField->SetText("");
}

// The chosen place does not come back as a result here but through the session event that OnCreate
// listens to, which leads to OnSendAPosition.
void ChatView::OnSharePosBtnClick() { MapMarkView::create()->initView(MapMarkView::Chat, {}); }

void ChatView::OnSendAPosition(const Ptr<Position>& place) {
    if (!place) return;
    const int param = CurrentChannel() == ChatType::UnionChannel ? LoginService::GetInstance()->UnionID() : m_ChatParam;
    SendAnalyticsEvent("chat_share_bookmark", int(CurrentChannel()), param);
    // A shared place rests the send button just as a typed message does, and leaves any text in
    // the input field alone.
    DisableButton::Show(m_SendBtn)->time = kSendRest;
    ChatService::GetInstance()->ReqSendMessage(CurrentChannel(), *place, m_ChatParam);
}

} // namespace zen
