#pragma once

#include "core/TEventDispatcher.h"
#include "mail/model/MapMarkVO.h"

namespace zen {

/// Hands a bookmark picked in the bookmark list to the screen that asked for it: the chat window, the mail being
/// written or the legion being edited. Each keeps its last bookmark, which stays readable after its event.
class MapMarkShareSession : public TEventDispatcher<MapMarkShareSession> {
public:
    static constexpr Event<Ptr<MapMarkVO>> SEND_A_POSITION_TO_CHAT = "SEND_A_POSITION_TO_CHAT";
    static constexpr Event<Ptr<MapMarkVO>> SEND_A_POSITION_TO_WIRTING_MAIL = "SEND_A_POSITION_TO_WIRTING_MAIL";
    static constexpr Event<Ptr<MapMarkVO>> SEND_A_POSITION_TO_LEGION = "SEND_A_POSITION_TO_LEGION";

    const Ptr<MapMarkVO>& SendAPos() const { return m_SendAPos; }
    void SetSendAPos(const Ptr<MapMarkVO>& vo);
    const Ptr<MapMarkVO>& SendAPosToMail() const { return m_SendAPosToMail; }
    void SetSendAPosToMail(const Ptr<MapMarkVO>& vo);
    const Ptr<MapMarkVO>& SendAPosToLegion() const { return m_SendAPosToLegion; }
    void SetSendAPosToLegion(const Ptr<MapMarkVO>& vo);

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    Ptr<MapMarkVO> m_SendAPos;
    Ptr<MapMarkVO> m_SendAPosToMail;
    Ptr<MapMarkVO> m_SendAPosToLegion;
};

} // namespace zen
