/*
 * Keeps the list of captives in the login state in step with the server's notices. The two
 * requests only send a command; the list changes here when RspPrisonChange arrives.
 */
#include "station/model/PrisonService.h"

#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"

namespace zen {
namespace {

constexpr int kAddsToTheHeld = 1;

} // namespace

List<Ptr<DBPrisonInfo>> PrisonService::GetCaptives() const { return PlayerRecord(&CUserData::prision)->hero_list_; }

uint32_t PrisonService::ReqReleaseHero(int nInstID) { return Send(CmdReqReleaseHero{.inst_id = nInstID}); }

uint32_t PrisonService::ReqRedeemHero(int nHeroInstID) { return Send(CmdReqRedeemHero{.hero_inst_id = nHeroInstID}); }

void PrisonService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd == CmdID::RspPrisonChange) Apply(pCsInfo, &PrisonService::OnPrisonChange);
}

const HeardBy<PrisonService> kPrisonServiceHears{CmdID::RspPrisonChange};

void PrisonService::OnPrisonChange(const CmdRspPrisonChange& notice) {
    const Ptr<DBPrison> prison = PlayerRecord(&CUserData::prision);
    // A notice that names nobody empties the prison, whatever its flag.
    if (notice.flag != kAddsToTheHeld || notice.prision_info_change.Empty()) prison->hero_list_.Clear();
    // With two captives held, a notice of one more leaves three if its flag is 1, but just the one
    // named under any other flag.
    prison->hero_list_.AddRange(notice.prision_info_change);
    HandleSourceChangeInfoCommand::Run(notice.source_change_info);
    // Comes last, so listeners find the new captives.
    DispatchEvent(RSP_PRISON_CHANGE);
}

} // namespace zen
