#pragma once

#include "base/Ptr.h"

#include <optional>
#include <string>

namespace zen {

struct SystemMessageVO;
struct TipsMessageVO;

/// The chat channels.
enum class ChatType {
    Undefined = 0,
    WordChannel = 1,
    UnionChannel = 2,
    SystemChannel = 3,
    LegionChannel = 4,
    ServerChannel = 5
};

/// One chat line, whose title and text are worked out once, when first read.
class ChatVO : public Object {
public:
    /// A line as the server sent it; its channel is `chatTypeForClient`.
    explicit ChatVO(Ptr<zen::ChatInfo> info);
    /// One of the client's guide lines, in the system channel.
    ChatVO(Ptr<zen::ChatInfo> info, Ptr<zen::TipsMessageVO> tips);

    const Ptr<zen::ChatInfo>& ChatInfo() const { return m_ChatInfo; }
    zen::ChatType ChatType() const { return m_ChatType; }
    const Ptr<zen::TipsMessageVO>& TipsMessageVO() const { return m_TipsMessageVO; }
    /// A line of a system template.
    bool IsNotice() const;
    bool IsTips() const { return bool(m_TipsMessageVO); }
    /// A notice dated later than now.
    bool IsFutureNotice() const;
    /// The room or server of the line's channel.
    int Param() const { return m_ChatInfo->chatParamForClient; }
    /// The template of a notice; none for other lines, or when the table lacks it.
    Ptr<zen::SystemMessageVO> SystemMessageVO() const;
    const std::string& Title() const;
    const std::string& Message() const;

private:
    Ptr<zen::ChatInfo> m_ChatInfo;
    zen::ChatType m_ChatType;
    Ptr<zen::TipsMessageVO> m_TipsMessageVO;
    mutable std::optional<Ptr<zen::SystemMessageVO>> m_SystemMessageVO;
    mutable std::optional<std::string> m_Title;
    mutable std::optional<std::string> m_Message;
};

} // namespace zen
