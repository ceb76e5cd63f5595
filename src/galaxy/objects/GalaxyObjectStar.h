#pragma once

#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "engine/math/Color.h"
#include "engine/scene/Task.h"
#include "galaxy/scene/GalaxyObjectBase.h"

namespace zen {

class ChangSkyBoxColor;
class NodeProxy;
class SphereCollider;
class Template;
class Image;
class Picture;
class Slider;
class TText;
class WorldText;
struct ArmyShowInfo;
struct CmdRspPveMissionAward;
struct MapSouceNode;
struct GalaxyVO;
struct MapSysInfo;
struct Position;
struct PvePlanet;
struct StarVO;
struct SysBuffInfo;

/// A sun, planet or moon of the shown galaxy, drawn from its layout row on the star plane below the map cells: its
/// model by kind, size and colour, the orbits round it, the sky that a sun gives the galaxy, and the storm of a
/// galaxy buff. A tap opens the star's menu, or the resource menu of a body that holds a resource.
class GalaxyObjectStar : public GalaxyObjectBase {
public:
    static void Describe(Type<GalaxyObjectStar>& type);

    /// The height of the plane that suns and planets stand on.
    static constexpr float kStarPlane = -110;

    /// Called by the creator right after making the object.
    void setData(const Ptr<StarVO>& star, const Ptr<GalaxyVO>& galaxy);
    const Ptr<StarVO>& star() const { return _svo; }
    const Ptr<StarVO>& getStarVO() const { return _svo; }
    const Ptr<GalaxyVO>& galaxyvo() const { return _gvo; }
    /// Where the exploration service, the map objects and the instance overlays know the body.
    Ptr<Position> GetPosition() const;
    static bool isTutoGalaxy();

    /// The list and the entry of the model for a row; an index outside the list means a pick by place. Throws for a
    /// coloured sun too large or of a colour without a model.
    struct ModelChoice {
        const List<std::string>* list = nullptr;
        int index = 0;
    };
    ModelChoice chooseModel(const StarVO& layout) const;
    /// The model's name: the list's entry, or the pick by place when the index is outside the list.
    std::string modelName(const StarVO& row) const;

    const Ref<SphereCollider>& BiggerCollider() const { return _biggerCollider; }
    void setColliderEnable(bool enabled);
    void Set_orgCollider();
    void onBeginDrag() { _draging = true; }
    void onMouseDown() { _draging = false; }

    void refreshView() override;
    void onClick() override;
    void setSkyBox();
    void ScoutGalaxySuccess(const Ptr<CmdRspScout>& scout);
    /// The storm of a galaxy buff round a sun, while the buff lasts and the galaxy is in radar range.
    virtual void OnRefreshBuff();
    /// The name label under the body; while an alliance building is being established in the galaxy, the sun's label
    /// counts down to the end of that instead.
    virtual void OnRefreshName();
    bool isPressTime() const { return IsPressTime; }
    /// Finds the parts of the label panel.
    virtual void initUI();
    /// The resource mark: icons, the amount left, the ring of the gatherer and the mining effect.
    virtual void refreshIsSource();
    void refreshIconColor();
    /// The explore mark, with the exploring time of the player's own fleet and the countdown of the storm buff.
    virtual void refreshIsExplore();
    void updateSkyboxByExplore();
    virtual void OnRefreshDetect();
    void OnDetectChanged();
    void RemoveDetectMarks();
    /// The resource node at the body, or none.
    Ptr<MapSouceNode> source();
    /// One of the player's fleets explores the body, or it has been explored.
    bool isExplore() const;
    /// The fleet of the map that explores the body, or none.
    Ptr<ArmyShowInfo> getExploreArmy() const;

