/*
 * Answers questions about the buffs of the player, the alliance and the server fight, and applies
 * the server's messages about them. Most queries read the player's record on each call; the server
 * fight buffs are the exception, kept in a list that SetServerFightServerBuff rebuilds. Messages
 * enter through OnSeverMsg, which passes them to a handler for their type. The handlers change the
 * record first and raise the event afterwards, so listeners that query the service see the new
 * state.
 */
#include "rules/model/BuffService.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "events/model/EventBuffVO.h"
#include "events/model/PvPService.h"
#include "events/tables/EventBuffProxy.h"
#include "hud/feedback/GameHint.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// The status type that marks a city on the map as shielded.
constexpr int kShieldedStatus = 5;
// The result of an add-buff reply for which this service shows a failure message of its own.
constexpr int kQuietRefusal = -1;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

/// Empty outside an alliance.
Ptr<DBUnionData> Alliance() {
    const auto login = LoginService::GetInstance();
    return login->HasUnion() ? login->LoginInfo()->union_data : nullptr;
}

List<Ptr<EventBuff>> RunningEventBuffs() {
    const Ptr<DBUnionUserData> membership = FindPlayerRecord(&CUserData::union_user_info);
    if (!membership) return {};
    // An end_time of 0 means no end. At time 1000, buffs ending at 0 and 1001 are kept and one
    // ending at 1000 is dropped.
    return membership->union_buff_list.Where(
        [](const auto& buff) { return buff->end_time == 0 || Now() < buff->end_time; });
}

} // namespace

List<Ptr<ItemBuff>> BuffService::GetALLItemBuffList() const {
    const Ptr<BuffInfo> buffs = FindPlayerRecord(&CUserData::buff_info);
    // Without a record the list is empty, so callers can search it without a test.
    return buffs ? buffs->item_buff : List<Ptr<ItemBuff>>();
}

Ptr<ItemBuff> BuffService::GetBuffInfoByID(int nID) const {
    return GetALLItemBuffList().FindBy(&ItemBuff::buff_id, nID);
}

Ptr<BuffAdvancedVO> BuffService::GetBuffAdvancedVOByID(int nID) const {
    // Throws for an ID that the buff table lacks. A known buff the player does not have comes back
    // with an empty ItemBuff.
    const auto buff = New<BuffAdvancedVO>(nID);
    buff->ItemBuff = GetBuffInfoByID(nID);
    return buff;
}

List<Ptr<BuffAdvancedVO>> BuffService::GetALLBuffAdvancedVO() const {
    List<Ptr<ItemBuff>> newestFirst = GetALLItemBuffList();
    // OnBuffChange adds to the end, so reversed, the first match is the newest record. With buff
    // IDs 7, 9, 7 in the list, buff 7 gets the third record. The result has one element for each
    // table row, in table order.
    newestFirst.Reverse();
    return BuffConfProxy::GetInstance()->GetDataVOList().Map([&](const Ptr<BuffVO>& row) {
        const auto buff = New<BuffAdvancedVO>(row);
        buff->ItemBuff = newestFirst.FindBy(&ItemBuff::buff_id, row->ID);
        return buff;
    });
}

List<Ptr<BuffAdvancedVO>> BuffService::GetBuffAdvancedVOListByType(int nType) const {
    return GetALLBuffAdvancedVO().Where(
        [&](const auto& buff) { return buff->BuffVO->Type == nType && buff->isCanShow(); });
}

List<Ptr<ItemVO>> BuffService::GetRunningItems() const {
    List<Ptr<ItemVO>> items;
    // Saves the walk through the whole buff table when no buff could have a record.
    if (GetALLItemBuffList().Empty()) return items;
    for (const Ptr<BuffAdvancedVO>& buff : GetALLBuffAdvancedVO()) {
        if (const Ptr<ItemVO> item = buff->GrantingItem(); item && buff->IsActive()) items.Add(item);
    }
    return items;
}

// Asks the player's own buff record, while the method below reads the status list of a city on the
// map.
bool BuffService::isCityInInvincible() const {
    const Ptr<ItemBuff> shield = GetBuffInfoByID(kShieldBuff);
    return shield && Now() < shield->end_time;
}

