#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "protocol/Records.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class FightLoseList;
class GalaxyFightAreaSliderPanel;
class GalaxyMapInfoVO;
class NodeProxy;
class Picture;
class SimpleVList;
class SimpleVListForFightUnit;
class Template;
class ShipDesignSkillVO;

/// A special skill that a fleet used in a fight, as its side's loss feed shows it.
struct FightUISkillVO {
    Ptr<ShipDesignSkillVO> shipDesignSkillVO;
    Ptr<ArmyShowInfo> armyShowInfo;
};

/// The overlay of one fight area: the player's side on the left and the other side on the right, each with its fleets
/// and buildings, its loss feed, and the fleets on their way there; buttons to join the fight and to recall an own
/// fleet. One is open at most; it closes when the fight ends or, in 3D, when the camera leaves the near view.
class FightUI : public Component {
public:
    static void Describe(Type<FightUI>& type);

    /// None when a panel is open already.
    static Ref<FightUI> create(uint64_t fightAreaId, bool isMini);
    static const Ref<FightUI>& instance() { return g_instance; }

    /// The angle, in degrees, of icon `i` of one of the three arcs of the flat scene.
    static float GetAngle(float step, int i, int IsCuo);

    Ptr<MapFightAreaNode> currentFightArea() const;
    void refreshView();
    void quit();
    void onFightAreaChange() { needRefreshView = true; }
    void onFightNotice(const Ptr<FightResult>& notice);
    void CheckInComingFleet();
    void SetInComingArmyBtnShow();
    void GetIconPos();
    void OnInComingBtnClick(bool isLeft);
    void onAddArmy();
    void onReqArmyBack(const Ptr<ArmyShowInfo>& army);
    void confirmBack(const Ptr<ArmyShowInfo>& army);

    const List<Vec3>& LeftPosList() const { return _leftPosList; }
    const List<Vec3>& RightPosList() const { return _rightPosList; }

    uint64_t fightAreaID = 0;
    List<Ptr<ArmyShowInfo>> myArmys;
    List<Ptr<ArmyShowInfo>> enemeyArmys;
    List<Ptr<ArmyShowInfo>> LeftICArmyList;
    List<Ptr<ArmyShowInfo>> RightICArmyList;
    OrderedMap<std::string, Ptr<Picture>> HeroIconDic;
    bool needRefreshView = false;
    float musicTime = 0;
    Ptr<NodeProxy> nodep;

    int Round_1_num = 7;
    int Round_2_num = 9;
    int Round_3_num = 11;
    float banjin_1 = 470;
    float banjin_2 = 555;
    float banjin_3 = 650;
    float jiaodu_1 = 7;
    float jiaodu_2 = 6;
    float jiaodu_3 = 5;

    Ref<GalaxyFightAreaSliderPanel> ZhanLiSlider;
    Ref<Node> yuandian_L;
    Ref<Node> yuandian_R;
    Ptr<Template> unitRenderPrefab;
    Ptr<Template> loseRenderPrefab;
    Ref<SimpleVListForFightUnit> myList;
    Ref<SimpleVListForFightUnit> enemeyList;
    Ref<Node> arrow;
    Ref<SimpleVList> LeftIconSVList;
    Ref<SimpleVList> RightIconSVList;
    Ref<FightLoseList> myLoseList;
    Ref<FightLoseList> enemeyLoseList;
    List<Ptr<Picture>> staionSpriteArr;
    Ptr<Picture> unionBuildingSprite;
    Ptr<Picture> miracleSprite;
    Ptr<Picture> pivotSprite;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Task waitForResult();
    void addSkills(const FightResult& notice, const MapFightAreaNode& area);
    void showChild(std::string_view path, bool shown) const;

    static inline Ref<FightUI> g_instance;
    List<Vec3> _leftPosList;
    List<Vec3> _rightPosList;
    bool _listening = false;
};

/// The list of the fleets that are on their way to one side of a fight.
class FightInComingView : public BaseCanvas {
public:
    static void Describe(Type<FightInComingView>& type);
    static Ref<FightInComingView> create();

    void InitView(const List<Ptr<ArmyShowInfo>>& fleets, bool isLeft);
    void RefreshView();

    Ref<Node> titletext;
    Ref<SimpleVList> SVList;
    List<Ptr<ArmyShowInfo>> ListData;
    bool isSelf = false;
};

/// The recall button that hovers over the selected row of the left list.
class FightUIBackBtn : public Component {
public:
    static void Describe(Type<FightUIBackBtn>& type);
    void OnClick();

    Ref<SimpleVListForFightUnit> list;

private:
    void OnLateUpdate() override;
};

} // namespace zen
