/*
 * Holds one mail and makes the texts a list or message window shows for it. The constructor copies
 * the server's record, and the texts are then built on request. Where UID_From is 0 the mail comes
 * from the system: title, message and sender name are templates found by MessageID and filled from
 * ParamList. Otherwise the parameters are the player's own words, and the sender name comes from
 * UserSimpleInfo and UnionSimpleInfo.
 */
#include "mail/model/MailVO.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/MessageConfProxy.h"
#include "core/Placeholders.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "starcloud/model/NodeProxy.h"

#include <cctype>

namespace zen {
namespace {

// One second more than a day: as the test is "less than", a mail exactly 86400 seconds old still
// shows a relative time.
constexpr uint32_t kRecentSeconds = 86'401;
constexpr int kPlaceKeyParam = 255;
/// Templates whose parameters are table texts, galaxies, or nothing at all.
constexpr int kTableTextTemplate = 22;
constexpr int kGalaxyTemplate = 47;
bool IsBlankTemplate(int id) { return id >= 49 && id <= 51; }
bool IsLiteralTemplate(int id) { return id >= 23 && id <= 25; }

// With resources on, "com@res2" gives the name of the second entry, Mineral. Other keys, and all
// keys with resources off, go to the language table.
std::string InterfaceText(std::string p, bool withResources) {
    if (withResources) {
        static const ResourceEnum kResources[] = {ResourceEnum::Energy, ResourceEnum::Mineral, ResourceEnum::Crystal,
                                                  ResourceEnum::Alloy,  ResourceEnum::Power,   ResourceEnum::Cash};
        for (int i = 0; i < 6; ++i) {
            if (p == fmt::format("com@res{}", i + 1)) return ResourceUtil::GetName(kResources[i]);
        }
    }
    return LM::GetText(p);
}

/// The display name of the galaxy that a parameter names by its index.
std::string GalaxyName(const std::string& p) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    // Convert throws when the parameter is not a number. That is caught here so that the raw text
    // is shown instead, as it is when no node has the index.
    const std::optional<int> index = [&]() -> std::optional<int> {
        try {
            return SplitToList::Convert<int>(p);
        } catch (const Error&) {
            return std::nullopt;
        }
    }();
    const Ptr<StarNode> node = cloud && index ? cloud->getNodeOrTaskNode(*index) : nullptr;
    return node ? node->sysNick() : p;
}

} // namespace

MailVO::MailVO(const MailInfo& info, zen::MailType box)
    : MailType(box), InstID(info.inst_id), UID_From(info.from_uin), UID_To(info.to_uin),
      BattleReportType(info.battle_report_type), Date(info.create_time),
      IsSaved(info.save_flag == 1 || box == zen::MailType::Saved), MessageID(info.word_id), ParamList(info.param),
      AttributeInfoID(info.index), m_bIsReaded(info.read_flag == 1 || box == zen::MailType::Saved) {
    for (const Ptr<BookmarkInfo>& bookmark : info.bookmark_info) {
        if (bookmark) MapMarkVOList.Add(New<MapMarkVO>(bookmark));
    }
}

Ptr<zen::MessageVO> MailVO::MessageVO() const { return MessageConfProxy::GetInstance()->GetDataVOByID(MessageID); }

// Gives each placeholder its text by the first rule that fits, so the order of the tests matters.
// ParamList must be set, which Title and Message check first. An index beyond the parameters gives
// no value and is left to FillPlaceholders.
std::string MailVO::Made(const std::string& text, bool forTitle) const {
    const List<std::string>& params = *ParamList;
    const int id = MessageID;
    return FillPlaceholders(text, [&](int n) -> std::optional<std::string> {
        if (!params.HasIndex(n)) return std::nullopt;
        const std::string& p = params[n];
        if (forTitle && n == 2 && !params[0].empty() && HasBattleTitle(params))
            return LM::GetText("com@someonesCore", p);
        // This stands before the template tests, so a language key is translated even in a blank
        // or literal template.
        if (Contains(p, "com@")) return InterfaceText(p, forTitle);
        if (IsLiteralTemplate(id)) return p;
        if (IsBlankTemplate(id)) return std::string();
        if (id == kGalaxyTemplate) {
            // Only the first parameter is a galaxy index; the others are keys of the configuration
            // texts.
            const std::string name = n == 0 ? GalaxyName(p) : LMForConf::GetText(p);
            return forTitle ? " " + name + " " : name;
        }
        if (forTitle && id == kTableTextTemplate) return LMForConf::GetText(p);
        return p;
    });
}

