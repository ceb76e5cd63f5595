/*
 * Sends the player's donation to the alliance and takes in the server's reply. On the reply, the
 * resource changes are run and the weekly help figure is copied first; the hint and the event come
 * last, so listeners read figures that are already updated.
 */
#include "alliance/model/UnionDonationService.h"

#include "core/LM.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"

namespace zen {

uint32_t UnionDonationService::ReqUnionSourceHelp(int shipInstId, const List<int64_t>& sourceNumList) {
    CmdReqUnionCitySourceHelp request{.union_id = LoginService::GetInstance()->UnionID()};
    // The order of the list is kept, as the slot tells the resource. Each amount must fit in 32
    // bits.
    for (const int64_t amount : sourceNumList) request.source.Add(static_cast<int32_t>(amount));
    request.army_info = Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.inst_id = shipInstId})});
    return Send(std::move(request));
}

void UnionDonationService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd == CmdID::RspUnionCitySourceHelp) Apply(pCsInfo, &UnionDonationService::OnDonated);
}

const HeardBy<UnionDonationService> kUnionDonationServiceHears{CmdID::RspUnionCitySourceHelp};

void UnionDonationService::OnDonated(const CmdRspUnionCitySourceHelp& reply) {
    if (reply.source_change_info) HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    // Without a player's alliance record the figure is skipped, but the hint and the event still
    // go out.
    if (const Ptr<DBUnionUserData>& own = LoginService::GetInstance()->Home()->union_user_info)
        own->week_union_help_ = reply.week_union_help_;
    GameHint::Show(LM::GetText("com@ResourcesHaveBeenSent"), Ptr<Picture>());
    DispatchEvent(RSP_UNION_SOURCE_HELP);
}

} // namespace zen
