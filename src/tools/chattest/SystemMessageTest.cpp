/*
 * Builds one chat line by hand and feeds it to the chat as if it had been received. OnEnable nests
 * the fields into a word with its map position, wraps that in a chat record and hands it to
 * ChatService, then switches the component off. Login must have run, since the time and home
 * server come from LoginService.
 */
#include "tools/chattest/SystemMessageTest.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "login/LoginService.h"
#include "social/model/ChatService.h"

namespace zen {

void SystemMessageTest::Describe(Type<SystemMessageTest>& type) {
    type.Field("m_Type", &SystemMessageTest::m_Type)
        .Field("m_Param", &SystemMessageTest::m_Param)
        .Field("m_MessageID", &SystemMessageTest::m_MessageID)
        .Field("m_MessageParam", &SystemMessageTest::m_MessageParam)
        .Field("m_K", &SystemMessageTest::m_K)
        .Field("m_S", &SystemMessageTest::m_S)
        .Field("m_X", &SystemMessageTest::m_X)
        .Field("m_Y", &SystemMessageTest::m_Y);
}

void SystemMessageTest::OnCreate() { GetNode()->KeepAcrossScenes(); }

void SystemMessageTest::OnEnable() {
    if (m_Type != 0) {
        const auto login = LoginService::GetInstance();
        const auto word = Share(WordInfo{
            .pos = Share(ChatPosition{.k = m_K, .s = m_S, .x = static_cast<float>(m_X), .y = static_cast<float>(m_Y)}),
            .word_id = m_MessageID,
            .param = m_MessageParam});
        const auto info = Share(ChatInfo{.word_info = word,
                                         .char_time = login->ServerTimeUInt32() - 1,
                                         .k = login->BaseK(),
                                         .chatTypeForClient = m_Type,
                                         .chatParamForClient = m_Param});
        ChatService::GetInstance()->AddLineAsReceived(New<ChatVO>(info));
    }
    // Stands outside the test so that a type of 0 switches off as well; otherwise the next
    // enabling would not be a change.
    SetEnabled(false);
}

} // namespace zen