bool BuffService::isCityInInvincibleByMapCityNode(const Ptr<MapCityNode>& mcn) const {
    const Ptr<MapCityStatus> shield = mcn ? mcn->status.FindBy(&MapCityStatus::type, kShieldedStatus) : nullptr;
    return shield && Now() < shield->end_time;
}

bool BuffService::ThisTimeShipCanBulidByStartShipID(int ssID) const {
    return GetALLItemBuffList().Any([&](const Ptr<ItemBuff>& buff) {
        const Ptr<ItemVO> item = buff->item_id > 0 ? ItemConfProxy::GetInstance()->FindDataVO(buff->item_id) : nullptr;
        // The license must be for this very ship: the item's FuncParam holds the start ship's ID.
        if (!item || item->FuncParam != ssID) return false;
        // end_time is a count for one kind of license and a time for the other. At time 1000 a
        // value of 2 lets a counted license pass, with two uses left, but not a timed one.
        return (item->Func == kCountedLicenseFunc && buff->end_time != 0) ||
               (item->Func == kTimedLicenseFunc && Now() < buff->end_time);
    });
}

bool BuffService::HaveEventBuff() const { return !RunningEventBuffs().Empty(); }

List<Ptr<EventBuff>> BuffService::GetEventBuffList() const {
    // Stricter than HaveEventBuff, which does not look at buff_num; this list can be empty while
    // that one says true.
    return RunningEventBuffs().Where([](const Ptr<EventBuff>& buff) { return buff->buff_num > 0; });
}

List<Ptr<EventBuff>> BuffService::GetPVPEventBuffList() const {
    // Leaves out the buffs without an end.
    return GetEventBuffList().Where([](const Ptr<EventBuff>& buff) { return buff->end_time != 0; });
}

bool BuffService::HaveBeOccupyBuff() const {
    if (!Alliance()) return false;
    // Takes the first alliance building whose row has type 1; buildings without a row are passed
    // over. It counts as occupied once its col_time has passed and col_union_id names an alliance.
    const Ptr<ExBuildingInfo> base = Alliance()->union_build_list.Find([](const Ptr<ExBuildingInfo>& building) {
        const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->FindDataVO(building->bulid_id);
        return row && row->Type == 1;
    });
    return base && base->col_time < Now() && base->col_union_id > 0;
}

bool BuffService::HaveAvoidanceBuff() const {
    const Ptr<DBUnionData> alliance = Alliance();
    return alliance && alliance->avoid_war_info && Now() < alliance->avoid_war_info->avoid_war_end_time;
}

Ptr<EventBuffGroupVO> BuffService::GetServerFightServerBuff() const {
    // Tests for the PvP service before fetching it. Outside the fight the result is empty even if
    // the list holds buffs.
    if (ServerBuffEventBuffVOList.Empty() || !PvPService::HasInstance() || !PvPService::GetInstance()->IsSelfInFight())
        return nullptr;
    return New<EventBuffGroupVO>(ServerBuffEventBuffVOList);
}

void BuffService::SetServerFightServerBuff(const List<Ptr<CaptureBuildInfo>>& captured) {
    // Without the buff table no EventBuffVO can be made, so the old list stays and no event is
    // raised.
    if (!EventBuffProxy::HasInstance()) return;
    ServerBuffEventBuffVOList.Clear();
    const List<int> stacks = ParamConfProxy::GetInstance()->GetListParam<int>("defense_buff_superposition");
    for (const Ptr<CaptureBuildInfo>& building : captured) {
        // A capture whose time has not yet passed gives no buff.
        if (int64_t{building->col_time} >= Now()) continue;
        const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->FindDataVO(building->build_id);
        // A building without a row gets type 0, which the next test turns away.
        const int type = row ? row->Type : 0;
        if (type != 1 && type != 2) continue;
        // The parameter holds the number of stacks for types 1 and 2 in that order, hence type -
        // 1. With {3, 1}, one building of type 1 and two of type 2 give 3 + 1 + 1 = 5 buffs. A
        // type the parameter leaves out adds none.
        for (int i = 0; i < stacks.GetOr(type - 1); ++i) {
            ServerBuffEventBuffVOList.Add(
                New<EventBuffVO>(New<EventBuff>(EventBuff{.buff_id = EventBuffBaseVO::kServerFightDefence})));
        }
    }
    Log::Info("BuffService - {} server fight buffs", ServerBuffEventBuffVOList.Count());
    DispatchEvent(ON_SERVER_FIGHT_SERVER_BUFF_CHANGE);
}

