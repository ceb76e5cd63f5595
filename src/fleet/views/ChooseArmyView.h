#pragma once

#include "core/Callback.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Animator;
class Button;
class FleetArmyVO;
class FleetTipsView;
class HeroVO;
class Image;
class Picture;
class SimpleVList;
class TProgressBar;
class TText;
struct ArmyInfo;
struct ArmyShowInfo;
struct FleetChange;
struct HeroInfo;
struct MapSouceNode;
struct Position;

/// The list of the player's fleets for one map order: a touch on a fleet that can act gives the order with it, after
/// offering to fill a docked fleet with ships and a captain. The order's target is set by the caller with one
/// InitView form right after Create, in the same frame; it lives in statics so that the rows can read it, and only one
/// such view is open at a time.
class ChooseArmyView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/galaxy/ChooseArmyView";
    /// Fleet, its route and its order type, for the quick dispatch on a PvP map.
    using QuickCallback = Callback<Ptr<ArmyInfo>, List<int>, int>;

    static void Describe(Type<ChooseArmyView>& type);

    static Ref<ChooseArmyView> Create();
    static const Ref<ChooseArmyView>& GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    /// Attack the fleet holding a resource node.
    void InitView(const Ptr<MapSouceNode>& pMapSouceNode, int nArmyType, int64_t nTargetFPower);
    void InitView(const Ptr<Position>& pPosition, int nArmyType, int64_t nTargetFPower, bool bIsTeleport);
    void InitView(const Ptr<Position>& pPosition, int nArmyType, const Ptr<ArmyShowInfo>& pArmyShowInfo,
                  int64_t nTargetFPower);
    void InitView(const Ptr<Position>& pPosition, int nArmyType, int nParam, const Ptr<Position>& pReferPosition,
                  int64_t nTargetFPower);
    /// Send a fleet onto an event map.
    void InitView(int id, int s);
    /// The quick dispatch on a PvP map, through the caller's callback.
    void InitView(int id, int s, const List<int>& quickPath, int type, const QuickCallback& call);

    static int ArmyType() { return g_ArmyType; }
    static const Ptr<zen::Position>& Position() { return g_Position; }
    static const Ptr<zen::ArmyShowInfo>& ArmyShowInfo() { return g_ArmyShowInfo; }
    static const std::string& TargetArmy() { return g_TargetArmy; }
    static int Param() { return g_Param; }
    static const Ptr<zen::Position>& ReferPosition() { return g_ReferPosition; }
    static int64_t TargetFightPower() { return g_TargetFightPower; }
    static bool IsTeleport() { return g_IsTeleport; }
    static bool IsEventMapJoin() { return g_IsEventMapJoin; }
    static void SetIsEventMapJoin(bool value) { g_IsEventMapJoin = value; }
    static int EventMapJoin_ID() { return g_EventMapJoin_ID; }
    static int EventMapJoin_S() { return g_EventMapJoin_S; }

    bool IsQuickPvp() const { return m_IsQuickPvp; }
    void SetIsQuickPvp(bool value) { m_IsQuickPvp = value; }
    int QuickType() const { return m_QuickType; }
    const List<int>& QuickPath() const { return m_QuickPath; }
    const QuickCallback& QuickCall() const { return m_QuickCall; }

    /// The fleets in the order the list shows them.
    static List<Ptr<ArmyInfo>> SortedFleets();
    /// Whether a list shows exactly these fleets, by their ids and in this order.
    static bool ShowsFleets(const Ptr<List<Value>>& shown, const List<Ptr<ArmyInfo>>& fleets);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FillList();
    static void ResetStatics();

    static inline Ref<ChooseArmyView> g_Instance;
    static inline int g_ArmyType = 0;
    static inline Ptr<zen::Position> g_Position;
    static inline Ptr<zen::ArmyShowInfo> g_ArmyShowInfo;
    static inline std::string g_TargetArmy;
    static inline int g_Param = 0;
    static inline Ptr<zen::Position> g_ReferPosition;
    static inline int64_t g_TargetFightPower = 0;
    static inline bool g_IsTeleport = false;
    static inline bool g_IsEventMapJoin = false;
    static inline int g_EventMapJoin_ID = 0;
    static inline int g_EventMapJoin_S = 0;

    Ref<SimpleVList> m_SimpleVList;
    bool m_IsQuickPvp = false;
    int m_QuickType = 0;
    List<int> m_QuickPath;
    QuickCallback m_QuickCall;
};

/// One fleet of the choose-fleet list: captain, name, state, power, shield and hull, and whether it can take the
/// order here.
class ChooseArmyRender : public ARender {
public:
    static void Describe(Type<ChooseArmyRender>& type);

    /// The row's button.
    void OnButtonClick() { OnClickRender({}); }
    void ClickEvent();
    void oneKeyFormation();
    void OnAutoFormationSuccess(const Ptr<FleetChange>& change);
    bool IsGuideHero() const;
    bool IsAutoFormation() const;
    static Ptr<HeroVO> OutChooseHero();
    static List<Ptr<FleetArmyVO>> getFleetArmyVOList(const Ptr<ArmyInfo>& fleet);
    virtual void OnEvent();

    const Ptr<HeroInfo>& heroInfo() const { return m_heroInfo; }
    void SetheroInfo(const Ptr<HeroInfo>& value);
    /// The captain, or a blank one without.
    Ptr<HeroVO> heroVO() const;
    /// Leadership the captain has still free; never below 0.
    int64_t leftLead() const;

    const Ptr<ArmyInfo>& Fleet() const { return m_ArmyInfo; }
    bool ArmyInPVP() const { return m_IsArmyInPVP; }
    bool CanActHere() const { return m_IsDanRenFuBenTongBuHuoZaiJia; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

    bool m_Destroyed = false;

private:
    void Draw();

    List<Ptr<Picture>> m_HeroRankSprites;
    Ref<Button> m_Button;
    Ref<Image> m_HeroRankImage;
    Ref<Image> m_HeroImage;
    Ref<TText> m_HeroText;
    Ref<TText> m_NameText;
    Ref<TText> m_StatusText;
    Ref<Animator> m_TextAnimator;
    Ref<TText> m_StrengthText;
    Ref<TProgressBar> m_SheildBar;
    Ref<TProgressBar> m_LifeBar1;
    Ref<TProgressBar> m_LifeBar2;
    Ref<Node> m_PvpMaskObj;
    Ref<Node> m_SneakObj;
    Ref<TText> m_NoteText;
    Ptr<ArmyInfo> m_ArmyInfo;
    bool m_IsArmyInPVP = false;
    bool m_IsDanRenFuBenTongBuHuoZaiJia = false;
    Ref<FleetTipsView> m_FleetTipsView;
    Ptr<HeroInfo> m_heroInfo;
    Ptr<HeroVO> m_heroVO;
    bool m_Listening = false;
};

} // namespace zen
