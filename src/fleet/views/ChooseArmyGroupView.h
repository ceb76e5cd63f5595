#pragma once

#include "fleet/views/ChooseArmyView.h"

namespace zen {

class Toggle;
struct ArmyDesc;
struct UnionProtectArmy;

/// Sends several of the player's fleets to one target at once: fleets move between the list of those left and the
/// list of those chosen, a toggle chooses every fleet that can act, and the send button orders each chosen fleet.
/// No risk warning; the routes are checked together.
class ChooseArmyGroupView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/galaxy/ChooseArmyGroupView";

    /// One fleet's order.
    struct SendData {
        List<Ptr<ArmyDesc>> troops;
        int UID = 0;
        Ptr<Position> from;
        Ptr<Position> to;
        int type = 0;
        int heroInstID = 0;
        List<int> sysList;
        std::string targetArmyIndex;
        int param = 0;
        int armyInstID = 0;
        Ptr<Position> referPos;
    };

    static void Describe(Type<ChooseArmyGroupView>& type);

    static Ref<ChooseArmyGroupView> Create();
    static const Ref<ChooseArmyGroupView>& GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    void InitView(const Ptr<MapSouceNode>& pMapSouceNode, int nArmyType);
    void InitView(const Ptr<Position>& pPosition, int nArmyType);
    void InitView(const Ptr<Position>& pPosition, int nArmyType, const Ptr<ArmyShowInfo>& pArmyShowInfo);
    void InitView(const Ptr<Position>& pPosition, int nArmyType, int nParam, const Ptr<Position>& pReferPosition);

    void InitArmy();
    void OnChooseArmy(const Ptr<ArmyInfo>& pArmyInfo);
    void OnToggle(bool on);
    void OnSendBtnClick();
    void OnArmyAction(const List<Ptr<SendData>>& pSendDataList);
    /// The list order where "fleet_ship_sort" asks for it: at home, holding position, on the way, the rest; by name
    /// within each.
    static bool SortFleet(const Ptr<ArmyInfo>& a, const Ptr<ArmyInfo>& b);
    static bool SortFleetByName(const Ptr<ArmyInfo>& a, const Ptr<ArmyInfo>& b);
    /// Whether a fleet can act on the order from where it is.
    static bool CanAct(const ArmyInfo& fleet);

    const List<Ptr<ArmyInfo>>& Left() const { return m_ArmyInfoList1; }
    const List<Ptr<ArmyInfo>>& Chosen() const { return m_ArmyInfoList2; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowLists(bool onlyChanged);
    void SetToggleQuietly(bool on);

    static inline Ref<ChooseArmyGroupView> g_Instance;

    int m_ArmyType = 0;
    Ptr<Position> m_Position;
    Ptr<ArmyShowInfo> m_ArmyShowInfo;
    std::string m_TargetArmy;
    int m_Param = 0;
    Ptr<Position> m_ReferPosition;
    List<Ptr<ArmyInfo>> m_ArmyInfoList1;
    List<Ptr<ArmyInfo>> m_ArmyInfoList2;
    Ref<SimpleVList> m_SimpleVList1;
    Ref<SimpleVList> m_SimpleVList2;
    Ref<Node> m_ArrowImage1;
    Ref<Node> m_ArrowImage2;
    Ref<Node> m_Empty1; ///< The note over an empty list of fleets left.
    Ref<Node> m_Empty2; ///< The note over an empty list of chosen fleets.
    Ref<Toggle> m_Toggle;
    Ref<Button> m_SendButton;
    bool m_DontToggle = false;
};

/// A fleet of the group choice: drawn as in the single choice; a touch moves it to the other list.
class ChooseArmyGroupRender : public ChooseArmyRender {
public:
    static void Describe(Type<ChooseArmyGroupRender>& type) {}

protected:
    void OnClickRender(const Vec3& position) override;
};

/// A fleet that helps defend a building or an event map's centre: captain, fleet, owner and power.
class ReinforceRender : public ARender {
public:
    static void Describe(Type<ReinforceRender>& type);

protected:
    void OnDestroy() override { m_Destroyed = true; }
    void OnSetData() override;

private:
    List<Ptr<Picture>> heroRankIconList;
    Ref<Image> m_RankImage;
    Ref<Image> m_PortraitImage;
    Ref<TText> m_FleetNameText;
    Ref<TText> m_PowerText;
    Ref<TText> m_PlayerNameText;
    bool m_Destroyed = false;
};

/// A hired monster fleet that defends: its name and power.
class MercenaryRender : public ARender {
public:
    static void Describe(Type<MercenaryRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<TText> m_NameText;
    Ref<TText> m_PowerText;
};

/// One ship stack; any of its controls may be left out.
class BaseArmyDescRender : public ARender {
public:
    static void Describe(Type<BaseArmyDescRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Image> m_ArmyIcon;
    Ref<TText> m_ArmyName;
    Ref<TText> m_ArmyCount;
    Ref<TText> m_ArmyHP;
};

} // namespace zen
