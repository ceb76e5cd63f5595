#pragma once

#include "engine/scene/Component.h"
#include "protocol/Records.h"
#include "ui/list/ARender.h"

namespace zen {

class Image;
class ShipDesignSkillVO;
class Template;
class TText;

/// One loss of a side in a fight: ships of one kind of a fleet, or a building.
struct FightUnitLoseData {
    enum BuildingType { kNone = 0, kStation = 1, kPersonal = 2, kAllianceBuilding = 3, kPivot = 4, kMiracle = 5 };

    int num = 0;
    /// The lost kind's model number; 0 for a building.
    int boatType = 0;
    int ani_param = 0;
    std::string fleetName;
    int buildingType = kNone;
    /// From when, in seconds since start-up, the entry may pop up.
    float time = 1;
    bool isFriend = false;
    int uin = 0;
    int unionID = 0;
    int cityLevel = 1;

    /// The ship kind without its variant: the last two digits from 100 on.
    int orgBoatType() const { return boatType < 100 ? boatType : boatType % 100; }
    std::string boatName() const;
    std::string buildingTypeName() const;
};

/// The loss feed of one side of the fight panel: losses of each fight notice pop up one after another, special
/// skills at once.
class FightLoseList : public Component {
public:
    static constexpr float kSpacing = 0.3f;
    static void Describe(Type<FightLoseList>& type);

    void addFightResult(const FightResult& notice, const MapFightAreaNode& area);
    void AddSkillRender(const Ptr<ShipDesignSkillVO>& skill, const Ptr<ArmyShowInfo>& army);
    void refresRenders();

    const List<Value>& currentList() const { return _currentList; }
    int pending() const { return _unusedList.Count(); }

    bool isMyList = false;
    Ptr<Template> render;
    List<Ref<Node>> renders;

private:
    void OnCreate() override;
    void OnStart() override { refresRenders(); }
    void OnUpdate() override;

    List<Ptr<FightUnitLoseData>> _unusedList;
    List<Value> _currentList;
    bool _needRefreshView = false;
};

/// A loss or a skill that pops up over its feed, rises, fades and goes.
class UnitLoseRender : public ARender {
public:
    static void Describe(Type<UnitLoseRender>& type);
    static bool isBigHit(const FightUnitLoseData& entry) { return entry.num > 4; }

    void RefreshView() override;
    void showEffect();

    Ref<TText> ownerTxt;
    Ref<TText> unitTxt;
    Ref<TText> numTxt;
    Ref<Image> icon;
    Ref<Image> mark;

protected:
    void OnSetData() override;
    void OnStart() override;

private:
    Ref<Node> group() const;
};

} // namespace zen
