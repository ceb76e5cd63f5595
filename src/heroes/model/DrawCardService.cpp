/*
 * Sends the captain requests and folds the server's replies into the player's hero record.
 * OnSeverMsg picks a handler by command; the handler patches the record first and then raises an
 * event, so listeners that read the lists again see the new state. Lookups build fresh HeroVO
 * objects from that record on each call. DrawCardSession holds what the views share, including the
 * tally of top-rarity candidates that OnRefreshed keeps.
 */
#include "heroes/model/DrawCardService.h"

#include "core/LM.h"
#include "heroes/tables/DrawCardProxy.h"
#include "heroes/views/DrawCardAddExpView.h"
#include "items/bag/ItemService.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr int kInCommandWeight = 10000;

// Captain 57 in fleet 3 gets 57 + 3 + 10000 = 10060 and so sorts ahead of captain 900 without a
// fleet, whose key is 900. The fleet number is part of the sum, so it also counts between captains
// in command.
int OrderKey(const HeroVO& hero) {
    const int fleet = hero.heroInfo->fleet_id;
    return hero.heroInfo->hero_inst_id + (fleet >= 1 ? fleet + kInCommandWeight : 0);
}

// Callers get an object even for an unknown id, so they can't tell a miss by testing for null.
Ptr<HeroVO> FindByInst(const List<Ptr<HeroVO>>& heroes, int nInstID, bool forRecruit) {
    const Ptr<HeroVO> hero = heroes.FindBy(&HeroVO::instID, nInstID);
    return hero ? hero : New<HeroVO>(New<HeroInfo>(), forRecruit);
}

} // namespace

Ptr<DBHeroInfo> DrawCardService::Record() const { return PlayerRecord(&CUserData::hero_info); }

List<Ptr<HeroVO>> DrawCardService::getOwnHeroVOList() const {
    List<Ptr<HeroVO>> heroes =
        Record()->hero_list.Map([](const Ptr<HeroInfo>& info) { return New<HeroVO>(info, false); });
    // Sorts only the new list; the order in the record is untouched.
    heroes.Sort([](const Ptr<HeroVO>& a, const Ptr<HeroVO>& b) { return OrderKey(*a) > OrderKey(*b); });
    return heroes;
}

Ptr<HeroVO> DrawCardService::getOwnHeroVOByInstID(int nInstID) const {
    return FindByInst(getOwnHeroVOList(), nInstID, false);
}

List<Ptr<HeroVO>> DrawCardService::getRecruitHeroVOList() const {
    return Record()->refreash_hero_list.Map([](const Ptr<HeroInfo>& info) { return New<HeroVO>(info, true); });
}

Ptr<HeroVO> DrawCardService::getRecruitHeroVOByInstID(int nInstID) const {
    return FindByInst(getRecruitHeroVOList(), nInstID, true);
}

Ptr<HeroVO> DrawCardService::getHeroVOByGiftHeroID(int nGiftHeroID) const {
    const Ptr<GiftHeroVO> gift = DrawCardProxy::GetInstance()->getGiftHeroVOByID(nGiftHeroID);
    return New<HeroVO>(gift->hinfo(), gift->skList, false);
}

bool DrawCardService::getThisBatchHasRecruit() const {
    // A param of 1 marks a candidate who has already been recruited.
    return Record()->refreash_hero_list.Any([](const Ptr<HeroInfo>& info) { return info->param == 1; });
}

void DrawCardService::UpdateHero(const Ptr<HeroInfo>& pHeroInfo) {
    if (!pHeroInfo) return;
    const Ptr<DBHeroInfo> record = Record();
    List<Ptr<HeroInfo>>& owned = record->hero_list;
    const int index =
        owned.FindIndex([&](const Ptr<HeroInfo>& info) { return info->hero_inst_id == pHeroInfo->hero_inst_id; });
    if (index >= 0) {
        owned[index] = pHeroInfo;
    } else {
        owned.Add(pHeroInfo);
    }
}

uint32_t DrawCardService::ReqRefreshRecruitList(int cash) { return Send(CmdReqRefreashHero{.cash = cash}); }

uint32_t DrawCardService::ReqRecruitHero(int nInstID) {
    // Checked against the local record, before the voice plays and anything is sent.
    if (getRecruitHeroVOList().Any(&HeroVO::itsMine)) {
        Alert::Show(nullptr, LM::GetText("com@HasRecruitedPleaseRefresh"));
        return 0;
    }
    SoundManager::PlaySound(&SoundManager::m_Recruit_Voice);
    return Send(CmdReqRecruitHero{.hero_inst_id = nInstID});
}

uint32_t DrawCardService::ReqDelHero(int nInstID) { return Send(CmdReqDeleteHero{.hero_inst_id = nInstID}); }

uint32_t DrawCardService::ReqSendHeroToFleet(int nHeroInstID, int nFleetID) {
    return Send(CmdReqSendHero{.hero_inst_id = nHeroInstID, .fleet_id = nFleetID});
}

uint32_t DrawCardService::Reqheromax() { return Send(CmdReqHeroCaptain{}); }

uint32_t DrawCardService::ReqAddHeroEXP(int nHeroInstID, int nItemID) {
    return Send(CmdReqAddHeroExp{.hero_inst_id = nHeroInstID, .item_id = nItemID});
}

