#pragma once

#include "core/TService.h"
#include "heroes/model/HeroVO.h"

namespace zen {

/// The captains: those the player owns and the academy's candidates, which live in the login state (hero_info of
/// the player's record) and which the replies patch in place. Lookups build new HeroVOs over those records, and throw
/// if a record names a row that the tables lack.
class DrawCardService : public TService<DrawCardService> {
public:
    static constexpr Event<> REFRESH_RECRUIT_LIST = "REFRESH_RECRUIT_LIST";
    static constexpr Event<> RECRUIT_A_NEW_HERO = "RECRUIT_A_NEW_HERO";
    static constexpr Event<> ADD_A_NEW_HERO_BY_SERVICE = "ADD_A_NEW_HERO_BY_SERVICE";
    static constexpr Event<Ptr<CmdRspAddHeroExp>> ADD_HERO_EXP = "ADD_HERO_EXP";
    static constexpr Event<> DEL_HERO = "DEL_HERO";
    static constexpr Event<> ADD_HERO_MAX = "ADD_HERO_MAX";
    /// The captain's instance id.
    static constexpr Event<int> SINGLE_HERO_CHANGE = "SINGLE_HERO_CHANGE";

    static constexpr int kTopRarity = 5;
    static constexpr int kCaptured = 2;

    /// Those in command first, then by instance id, highest first.
    List<Ptr<HeroVO>> getOwnHeroVOList() const;
    /// A captain of kind 0 over a blank record if none has the id, as for a fleet without a captain.
    Ptr<HeroVO> getOwnHeroVOByInstID(int nInstID) const;
    List<Ptr<HeroVO>> getRecruitHeroVOList() const;
    Ptr<HeroVO> getRecruitHeroVOByInstID(int nInstID) const;
    /// The captain of a reward. Throws for an unknown id.
    Ptr<HeroVO> getHeroVOByGiftHeroID(int nGiftHeroID) const;
    /// Whether a candidate of this draw has been recruited already.
    bool getThisBatchHasRecruit() const;
    /// Replaces the owned captain of the same instance in its place, or adds it. Raises nothing.
    void UpdateHero(const Ptr<HeroInfo>& pHeroInfo);

    /// The premium currency paid for this draw; 0 for the free one.
    uint32_t ReqRefreshRecruitList(int cash);
    /// One candidate a draw: once one is the player's, this tells the player and sends nothing (0).
    uint32_t ReqRecruitHero(int nInstID);
    uint32_t ReqDelHero(int nInstID);
    uint32_t ReqSendHeroToFleet(int nHeroInstID, int nFleetID);
    uint32_t Reqheromax();
    uint32_t ReqAddHeroEXP(int nHeroInstID, int nItemID);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    Ptr<DBHeroInfo> Record() const;

    void OnRefreshed(const CmdRspRefreashHero& reply);
    void OnRecruited(const CmdRspRecruitHero& reply);
    void OnDeleted(const CmdRspDeleteHero& reply);
    void OnSent(const CmdRspSendHero& reply);
    void OnCaptainMax(const CmdRspHeroCaptain& reply);
    void OnExperience(const Ptr<CmdRspAddHeroExp>& reply);
    void OnNewHero(const CmdNoticeAddHero& notice);
};

/// What the captain views share.
class DrawCardSession : public TEventDispatcher<DrawCardSession> {
public:
    static constexpr Event<> CLICK_HERO_SKILL = "CLICK_HERO_SKILL";

    int clickedSkill() const { return m_clickedSkill; }
    /// Raises CLICK_HERO_SKILL.
    void SetclickedSkill(int value);
    const Ptr<HeroVO>& CurrentAddEXPHeroVO() const { return m_CurrentAddEXPHeroVO; }
    /// For a real captain, opens the view that feeds it experience.
    void SetCurrentAddEXPHeroVO(const Ptr<HeroVO>& value);

    /// The academy view, while it is open.
    Ref<Entity> DrawCardVObj;
    /// The academy shows its management tab rather than the recruits.
    bool IsManageHero = false;
    /// The candidates of top rarity since the last draw without one.
    List<int> RecruitOrangeList;
    bool ThisRecruitBatchHasOrange = false;

private:
    int m_clickedSkill = 0;
    Ptr<HeroVO> m_CurrentAddEXPHeroVO;
};

} // namespace zen
