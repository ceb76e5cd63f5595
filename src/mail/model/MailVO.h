#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "mail/model/MapMarkVO.h"

#include <optional>
#include <string>

namespace zen {

struct MessageVO;

/// The boxes of the mail window.
enum class MailType { InBox = 1, Report = 2, Saved = 3, Notice = 4 };

/// One mail of any box. A player's mail carries its title and body as parameters; a system mail only a template of
/// the message table and its parameters, from which the title, the body and the sender are made when asked.
class MailVO : public Object {
public:
    MailVO() = default;
    /// From a line of a box's listing.
    MailVO(const MailInfo& info, zen::MailType box);

    bool IsReaded() const { return m_bIsReaded; }
    void SetReadStatus(bool bIsRead) { m_bIsReaded = bIsRead; }
    /// What was stored, or else what the template makes.
    std::string Title() const;
    void SetTitle(std::string title) { m_strTitle = std::move(title); }
    std::string Message() const;
    void SetMessage(std::string message) { m_strMessage = std::move(message); }
    std::string FromName() const;
    /// How long ago, within a day; the date after that.
    std::string DateString() const;
    /// Its template; none for a player's mail. Throws when the table lacks it.
    Ptr<zen::MessageVO> MessageVO() const;
    /// Whether the first parameter is a place whose X and Y are both 255.
    static bool HasBattleTitle(const List<std::string>& pTextList);
    /// Newest first: negative when this one is newer.
    int CompareTo(const MailVO* pObject) const;

    zen::MailType MailType = zen::MailType::InBox;
    int InstID = 0;
    /// Its place in the box as listed, from 1.
    int Index = 0;
    int UID_From = 0;
    Ptr<zen::UserSimpleInfo> UserSimpleInfo;
    Ptr<zen::UnionSimpleInfo> UnionSimpleInfo;
    /// A player, or an alliance for alliance mail.
    int UID_To = 0;
    int BattleReportType = 0;
    uint32_t Date = 0;
    bool IsSaved = false;
    int MessageID = 0;
    /// None for a mail being written.
    std::optional<List<std::string>> ParamList;
    /// What the details request names the mail by.
    int AttributeInfoID = 0;
    /// The places attached to the mail.
    List<Ptr<MapMarkVO>> MapMarkVOList;

private:
    std::string Made(const std::string& text, bool forTitle) const;

    bool m_bIsReaded = false;
    std::string m_strMessage;
    std::string m_strTitle;
};

} // namespace zen