    List<std::string> starGraphics;
    List<std::string> sunGraphicsType_1_1;
    List<std::string> sunGraphicsType_1_2;
    List<std::string> sunGraphicsType_1_3;
    List<std::string> sunGraphicsType_1_4;
    List<std::string> sunGraphicsType_2;
    List<std::string> sunGraphicsType_3;
    List<std::string> sunGraphicsType_5;
    List<std::string> sunGraphicsType_6;
    List<std::string> PveSunGraphics;
    List<std::string> PveSpecialGraphics;
    /// Not 0: every body shows the test model.
    int TestStar = 0;
    Ptr<Template> ScoutGalaxyEff;
    Ptr<Template> m_CirclePrefab;
    Ref<WorldText> nameTxt;
    Ref<WorldText> PressTxt;
    Ref<Node> PressObj;
    Color exploredColor = Color::White();
    Color unExploredColor = Color::White();
    Color pressColor = Color::White();
    Ref<Node> TimeTextObj;
    Ref<WorldText> m_TimeText;
    Ref<WorldText> m_SaFenText;
    Ptr<Picture> farSprtieSource;
    Ptr<Picture> farSprtieEnergy;
    Ptr<Picture> farRuinSprite;
    Ptr<Template> miningEffectPrefab;
    Ptr<Template> exploreEffectPrefab;
    /// The scale of a planet's model, that spans its radius.
    float scale() const { return _scale; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    friend class GalaxyObjectStarMini;

    Ref<Node> getStarGraphic();
    void refreshBiggerCollider();
    void createCircles();
    bool inInstanceGalaxy() const;
    void onStarCloudChange();
    void OnChangeStarMod();
    void OnInstanceMission(const Ptr<CmdRspPveMissionAward>& award);
    void scoutEffect();
    /// Shows, wakes or removes one storm effect, made from the template of that name, for the buff.
    void showStorm(Ref<Node>& storm, const std::string& name, const Ptr<SysBuffInfo>& buff);
    void recolourSky(int subType, int color);
    void applySky(int subType, int color, const Ptr<MapSysInfo>& system);
    void setserverboom();
    Task pressCountdown();
    Task updateNameTxtPos();
    Task sourceCountdown();
    Task exploreTimeCountdown();
    Task saFenCountdown();
    void onMapInfoChange();
    void onArmyChange() { Reschedule(1, &GalaxyObjectStar::refreshIsExplore); }
    void showSourceParts(bool shown);
    void paintSource(const Color& color);
    Ref<Image> Part(std::string_view path) const;

    Ptr<StarVO> _svo;
    Ptr<GalaxyVO> _gvo;
    Ref<ChangSkyBoxColor> m_ChangSkyBoxColor;
    Ptr<NodeProxy> nodp;
    Ref<Node> m_SkyBoxCamera;
    Ref<SphereCollider> _orgCollider;
    Ref<SphereCollider> _biggerCollider;
    float _scale = 1;
    Ptr<PvePlanet> m_PvePlanet;
    Ptr<MapSysInfo> m_MapSysInfo;
    Ref<Node> m_BuffStormObject;
    /// The marks of a find waiting on this planet, from afar and up close.
    Ref<Node> m_DetectEffectObject;
    Ref<Node> m_DetectEffectNearObject;
    bool _draging = false;
    /// The name that the label shows.
    std::string n;
    bool IsPressTime = false;
    TaskHandle _presscor;
    TaskHandle _updateNameTxtCor;
    TaskHandle _soureCor;
    TaskHandle _exploreTimeCor;
    TaskHandle _SaFenCor;

    Ref<Image> m_pSmallIconImage;
    Ref<Image> m_pCircle;
    Ref<Node> m_pMPanel;
    Ref<Image> m_pMIcon;
    Ref<TText> m_pMText;
    Ref<Node> m_pNPanel;
    Ref<Image> m_pNIcon;
    Ref<TText> m_pNText;
    Ref<Node> eventTrigger;
    Ref<Slider> m_bar;
    Ref<Slider> n_bar;
    OrderedMap<std::string, Ptr<Picture>> spriteDic;
    Ptr<MapSouceNode> _taskSource;
    Ref<Node> miningEffect;
    Ref<Node> exploreEffect;
    Ptr<ArmyShowInfo> m_ExplorerArmy;
};

} // namespace zen
