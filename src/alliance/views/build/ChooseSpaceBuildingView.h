#pragma once

#include "core/ResourceEnum.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class SimpleVList;
class SpaceBuildingVO;
class TEvent;
struct ArmyPosVO;
struct StarVO;

/// The alliance buildings that can go up at a touched star or empty place, each row telling whether the player may
/// build it and why not. An allowed row starts the placement and closes the list.
class ChooseSpaceBuildingView : public BaseCanvas {
public:
    static void Describe(Type<ChooseSpaceBuildingView>& type);
    static constexpr char kTemplate[] = "ui/galaxy/ChooseSpaceBuildingView";

    static Ref<ChooseSpaceBuildingView> Create();
    /// For a star: the list holds the buildings of the star's type.
    void InitView(const Ptr<StarVO>& star, const Ptr<Position>& position, const Ptr<ArmyPosVO>& fleet, int owner);
    /// For an empty place.
    void InitView(const Ptr<Position>& position, const Ptr<ArmyPosVO>& fleet, int owner);

    /// Level 1 alliance buildings of that place type, in table order, kinds 4 and 5 aside.
    static List<Ptr<SpaceBuildingVO>> Choices(int buildType);

    int BuildType() const { return m_nBuildType; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<SimpleVList> m_pSimpleVList;
    int m_nBuildType = 0;
};

/// One building of the choice: icon, name, and either why it cannot be built or what it costs against what the
/// player has.
class ChooseSpaceBuildingRender : public ARender {
public:
    static void Describe(Type<ChooseSpaceBuildingRender>& type);

    void RefreshView() override;
    bool CanBuild() const { return m_CanBuild; }
    const std::string& TitleText() const;
    const std::string& AlertText() const;

    /// The first rule that stops the player, as the title and reason keys it shows; nullopt when none does.
    struct Refusal {
        std::string title;
        std::string reason;
    };
    static std::optional<Refusal> Check(const SpaceBuildingVO& row, int belongsToUnion);

protected:
    void OnClickRender(const Vec3& position) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCost();
    void Redraw();
    void OnResourceChange(ResourceEnum changed);

    Ref<Image> m_Image;
    Ref<Label> m_NameText;
    Ref<Label> m_TitleText;
    Ref<Label> m_AlertText;
    Ptr<SpaceBuildingVO> m_SpaceBuildingVO;
    bool m_CanBuild = false;
    /// A rule other than the cost refuses the building.
    bool m_Refused = false;
};

/// A small row of one building's icon, name and level, for any list of buildings. Its data is a row id, a placed
/// building or a table row; anything else removes the row.
class BaseSpaceBuildingRender : public ARender {
public:
    static void Describe(Type<BaseSpaceBuildingRender>& type);

    void RefreshView() override;

    Ref<Image> m_BuildingIcon;
    Ref<Label> m_BuildingName;
    Ref<Label> m_BuildingLevel;
};

} // namespace zen
