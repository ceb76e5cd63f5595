/*
 * Hands each reward to the service that keeps its kind, and only while a player is logged in.
 * Excute and RunWithBalance both go through Run, so that check stands before every Grant.
 */
#include "items/awards/HandleAwardListCommand.h"

#include "core/ResourceUtil.h"
#include "heroes/model/PieceService.h"
#include "items/bag/ItemService.h"
#include "login/LoginService.h"

namespace zen {
namespace {

void Grant(const Ptr<AwardInfo>& award) {
    const auto login = LoginService::GetInstance();
    switch (award->type) {
    case AwardType::AWARD_ITEM: return ItemService::GetInstance()->AddUserItem(award->id, award->param);
    case AwardType::AWARD_CASH:
        // UpdateResource takes a new total, not a difference: with 100 held and a param of 50 it
        // gets 150.
        return login->UpdateResource(ResourceEnum::Cash, ResourceUtil::GetValue(ResourceEnum::Cash) + award->param);
    case AwardType::AWARD_DEBRIS: return PieceService::GetInstance()->UpdatePiece(award);
    case AwardType::AWARD_USER_ICON: return login->UnlockPlayerIcon({award->id});
    default: return;
    }
}

} // namespace

void HandleAwardListCommand::Excute(const Value& pParam) {
    if (!pParam) return;
    const auto awards = pParam.As<List<Ptr<AwardInfo>>>();
    Run(awards ? *awards : List<Ptr<AwardInfo>>());
}

void HandleAwardListCommand::Run(const List<Ptr<AwardInfo>>& awards) {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return;
    if (awards.Empty()) Log::Warning("HandleAwardListCommand 收到一个空的参数!");
    for (const Ptr<AwardInfo>& award : awards) Guard("HandleAwardListCommand", [&] { Grant(award); });
}

void HandleAwardListCommand::RunWithBalance(const List<Ptr<AwardInfo>>& awards, int64_t cash) {
    // The awards must come first. With 100 held, 50 awarded and a balance of 150, the other order
    // would add the 50 again and end at 200.
    Run(awards);
    const auto login = LoginService::Existing();
    if (cash != 0 && login && login->IsLogined()) login->UpdateResource(ResourceEnum::Cash, cash);
}

} // namespace zen
