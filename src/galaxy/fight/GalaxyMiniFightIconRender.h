#pragma once

#include "engine/math/Color.h"
#include "protocol/Records.h"
#include "ui/list/ARender.h"

namespace zen {

class GalaxyMapInfoVO;
class Image;
class Material;
class Picture;
class SpaceBuildingVO;

/// A unit of a fight as a small icon on one of the two fans of the flat galaxy's fight display: coloured by its
/// relation to the player, set on a slot of its side, and joined to the unit it fights by a line whose light runs
/// along it now and then.
class GalaxyMiniFightIconRender : public ARender {
public:
    static void Describe(Type<GalaxyMiniFightIconRender>& type);

    enum Relation { kOwn = 0, kAlly = 1, kOther = 2, kEnemy = 3 };
    static int GetType(const ArmyShowInfo& army);
    static int GetSmallIconIndex(const SpaceBuildingVO& row);

    void refreshCityNode(const GalaxyMapInfoVO& cell);
    void refreshUnionBuildNode(const GalaxyMapInfoVO& cell);
    void refreshMiracleNode(const GalaxyMapInfoVO& cell);
    void SetLineS1();
    void SetLineS1Half();
    void starLine();

    Ptr<Material> LineMaterial;
    List<Ptr<Picture>> FleetSprite;
    List<Ptr<Picture>> UnionBuildSprite;
    Ptr<Picture> CitySprite;
    Ref<Image> LIcon;
    Ref<Image> RIcon;
    Ref<Image> Point;
    Color SelfColor, UmenberColor, EnemyColor, OtherColor;
    bool updateLine = false;
    std::string _mainTexstr;
    float ctime = 0;
    Vec3 dex_0_pos{};
    Vec3 dex_1_pos{};
    const std::string LPStr = "LeftIconPanel";
    const std::string lineStr = "line";
    const std::string posStr = "pos";

protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnUpdate() override;

private:
    bool onLeft() const;
    /// Shows the icon of its side in a colour, with a picture.
    void show(bool left, const Color& color, const Ptr<Picture>& picture);
    void place();
    void linkCounterpart();
    static float Delay();
    static float Now();
};

} // namespace zen
