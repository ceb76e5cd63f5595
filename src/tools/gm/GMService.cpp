/*
 * Sends the game-master requests and turns their replies into events. OnSeverMsg sorts replies by
 * command: a result other than 0 raises the failure event, and a reply without a readable body is
 * logged and raises none. A successful echo may also change the player's cash before its event
 * goes out.
 */
#include "tools/gm/GMService.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "startup/GameConfig.h"

namespace zen {

namespace {

constexpr std::string_view kMissingBody = "RspGetGmInfo 回包数据错误!";

} // namespace

void GMService::OnInitialize() {
    TService::OnInitialize();
    // Set after the base class has initialised, so that the build's switch has the last word on
    // readiness.
    m_IsInit = !GameConfig::diableGM;
}

uint32_t GMService::ReqGMList() { return Send(CmdReqGetGmInfo{.uin = LoginService::GetInstance()->UID()}); }

uint32_t GMService::ReqGMContent(const List<std::string>& content) {
    return Send(CmdReqGM{.gm_info = Share(GMInfo{.gm_cmd = content})});
}

// "!Add Cash:500" gives "Add Cash" and "500", whereas "Add Cash:500" gives "Add", "Cash" and
// "500".
List<std::string> GMService::GetNeedStringList(std::string_view line) {
    const std::string_view separators = !line.empty() && line.front() == '!' ? ":|!" : ": ";
    List<std::string> pieces;
    std::string piece;
    for (const char c : line) {
        if (separators.find(c) == std::string_view::npos) {
            piece += c;
        } else if (!piece.empty()) {
            pieces.Add(std::exchange(piece, {}));
        }
    }
    if (!piece.empty()) pieces.Add(std::move(piece));
    return pieces;
}

void GMService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspGetGmInfo: return OnList(pCsInfo);
    case CmdID::RspGM: return OnEcho(pCsInfo);
    default: return;
    }
}

// The same two commands as the cases of OnSeverMsg; keep the two lists in step.
const HeardBy<GMService> kGMServiceHears{CmdID::RspGetGmInfo, CmdID::RspGM};

void GMService::OnList(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(GET_GM_INFO_FAIL);
    const Ptr<CmdRspGetGmInfo> reply = BodyOf<CmdRspGetGmInfo>(*pCsInfo);
    if (!reply) return Log::Error(kMissingBody);
    DispatchEvent(GET_GM_INFO_SUCCESS, reply);
}

void GMService::OnEcho(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(ON_GM_FAIL);
    const Ptr<CmdRspGM> reply = BodyOf<CmdRspGM>(*pCsInfo);
    if (!reply) return Log::Error(kMissingBody);
    const List<std::string> echo = reply->gm_info ? reply->gm_info->gm_cmd : List<std::string>{};
    // The amount is read only when an argument follows the name; an echo without gm_info counts as
    // empty. A bad amount is logged, and the command still counts as a success.
    if (echo.Count() > 1 && echo[0] == kAddCash) {
        if (const std::optional<int64_t> cash = ParseLong(echo[1]))
            LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, *cash);
        else
            Log::Error("GMService - not an amount: {}", echo[1]);
    }
    DispatchEvent(ON_GM_SUCCESS);
}

} // namespace zen
