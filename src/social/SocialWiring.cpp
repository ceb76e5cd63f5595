#include "core/NoticeRegistManager.h"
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
}

} // namespace zen
