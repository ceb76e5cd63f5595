/*
 * Receives chat lines from the connection, sorts them into five channel lists and announces them,
 * and sends the player's requests and messages. A pushed line goes from OnChatMessage through
 * OnPushed to File, which drops, numbers and stores it; client-made lines given to InsertLocalMsg
 * pass through File too. A history page is merged, sorted and numbered in OnHistory instead.
 * Notices dated ahead are parked in ChatUpdateManager and come back through InsertLocalMsg. Events
 * follow the change to the lists, so a listener can read the new state.
 */
#include "social/model/ChatService.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "net/SocketWrapperChat.h"
#include "protocol/Envelope.h"
#include "social/model/BlackListService.h"
#include "social/model/ChatUpdateManager.h"
#include "social/model/TranslateService.h"
#include "social/tables/SystemMessageConfProxy.h"

namespace zen {
namespace {

// Indexed by the numeric value of ChatType, so the order must match that enum; used for logging.
constexpr const char* kChannelNames[] = {"Undefined",     "WordChannel",   "UnionChannel",
                                         "SystemChannel", "LegionChannel", "ServerChannel"};

int ChannelOf(const ChatVO& line) { return static_cast<int>(line.ChatType()); }

// One after the last line's number, 42 after 41; an empty or absent list starts at 0.
int NextNumber(const List<Ptr<ChatVO>>* list) {
    return list && !list->Empty() ? list->Last()->ChatInfo()->inst_id + 1 : 0;
}

// Numbering a line beforehand does not hide a duplicate, since inst_id is not part of the
// comparison.
void AddUnlessListed(List<Ptr<ChatVO>>& list, const Ptr<ChatVO>& line, bool skipDuplicates) {
    if (!skipDuplicates || !ChatService::HasChatInfo(*line->ChatInfo(), list)) list.Add(line);
}

Ref<SocketWrapperChat> Chat() { return SocketWrapperChat::GetInstance(); }

} // namespace

void ChatService::OnInitialize() {
    TEventDispatcher::OnInitialize();
    for (auto* list : {&m_WorldChatList, &m_UnionChatList, &m_SystemChatList, &m_LegionRoomChatList, &m_WarChatList}) {
        list->Clear();
    }
    m_IsConnectSucess = false;
    Chat()->OnConnectSucess.Add({this, &ChatService::OnConnected});
    Chat()->OnSeverMsg.Add({this, &ChatService::OnChatMessage});
    if (!ChatUpdateManager::GetInstance()->IsInit()) ChatUpdateManager::GetInstance()->Initialize();
    m_IsInit = true;
}

void ChatService::OnDispose() {
    // The instances may be gone already, so each is checked before it is touched.
    if (ChatUpdateManager::HasInstance()) ChatUpdateManager::GetInstance()->Destroy();
    if (SocketWrapperChat::HasInstance()) {
        Chat()->OnConnectSucess.RemoveTarget(this);
        Chat()->OnSeverMsg.RemoveTarget(this);
    }
    TEventDispatcher::OnDispose();
}

// Lines from an earlier connection are dropped here; from now on ResetChatList may ask for a
// reload.
void ChatService::OnConnected() {
    TranslateService::Started();
    for (auto* list : {&m_WorldChatList, &m_UnionChatList, &m_SystemChatList, &m_LegionRoomChatList, &m_WarChatList}) {
        list->Clear();
    }
    m_IsConnectSucess = true;
}

// Null for Undefined and for numbers outside the five channels, so callers must check.
List<Ptr<ChatVO>>* ChatService::ListOf(int channel) {
    switch (static_cast<ChatType>(channel)) {
    case ChatType::WordChannel: return &m_WorldChatList;
    case ChatType::UnionChannel: return &m_UnionChatList;
    case ChatType::SystemChannel: return &m_SystemChatList;
    case ChatType::LegionChannel: return &m_LegionRoomChatList;
    case ChatType::ServerChannel: return &m_WarChatList;
    default: return nullptr;
    }
}

List<Ptr<ChatVO>> ChatService::GetChatList() const {
    if (!IsInit()) return {};
    List<Ptr<ChatVO>> all;
    for (const auto* list :
         {&m_WorldChatList, &m_UnionChatList, &m_SystemChatList, &m_LegionRoomChatList, &m_WarChatList}) {
        all.AddRange(*list);
    }
    all.Sort(&ChatService::SortChatInfo);
    return all;
}

List<Ptr<ChatVO>> ChatService::GetChatList(ChatType pChatType) const {
    if (!IsInit()) return {};
    if (pChatType == ChatType::Undefined) return GetChatList();
    const List<Ptr<ChatVO>>* list = const_cast<ChatService*>(this)->ListOf(static_cast<int>(pChatType));
    return list ? *list : List<Ptr<ChatVO>>();
}

// Author and time are compared first, then the words; two lines without word info are equal, one
// with and one without are not.
bool ChatService::HasChatInfo(const ChatInfo& info, const List<Ptr<ChatVO>>& list) {
    const auto same = [&](const Ptr<ChatVO>& listed) {
        const ChatInfo& other = *listed->ChatInfo();
        if (other.user != info.user || other.char_time != info.char_time) return false;
        const Ptr<WordInfo>& a = info.word_info;
        const Ptr<WordInfo>& b = other.word_info;
        if (!a || !b) return !a && !b;
        // The same author may say two things in one second, or share two places.
        const auto place = [](const Ptr<ChatPosition>& p) {
            return p ? std::tuple{p->k, p->s, p->x, p->y} : std::tuple{0, 0, 0.f, 0.f};
        };
        // A missing position reads as zeros, so presence is compared separately to tell it from a
        // real place at 0, 0, 0, 0.
        return a->word_id == b->word_id && a->word == b->word && a->param == b->param && bool(a->pos) == bool(b->pos) &&
               place(a->pos) == place(b->pos);
    };
    return list.Any(same);
}

bool ChatService::SortChatInfo(const Ptr<ChatVO>& a, const Ptr<ChatVO>& b) {
    return a->ChatInfo()->char_time < b->ChatInfo()->char_time;
}

// The blacklist starts on first use here, because IsInBlackList requires it to be initialised.
bool ChatService::IsBlocked(int user) {
    const Ptr<BlackListService> blackList = BlackListService::GetInstance();
    if (!blackList->IsInit()) blackList->Initialize();
    return blackList->IsInBlackList(user);
}

// Gives 0 when not logged in or without union data; OnHistory matches legion lines against this.
int ChatService::CurrentLegion() const {
    const auto login = LoginService::GetInstance();
    if (!login->IsLogined() || !login->Home()->union_user_info) return 0;
    return login->Home()->union_user_info->union_group_id;
}

// The system list is served first whatever the channel, so a SystemChannel notice has its second
// place in the world list; types without a case stay in the system list alone. Duplicates are
// checked per list.
void ChatService::FileNotice(const Ptr<ChatVO>& line, bool skipDuplicates) {
    AddUnlessListed(m_SystemChatList, line, skipDuplicates);
    switch (line->ChatType()) {
    case ChatType::UnionChannel: return AddUnlessListed(m_UnionChatList, line, skipDuplicates);
    case ChatType::SystemChannel: return AddUnlessListed(m_WorldChatList, line, skipDuplicates);
    case ChatType::LegionChannel: return AddUnlessListed(m_LegionRoomChatList, line, skipDuplicates);
    case ChatType::ServerChannel: return AddUnlessListed(m_WarChatList, line, skipDuplicates);
    default: return;
    }
}

bool ChatService::IsUnknownNotice(const ChatVO& line) {
    if (!line.IsNotice() || line.SystemMessageVO()) return false;
    // This client's table has no such template: an empty box with a date says nothing.
    Log::Warning("ChatService - a notice of unknown template {} is left out", line.ChatInfo()->word_info->word_id);
    return true;
}

// Notices skip the blacklist and are checked for duplicates whatever the caller asks. True means
// accepted, which includes a duplicate that was not added and a line whose channel has no list.
bool ChatService::File(const Ptr<ChatVO>& line, bool skipDuplicates) {
    List<Ptr<ChatVO>>* own = ListOf(ChannelOf(*line));
    if (IsUnknownNotice(*line)) return false;
    if (line->IsNotice()) {
        line->ChatInfo()->inst_id = NextNumber(own);
        FileNotice(line, true);
        return true;
    }
    if (IsBlocked(line->ChatInfo()->user)) return false;
    line->ChatInfo()->inst_id = NextNumber(own);
    if (own) AddUnlessListed(*own, line, skipDuplicates);
    return true;
}

void ChatService::OnChatMessage(const Ptr<CSChatInfo>& envelope) {
    if (envelope->cmd == ChatCmdID::RspNoticeChat) {
        if (envelope->result != 0) return;
        if (!envelope->rsp_noticechat) return Log::Error("RspNoticeChat 回包数据错误!");
        return OnPushed(*envelope->rsp_noticechat);
    }
    if (envelope->cmd == ChatCmdID::RspChat) {
        if (envelope->result != 0) return;
        if (!envelope->rsp_chat) return Log::Error("RspChat 回包数据错误!");
        return OnHistory(envelope->rsp_chat);
    }
}

// Type 0 would leave the line without a channel. Unknown templates are dropped before the future
// check, so that they do not wait in ChatUpdateManager just to be refused later.
void ChatService::OnPushed(const CmdRspNoticeChat& push) {
    if (push.chat_type == 0) return Log::Error("ChatService - 推送聊天Type不能为0!");
    const bool needsAlliance =
        push.chat_type == int(ChatType::UnionChannel) || push.chat_type == int(ChatType::LegionChannel);
    if (needsAlliance && !LoginService::GetInstance()->HasUnion()) return;
    const Ptr<ChatInfo> info = push.chat_info ? push.chat_info : New<ChatInfo>();
    info->chatTypeForClient = push.chat_type;
    info->chatParamForClient = push.param;
    const auto line = New<ChatVO>(info);
    if (IsUnknownNotice(*line)) return;
    if (line->IsFutureNotice()) return ChatUpdateManager::GetInstance()->AddChat(line);
    if (File(line, true)) DispatchEvent(ON_RECEIVE_MESSAGE, line);
}

// Type 0 is a page of mixed channels: it is merged with the lines already held, then dealt out to
// the lists again. Another type goes straight into its channel's list. Unlike pushed lines, a page
// is announced once, as a whole.
void ChatService::OnHistory(const Ptr<CmdRspChat>& reply) {
    List<Ptr<ChatVO>> batch;
    for (const Ptr<ChatInfo>& info : reply->chat_info) {
        // Lines of a single channel take the reply's type; in a mixed page each keeps its own.
        if (reply->chat_type != 0) {
            info->chatTypeForClient = reply->chat_type;
            info->chatParamForClient = reply->param;
        }
        const auto line = New<ChatVO>(info);
        if (IsUnknownNotice(*line)) continue;
        if (line->IsFutureNotice()) {
            ChatUpdateManager::GetInstance()->AddChat(line);
        } else if (!IsBlocked(info->user)) {
            batch.Add(line);
        }
    }
    // GetChatList builds a new list, so clearing the five below leaves merged intact. A type
    // without a list also fills merged, which is then dropped.
    List<Ptr<ChatVO>> merged = reply->chat_type == 0 ? GetChatList() : List<Ptr<ChatVO>>();
    List<Ptr<ChatVO>>* channel = reply->chat_type == 0 ? nullptr : ListOf(reply->chat_type);
    List<Ptr<ChatVO>>& target = channel ? *channel : merged;

    batch.Sort(&ChatService::SortChatInfo);
    // Numbers follow time within the page: with end_index 20, three lines get 21, 22 and 23. A
    // skipped duplicate uses up its number too.
    int number = reply->end_index + 1;
    for (const Ptr<ChatVO>& line : batch) {
        line->ChatInfo()->inst_id = number++;
        AddUnlessListed(target, line, true);
    }
    // The page may be older than what the list held, so appending alone would break the order.
    target.Sort(&ChatService::SortChatInfo);

    if (reply->chat_type == 0) {
        for (auto* list :
             {&m_WorldChatList, &m_UnionChatList, &m_SystemChatList, &m_LegionRoomChatList, &m_WarChatList}) {
            list->Clear();
        }
        const int legion = CurrentLegion();
        for (const Ptr<ChatVO>& line : target) {
            switch (line->ChatType()) {
            case ChatType::WordChannel:
            case ChatType::SystemChannel: m_WorldChatList.Add(line); break;
            case ChatType::UnionChannel: m_UnionChatList.Add(line); break;
            case ChatType::LegionChannel:
                // Lines of a legion other than the player's current one are left out.
                if (line->Param() == legion) m_LegionRoomChatList.Add(line);
                break;
            case ChatType::ServerChannel: m_WarChatList.Add(line); break;
            default: break;
            }
        }
        for (const Ptr<ChatVO>& line : target) {
            if (line->IsNotice()) m_SystemChatList.Add(line);
        }
    }
    // After the sort the first line is the oldest, so its number marks the end of the history.
    if (reply->is_end == 1 && !target.Empty()) m_LastIndex = target.First()->ChatInfo()->inst_id;
    DispatchEvent(ON_GET_CHAT_RECORD, reply);
}

uint32_t ChatService::ReqChatRecord(ChatType pChatType, int nFrom, int nTo, int nParam) {
    RequireInit();
    // The reset passes false, so this method and a reloading ResetChatList do not call each other
    // without end.
    if (nFrom == 0 && nTo == 0) ResetChatList(pChatType, false);
    return Chat()->SendData(
        MakeEnvelope(CmdReqChat{.chat_type = int(pChatType), .begin_index = nFrom, .end_index = nTo, .param = nParam}));
}

void ChatService::ResetChatList(ChatType pChatType, bool bReload) {
    if (!IsInit()) return;
    const int channel = static_cast<int>(pChatType);
    Log::Warning("ChatService - ResetChatList {}", channel >= 0 && channel < int(std::size(kChannelNames))
                                                       ? kChannelNames[channel]
                                                       : std::to_string(channel));
    if (pChatType == ChatType::Undefined) {
        for (auto* list :
             {&m_WorldChatList, &m_UnionChatList, &m_SystemChatList, &m_LegionRoomChatList, &m_WarChatList}) {
            list->Clear();
        }
        // Waiting notices are kept outside the five lists, and a reset of one channel leaves them
        // alone.
        if (ChatUpdateManager::HasInstance() && ChatUpdateManager::GetInstance()->IsInit())
            ChatUpdateManager::GetInstance()->Clear();
    } else if (List<Ptr<ChatVO>>* list = ListOf(channel)) {
        list->Clear();
    }
    if (bReload && IsPlayerLoggedIn() && m_IsConnectSucess) {
        ReqChatRecord(pChatType, 0, 0, LoginService::GetInstance()->UserPosition()->k);
        m_LastIndex = -1;
    }
}

// Text beyond the limit is cut, not refused: 130 UTF-16 units go out as the first 100. Nothing is
// filed here.
uint32_t ChatService::ReqSendMessage(ChatType pChatType, const std::string& strMessage, int nParam) {
    RequireInit();
    return Chat()->SendData(MakeEnvelope(
        CmdReqChatSay{.chat_type = int(pChatType),
                      .word_info = Share(WordInfo{.word = Utf16Substring(strMessage, 0, kMaxMessageLength)}),
                      .param = nParam}));
}

uint32_t ChatService::ReqSendMessage(ChatType pChatType, const Position& position, int nParam) {
    RequireInit();
    const auto place = Share(ChatPosition{.k = position.k, .s = position.s, .x = position.x, .y = position.y});
    return Chat()->SendData(MakeEnvelope(
        CmdReqChatSay{.chat_type = int(pChatType), .word_info = Share(WordInfo{.pos = place}), .param = nParam}));
}

void ChatService::InsertLocalMsg(const Ptr<ChatVO>& line) {
    RequireInit();
    if (line->ChatType() == ChatType::Undefined) return Log::Error("ChatService - InsertLocalMsg 必须指定消息类型!");
    // False lets the same client-made line appear more than once; File still checks notices.
    if (File(line, false)) DispatchEvent(ON_RECEIVE_MESSAGE, line);
}

// Bypasses File, so its blacklist, unknown-template and duplicate checks do not apply.
void ChatService::AddLineAsReceived(const Ptr<ChatVO>& line) {
    RequireInit();
    List<Ptr<ChatVO>>* own = ListOf(ChannelOf(*line));
    line->ChatInfo()->inst_id = NextNumber(own);
    if (own) own->Add(line);
    DispatchEvent(ON_RECEIVE_MESSAGE, line);
}

// The tip's ID stands as the author, so for an ordinary line that ID is what the blacklist is
// asked about.
void ChatService::InsertLocalMsg(int nTipsID) {
    RequireInit();
    const Ptr<TipsMessageVO> tip = TipsMessageConfProxy::GetInstance()->FindDataVO(nTipsID);
    if (!tip) return Log::Error("ChatService - InsertLocalMsg 传入了不存在的TipsID : {}", nTipsID);
    const auto info = Share(ChatInfo{.user = nTipsID,
                                     .word_info = Share(WordInfo{.word = tip->Content}),
                                     .char_time = LoginService::GetInstance()->ServerTimeUInt32(),
                                     .uer_name = tip->Name});
    InsertLocalMsg(New<ChatVO>(info, tip));
}

void ChatService::InsertLocalMsg(ChatType pChatType, const std::string& strName, const std::string& strMsg) {
    RequireInit();
    // Stamped one second before the server clock, 999 at 1000, so it sorts ahead of lines stamped
    // now.
    const auto info = Share(ChatInfo{.user = 0,
                                     .word_info = Share(WordInfo{.word = strMsg}),
                                     .char_time = LoginService::GetInstance()->ServerTimeUInt32() - 1,
                                     .uer_name = strName,
                                     .chatTypeForClient = int(pChatType)});
    InsertLocalMsg(New<ChatVO>(info));
}

} // namespace zen
