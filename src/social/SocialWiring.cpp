/*
 * Hooks the chat and player-info classes into startup, reset, server shutdown, login and the chat
 * socket. Nothing here does the work at once: the lambdas are stored and run later, when their
 * owner calls them. Chat may not be up at that moment, so each of them checks for the service
 * before using it.
 */
#include "core/NoticeRegistManager.h"
#include "login/LoginService.h"
#include "net/ChatSocketConnector.h"
#include "net/ServerDownManager.h"
#include "social/model/ChatService.h"
#include "social/model/SimpleInfoManager.h"
#include "social/tables/SystemMessageConfProxy.h"
#include "startup/Configuration.h"

namespace zen {

void RegisterSocialWiring() {
    NoticeRegistManager::AddService<SimpleInfoManager>(10);
    NoticeRegistManager::AddService<ChatService>(130);
    NoticeRegistManager::AddReset(80, "ChatService", [] {
        if (NoticeRegistManager::IsRunning<ChatService>())
            ChatService::GetInstance()->ResetChatList(ChatType::Undefined, true);
    });
    Configuration::AddParseInBackground<SystemMessageConfProxy>(150);
    Configuration::AddDisposable<SystemMessageConfProxy>(130);
    // The result tells the caller whether the line was taken; false means that chat was not
    // running and nothing was inserted.
    ServerDownManager::SetChatPoster([](const Ptr<ChatInfo>& line) {
        if (!NoticeRegistManager::IsRunning<ChatService>()) return false;
        ChatService::GetInstance()->InsertLocalMsg(New<ChatVO>(line));
        return true;
    });
    ChatSocketConnector::SetOnConnected([] {
        if (!NoticeRegistManager::IsRunning<ChatService>()) return;
        // The range 0, 0 is the same one the chat window sends when it has no line to page back
        // from.
        ChatService::GetInstance()->ReqChatRecord(ChatType::Undefined, 0, 0,
                                                  LoginService::GetInstance()->UserPosition()->k);
    });
    LoginService::SetOnOtherServer([] {
        if (ChatService::HasInstance()) ChatService::GetInstance()->ResetChatList(ChatType::Undefined, true);
    });
}

} // namespace zen
