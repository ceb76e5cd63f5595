/*
 * Stores a picked bookmark for one of three receivers and announces it with that receiver's event.
 * Each setter stores before it dispatches, so a listener that calls the getter finds the bookmark
 * the event carries.
 */
#include "mail/model/MapMarkShareSession.h"

#include "mail/model/MapMarkVO.h"

namespace zen {

void MapMarkShareSession::OnInitialize() {
    TEventDispatcher::OnInitialize();
    m_IsInit = true;
}

void MapMarkShareSession::OnDispose() {
    // Cleared directly, not through the setters, so no event goes out.
    m_SendAPos = nullptr;
    m_SendAPosToMail = nullptr;
    m_SendAPosToLegion = nullptr;
    TEventDispatcher::OnDispose();
}

void MapMarkShareSession::SetSendAPos(const Ptr<MapMarkVO>& vo) {
    m_SendAPos = vo;
    DispatchEvent(SEND_A_POSITION_TO_CHAT, vo);
}

void MapMarkShareSession::SetSendAPosToMail(const Ptr<MapMarkVO>& vo) {
    m_SendAPosToMail = vo;
    DispatchEvent(SEND_A_POSITION_TO_WIRTING_MAIL, vo);
}

void MapMarkShareSession::SetSendAPosToLegion(const Ptr<MapMarkVO>& vo) {
    m_SendAPosToLegion = vo;
    DispatchEvent(SEND_A_POSITION_TO_LEGION, vo);
}

} // namespace zen