std::string MailVO::Title() const {
    // A title set directly wins over the parameters.
    if (!m_strTitle.empty() || !ParamList) return m_strTitle;
    if (UID_From != 0) {
        // A player's mail has its title first and its text second. With a single parameter, that
        // one is the text, so the title falls back to "com@NoTitle" and Message returns the
        // parameter.
        if (ParamList->Count() >= 2) return (*ParamList)[0];
        return ParamList->Count() == 1 ? LM::GetText("com@NoTitle") : std::string();
    }
    return Made(MessageVO()->strSubTitle, true);
}

std::string MailVO::Message() const {
    if (!m_strMessage.empty() || !ParamList) return m_strMessage;
    if (UID_From != 0) {
        if (ParamList->Count() >= 2) return (*ParamList)[1];
        return ParamList->Count() == 1 ? (*ParamList)[0] : std::string();
    }
    const Ptr<zen::MessageVO> message = MessageVO();
    // The short strInfo stands in when the template has no strDesc.
    return Made(message->strDesc.empty() ? message->strInfo : message->strDesc, false);
}

std::string MailVO::FromName() const {
    if (UID_From == 0) {
        const List<std::string> params = ParamList.value_or(List<std::string>());
        const int id = MessageID;
        return FillPlaceholders(MessageVO()->strTitle, [&](int n) -> std::optional<std::string> {
            if (!params.HasIndex(n)) return std::nullopt;
            const std::string& p = params[n];
            if (Contains(p, "com@")) return LM::GetText(p);
            return id == kTableTextTemplate ? LMForConf::GetText(p) : p;
        });
    }
    if (!UserSimpleInfo) return LM::GetText("com@UnKnowUser");
    const auto login = LoginService::GetInstance();
    // The server number is shown only for senders from elsewhere: Nova of server 12 in union ABC
    // reads "(ABC) #12 Nova", or "(ABC) Nova" to players on the same server.
    const bool otherServer = login->IsLogined() && UserSimpleInfo->server != login->BaseK();
    const std::string name =
        otherServer ? fmt::format("#{} {}", UserSimpleInfo->server, UserSimpleInfo->name) : UserSimpleInfo->name;
    if (UnionSimpleInfo && !UnionSimpleInfo->union_nick.empty())
        return fmt::format("({}) {}", UnionSimpleInfo->union_nick, name);
    return name;
}

std::string MailVO::DateString() const {
    // The subtraction is unsigned, so a date slightly ahead of the server's clock gives a huge age
    // and is printed as a date.
    const uint32_t age = LoginService::GetInstance()->ServerTimeUInt32() - Date;
    if (age < kRecentSeconds) return TimeUtil::GetTimeStringFromNow(Date);
    return TimeUtil::GetTimeStringFromStamp(Date, DateTimeKind::Local, "yyy/MM/dd");
}

// Recognises a place text by its shape: K as the second character and 255 in the third and fourth
// pieces. "(K1:2:X255:Y255)" is stripped to "1:2:255:255" and passes.
bool MailVO::HasBattleTitle(const List<std::string>& pTextList) {
    if (pTextList.Empty()) return false;
    const std::string& text = pTextList[0];
    if (text.find('K') != 1) return false;
    std::string bare;
    for (const char c : text) {
        if (c != '(' && c != ')' && c != 'K' && c != 'X' && c != 'Y') bare += c;
    }
    const List<std::string> pieces = Split(bare, ':');
    if (pieces.Count() < 4) return false;
    // A piece that is not a number counts as no match instead of throwing out of the title.
    const auto is255 = [](const std::string& piece) {
        try {
            return SplitToList::Convert<int>(Trim(piece)) == kPlaceKeyParam;
        } catch (const Error&) {
            return false;
        }
    };
    return is255(pieces[2]) && is255(pieces[3]);
}

int MailVO::CompareTo(const MailVO* pObject) const {
    if (!pObject) return 1;
    // The later date comes first, so an ascending sort lists the newest mail at the top; equal
    // dates give 0.
    return pObject->Date > Date ? 1 : pObject->Date < Date ? -1 : 0;
}

} // namespace zen
