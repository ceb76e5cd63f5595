#pragma once

#include "core/TEventDispatcher.h"
#include "social/model/ChatVO.h"

namespace zen {

/// The lines of the five chat channels, and the chat protocol on the chat connection: pushed lines, history pages,
/// the player's own lines, and lines made on the client. A notice is kept in the system channel too.
///
/// Two lines are one when author, template, time and words agree. Lines are numbered by this service as they come.
class ChatService : public TEventDispatcher<ChatService> {
public:
    static constexpr Event<Ptr<CmdRspChat>> ON_GET_CHAT_RECORD = "ON_GET_CHAT_RECORD";
    static constexpr Event<Ptr<ChatVO>> ON_RECEIVE_MESSAGE = "ON_RECEIVE_MESSAGE";
    /// Longest line, in UTF-16 units.
    static constexpr int kMaxMessageLength = 100;

    /// All five, oldest first; `Undefined` gives the same. A channel's own list for the others; do not change it.
    List<Ptr<ChatVO>> GetChatList() const;
    List<Ptr<ChatVO>> GetChatList(ChatType pChatType) const;
    /// The number of the oldest line of a channel that the server said has no older ones; -1 until then.
    int LastIndex() const { return m_LastIndex; }

    /// (0, 0) asks for the newest page and empties the channel first.
    uint32_t ReqChatRecord(ChatType pChatType, int nFrom, int nTo, int nParam);
    /// Empties a channel, or all with `Undefined`; `bReload` asks for it anew when the chat is up.
    void ResetChatList(ChatType pChatType, bool bReload);
    uint32_t ReqSendMessage(ChatType pChatType, const std::string& strMessage, int nParam);
    uint32_t ReqSendMessage(ChatType pChatType, const Position& position, int nParam);
    void InsertLocalMsg(const Ptr<ChatVO>& line);
    void InsertLocalMsg(int nTipsID);
    void InsertLocalMsg(ChatType pChatType, const std::string& strName, const std::string& strMsg);
    /// A line made on the client, taken as the chat server's: numbered after the last line of its channel's own list
    /// and added there (one of another channel is kept nowhere), then announced as received.
    void AddLineAsReceived(const Ptr<ChatVO>& line);

    static bool HasChatInfo(const ChatInfo& info, const List<Ptr<ChatVO>>& list);
    /// A notice whose template this client does not know, which is left out.
    static bool IsUnknownNotice(const ChatVO& line);
    /// Oldest first.
    static bool SortChatInfo(const Ptr<ChatVO>& a, const Ptr<ChatVO>& b);

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void OnConnected();
    void OnChatMessage(const Ptr<CSChatInfo>& envelope);
    void OnPushed(const CmdRspNoticeChat& push);
    void OnHistory(const Ptr<CmdRspChat>& reply);
    /// Numbers the line and files it; false when it was dropped for its author.
    bool File(const Ptr<ChatVO>& line, bool skipDuplicates);
    void FileNotice(const Ptr<ChatVO>& line, bool skipDuplicates);
    List<Ptr<ChatVO>>* ListOf(int channel);
    static bool IsBlocked(int user);
    int CurrentLegion() const;

    List<Ptr<ChatVO>> m_WorldChatList;
    List<Ptr<ChatVO>> m_UnionChatList;
    List<Ptr<ChatVO>> m_SystemChatList;
    List<Ptr<ChatVO>> m_LegionRoomChatList;
    List<Ptr<ChatVO>> m_WarChatList;
    bool m_IsConnectSucess = false;
    int m_LastIndex = -1;
};

} // namespace zen
