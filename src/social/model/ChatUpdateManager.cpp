/*
 * Holds notices dated ahead of the server clock and passes them to ChatService once their time has
 * come. Release does this on a repeating call, through InsertLocalMsg, which files and announces
 * the line.
 */
#include "social/model/ChatUpdateManager.h"

#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "social/model/ChatService.h"

namespace zen {

void ChatUpdateManager::OnInitialize() {
    TMonoInstance::OnInitialize();
    m_ChatList.Clear();
    CallEvery(0, 1, &ChatUpdateManager::Release);
    m_IsInit = true;
}

void ChatUpdateManager::AddChat(const Ptr<ChatVO>& line) {
    RequireInit();
    if (!ChatService::HasChatInfo(*line->ChatInfo(), m_ChatList)) m_ChatList.Add(line);
}

void ChatUpdateManager::AddChat(const List<Ptr<ChatVO>>& lines) {
    for (const Ptr<ChatVO>& line : lines) AddChat(line);
}

void ChatUpdateManager::Clear() {
    RequireInit();
    m_ChatList.Clear();
}

void ChatUpdateManager::Release() {
    // Until login and a ready ChatService the lines simply wait; InsertLocalMsg requires an
    // initialised service.
    if (!IsPlayerLoggedIn() || !ChatService::HasInstance() || !ChatService::GetInstance()->IsInit()) return;
    const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
    for (const Ptr<ChatVO>& line : m_ChatList) {
        // A line stamped 1000 stays while the clock reads 999 and is due at 1000.
        if (int64_t{line->ChatInfo()->char_time} > now) continue;
        m_ChatList.Remove(line);
        ChatService::GetInstance()->InsertLocalMsg(line);
    }
}

} // namespace zen