uint32_t BuffService::UseBuffItem(const Ptr<ItemVO>& pItemVO) {
    // The item's ItemFunc must belong to a buff, since the row is read without a test.
    const Ptr<BuffVO> buff = BuffConfProxy::GetInstance()->GetBuffVOByItemFunc(pItemVO->ItemFunc);
    return Send(CmdReqAddBuff{.item_id = pItemVO->ID, .buff_id = buff->ID});
}

void BuffService::ForceUpdate() {
    Log::Info("BuffService - ForceUpdate");
    // The event carries an empty buff here, so its listeners must cope with one.
    DispatchEvent(ON_BUFF_CHANGE, Ptr<ItemBuff>());
}

void BuffService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspAddBuff:
        if (pCsInfo->result == kQuietRefusal) Alert::Show(nullptr, LM::GetText("com@GetBuffFail"));
        return Apply(pCsInfo, &BuffService::OnBuffAdded);
    case CmdID::RspNoticeBuffChange: return Apply(pCsInfo, &BuffService::OnBuffsChanged);
    case CmdID::NoticeEventBuff: return Apply(pCsInfo, &BuffService::OnEventBuffs);
    default: return;
    }
}

// Names the same commands as the switch above; a new case there needs its command here as well.
const HeardBy<BuffService> kBuffServiceHears{CmdID::RspAddBuff, CmdID::RspNoticeBuffChange, CmdID::NoticeEventBuff};

void BuffService::OnBuffAdded(const CmdRspAddBuff& reply) {
    // A missing buff is logged but does not stop the rest: the spent item and the resources still
    // count, and OnBuffChange accepts an empty buff.
    if (!reply.item_buff) Log::Error("item_buff == null");
    if (reply.item_info && reply.item_info->item_id > 0) OnItemSpent(reply.item_info);
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    // Comes last, so that listeners to the buff event already find the item count and the
    // resources updated.
    OnBuffChange(reply.item_buff);
}

void BuffService::OnItemSpent(const Ptr<DBItemInfo>& left) {
    if (const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->FindDataVO(left->item_id)) {
        CheckKeLaKenBuff(item);
        GameHint::Show(LM::GetText("com@GetBuff") + item->Name, TResources::LoadSprite(item->Icon(), "png"));
    }
    // Done even for an item without a table row, which only the hint needs, so the bag matches the
    // server's count either way.
    ItemService::GetInstance()->SetUserItemCount(left);
}

void BuffService::OnBuffsChanged(const CmdRspNoticeBuffChange& notice) {
    // Raises one event for each buff in the notice, not one for the whole.
    for (const Ptr<ItemBuff>& buff : notice.item_buff) OnBuffChange(buff);
}

void BuffService::OnEventBuffs(const CmdNoticeEventBuff& notice) {
    if (const Ptr<DBUnionUserData> membership = FindPlayerRecord(&CUserData::union_user_info)) {
        // The notice carries the full list, which replaces the old one. Without a membership
        // record this step is left out, and the cash and resources are still applied.
        membership->union_buff_list = notice.event_buff_list;
    }
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, notice.cash);
    HandleSourceChangeInfoCommand::Run(notice.source_change_info);
    DispatchEvent(ON_EVENT_BUFF_CHANGE);
}

void BuffService::OnBuffChange(const Ptr<ItemBuff>& pItemBuff) {
    if (const Ptr<BuffInfo> buffs = FindPlayerRecord(&CUserData::buff_info); buffs && pItemBuff) {
        // Removes every record with this buff's ID before adding the new one at the end. With IDs
        // 7, 9 held and a new 7, the list becomes 9, 7, so a renewed buff does not appear twice.
        buffs->item_buff.RemoveAll([&](const Ptr<ItemBuff>& held) { return held->buff_id == pItemBuff->buff_id; });
        buffs->item_buff.Add(pItemBuff);
        Log::Info("Buff {} of item {} ends at {}, now is {}", pItemBuff->buff_id, pItemBuff->item_id,
                  pItemBuff->end_time, Now());
    }
    // Raised even if nothing was stored, which lets listeners refresh after a reply without a
    // buff.
    DispatchEvent(ON_BUFF_CHANGE, pItemBuff);
}

} // namespace zen
