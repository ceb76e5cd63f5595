/*
 * Holds two covers for the chat window: one closes the input while the player is muted, the other
 * replaces the content while the chat socket is down. The mute cover decides in OnStart whether it
 * is needed, then counts down on server time and opens the input at the end. The connection cover
 * follows three socket events from OnStart until OnDestroy.
 */
#include "social/chat/ChatBanPanel.h"

#include "core/LM.h"
#include "core/TimeUtil.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "net/SocketWrapperChat.h"

namespace zen {
namespace {

uint32_t MuteEnd() { return LoginService::GetInstance()->BaseInfo()->forbid_chat_time; }

} // namespace

void ChatBanPanel::Describe(Type<ChatBanPanel>& type) {
    type.Field("m_InputField", &ChatBanPanel::m_InputField)
        .Field("m_PositionButton", &ChatBanPanel::m_PositionButton)
        .Field("m_Text", &ChatBanPanel::m_Text);
}

bool ChatBanPanel::IsBanned() {
    const auto login = LoginService::Existing();
    // The order matters: MuteEnd reads the login's base info, so it is evaluated only once a login
    // exists and is complete. In the very second the mute ends the player counts as free.
    return login && login->IsLogined() && login->ServerTimeUInt32() < MuteEnd();
}

void ChatBanPanel::OnStart() {
    if (!m_Text) {
        if (const Ref<Node> text = GetNode()->Find("Text")) m_Text = text->GetComponent<Label>();
    }
    if (!IsBanned()) return GetNode()->SetActive(false);
    SetInputEnabled(false);
    StartTask(CountDown());
}

void ChatBanPanel::SetInputEnabled(bool enabled) {
    m_InputField->SetInteractable(enabled);
    m_PositionButton->SetInteractable(enabled);
}

Task ChatBanPanel::CountDown() {
    while (true) {
        // Both times are widened before the subtraction: an end of 100 and a server time of 103
        // give -3 and end the loop, where unsigned arithmetic would give a huge number. The end is
        // read again on each pass, so a changed mute is followed.
        const int64_t left = int64_t(MuteEnd()) - int64_t(LoginService::GetInstance()->ServerTimeUInt32());
        if (left <= 0) {
            SetInputEnabled(true);
            GetNode()->SetActive(false);
            co_return;
        }
        if (m_Text) m_Text->SetText(LM::GetText("com@BanTime", TimeUtil::GetTimeString(left)));
        co_await Wait::Seconds(1);
    }
}

void ChatConnectLoading::Describe(Type<ChatConnectLoading>& type) {
    type.Field("m_DisableObjects", &ChatConnectLoading::m_DisableObjects);
}

void ChatConnectLoading::OnStart() {
    const Ref<SocketWrapperChat> connection = SocketWrapperChat::GetInstance();
    connection->OnDisconnect.Add({this, &ChatConnectLoading::OnLost});
    connection->OnConnectFail.Add({this, &ChatConnectLoading::OnLost});
    connection->OnConnectSucess.Add({this, &ChatConnectLoading::OnConnected});
    // The listeners are already in place here, so a cover that hides itself at once still returns
    // when the connection is lost later.
    if (connection->IsConnected()) return GetNode()->SetActive(false);
    SetShown(true);
}

void ChatConnectLoading::OnDestroy() {
    if (!SocketWrapperChat::HasInstance()) return;
    const Ref<SocketWrapperChat> connection = SocketWrapperChat::GetInstance();
    connection->OnDisconnect.RemoveTarget(this);
    connection->OnConnectFail.RemoveTarget(this);
    connection->OnConnectSucess.RemoveTarget(this);
}

void ChatConnectLoading::SetShown(bool shown) {
    GetNode()->SetActive(shown);
    for (const Ref<Node>& object : m_DisableObjects) {
        if (object) object->SetActive(!shown);
    }
}

} // namespace zen
