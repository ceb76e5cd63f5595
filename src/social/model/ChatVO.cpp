/*
 * Works out what a chat line shows from its raw record. Three kinds are told apart, in this order:
 * a notice with a nonzero word_id, a guide line that carries a tips row, and otherwise a player's
 * own words. Template, title and text are each kept after the first read, so a later change to the
 * record does not show in them.
 */
#include "social/model/ChatVO.h"

#include "core/LM.h"
#include "core/LanguageFilter.h"
#include "login/LoginService.h"
#include "social/tables/SystemMessageConfProxy.h"

namespace zen {

// m_ChatType reads the m_ChatInfo member, not the moved-from parameter, so m_ChatInfo must stay
// declared before it.
ChatVO::ChatVO(Ptr<zen::ChatInfo> info)
    : m_ChatInfo(std::move(info)), m_ChatType(static_cast<zen::ChatType>(m_ChatInfo->chatTypeForClient)) {
    // The other methods dereference word_info without a check.
    m_ChatInfo->word_info.Ensure();
}

ChatVO::ChatVO(Ptr<zen::ChatInfo> info, Ptr<zen::TipsMessageVO> tips)
    : m_ChatInfo(std::move(info)), m_ChatType(zen::ChatType::SystemChannel), m_TipsMessageVO(std::move(tips)) {
    m_ChatInfo->word_info.Ensure();
}

bool ChatVO::IsNotice() const { return m_ChatInfo->word_info->word_id != 0; }

bool ChatVO::IsFutureNotice() const {
    // With char_time 1000, a notice is future at 999 and due at 1000.
    return IsNotice() && LoginService::GetInstance()->ServerTimeUInt32() < m_ChatInfo->char_time;
}

Ptr<zen::SystemMessageVO> ChatVO::SystemMessageVO() const {
    // An empty optional means not looked up yet; a null pointer inside it is a remembered miss,
    // which is not looked up again.
    if (!m_SystemMessageVO) {
        m_SystemMessageVO = IsNotice()
                                ? SystemMessageConfProxy::GetInstance()->FindDataVO(m_ChatInfo->word_info->word_id)
                                : Ptr<zen::SystemMessageVO>();
    }
    return *m_SystemMessageVO;
}

const std::string& ChatVO::Title() const {
    if (!m_Title) {
        if (IsNotice()) {
            const Ptr<zen::SystemMessageVO> message = SystemMessageVO();
            m_Title = message ? message->Name : std::string();
        } else if (m_TipsMessageVO) {
            m_Title = m_TipsMessageVO->Name;
        } else {
            m_Title = LM::GetNameFormat(m_ChatInfo->union_nick_name, m_ChatInfo->uer_name);
        }
    }
    return *m_Title;
}

const std::string& ChatVO::Message() const {
    if (!m_Message) {
        if (IsNotice()) {
            m_Message = SystemMessageConfProxy::GetText(*this);
        } else if (m_TipsMessageVO) {
            m_Message = m_TipsMessageVO->Content;
        } else {
            m_Message = LanguageFilter::FilterText(m_ChatInfo->word_info->word);
        }
    }
    return *m_Message;
}

} // namespace zen