void DrawCardService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspRefreashHero: return Apply(pCsInfo, &DrawCardService::OnRefreshed);
    case CmdID::RspRecruitHero: return Apply(pCsInfo, &DrawCardService::OnRecruited);
    case CmdID::RspDeleteHero: return Apply(pCsInfo, &DrawCardService::OnDeleted);
    case CmdID::RspSendHero: return Apply(pCsInfo, &DrawCardService::OnSent);
    case CmdID::RspHeroCaptain: return Apply(pCsInfo, &DrawCardService::OnCaptainMax);
    case CmdID::RspAddHeroExp: return Apply(pCsInfo, &DrawCardService::OnExperience);
    case CmdID::NoticeAddHero: return Apply(pCsInfo, &DrawCardService::OnNewHero);
    default: return;
    }
}

// Names the same commands as the switch in OnSeverMsg; keep the two in step.
const HeardBy<DrawCardService> kDrawCardServiceHears{
    CmdID::RspRefreashHero, CmdID::RspRecruitHero, CmdID::RspDeleteHero, CmdID::RspSendHero,
    CmdID::RspHeroCaptain,  CmdID::RspAddHeroExp,  CmdID::NoticeAddHero};

void DrawCardService::OnRefreshed(const CmdRspRefreashHero& reply) {
    const auto session = DrawCardSession::GetInstance();
    List<int> topRarity;
    for (const Ptr<HeroInfo>& candidate : reply.refreash_hero_list) {
        // With kTopRarity at 5, rank 5 and above count and rank 4 does not.
        if (HeroVO(candidate, true).rank() > kTopRarity - 1) topRarity.Add(candidate->hero_inst_id);
    }
    if (!topRarity.Empty()) {
        // The list grows over successive draws. If one draw brings 11 and the next 12 and 13, it
        // holds all three; a draw without any empties it.
        session->RecruitOrangeList.AddRange(topRarity);
        session->ThisRecruitBatchHasOrange = true;
    } else {
        session->ThisRecruitBatchHasOrange = false;
        session->RecruitOrangeList = {};
    }
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply.cash);
    const Ptr<DBHeroInfo> record = Record();
    record->refreash_time = reply.refreash_time;
    record->refreash_hero_list = reply.refreash_hero_list;
    DispatchEvent(REFRESH_RECRUIT_LIST);
}

void DrawCardService::OnRecruited(const CmdRspRecruitHero& reply) {
    if (!reply.hero_info) return Log::Error("RspRecruitHero has no hero_info");
    // The whole record is replaced, owned captains and candidates alike, so a pointer taken from
    // Record() earlier no longer refers to the current one.
    LoginService::GetInstance()->Home()->hero_info = reply.hero_info;
    DispatchEvent(RECRUIT_A_NEW_HERO);
}

void DrawCardService::OnDeleted(const CmdRspDeleteHero& reply) {
    Record()->hero_list = reply.hero_list;
    DispatchEvent(DEL_HERO);
}

void DrawCardService::OnSent(const CmdRspSendHero& reply) {
    const Ptr<DBHeroInfo> record = Record();
    if (reply.hero_info) {
        const Ptr<HeroInfo> found = record->hero_list.FindBy(&HeroInfo::hero_inst_id, reply.hero_info->hero_inst_id);
        // A captain missing from the owned list is neither added nor announced.
        if (found) {
            // Compares the old status with the new, so it must run before the swap below. The
            // voice plays only on the change into captivity, not on later replies for a captain
            // already held.
            if (found->status != kCaptured && reply.hero_info->status == kCaptured) {
                SoundManager::PlaySound(&SoundManager::m_HeroBeCaptured_Voice);
            }
            // The captain moves to the end of the stored list, which getOwnHeroVOList evens out by
            // sorting.
            record->hero_list.Remove(found);
            record->hero_list.Add(reply.hero_info);
            DispatchEvent(SINGLE_HERO_CHANGE, reply.hero_info->hero_inst_id);
        }
    }
    // Runs even when the reply has no hero_info.
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
}

void DrawCardService::OnCaptainMax(const CmdRspHeroCaptain& reply) {
    Record()->hero_max = reply.hero_max;
    DispatchEvent(ADD_HERO_MAX);
}

void DrawCardService::OnExperience(const Ptr<CmdRspAddHeroExp>& reply) {
    // UpdateHero skips a null record and raises nothing itself, so the event below is what tells
    // the views. It carries the whole reply, which is why this handler takes a pointer.
    UpdateHero(reply->hero_info);
    if (reply->item_info) ItemService::GetInstance()->SetUserItemCount(reply->item_info);
    DispatchEvent(ADD_HERO_EXP, reply);
}

void DrawCardService::OnNewHero(const CmdNoticeAddHero& notice) {
    if (!notice.hero_info) return Log::Error("NoticeAddHero has no hero_info");
    Record()->hero_list.Add(notice.hero_info);
    DispatchEvent(ADD_A_NEW_HERO_BY_SERVICE);
}

void DrawCardSession::SetclickedSkill(int value) {
    m_clickedSkill = value;
    // Raised on every call, even when the value is the same as before.
    DispatchEvent(CLICK_HERO_SKILL);
}

void DrawCardSession::SetCurrentAddEXPHeroVO(const Ptr<HeroVO>& value) {
    m_CurrentAddEXPHeroVO = value;
    // The value is stored before the view is created, so the view can read it from the session.
    // Null, or an instance id of 0 or less, is stored too but opens nothing.
    if (value && value->instID > 0) {
        DrawCardAddExpView::create();
    }
}

} // namespace zen
