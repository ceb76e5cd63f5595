#pragma once

#include "base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/scene/Task.h"
#include "galaxy/scene/GalaxyObjectBase.h"

namespace zen {

class GlobalCanvasDelegate;
class Image;
class Label;
class Picture;
class Slider;
class Sprite;
class Template;
struct GalaxySourceVO;
struct GalaxyVO;
struct MapSouceNode;

/// A resource deposit or a field of ruins in the shown galaxy: a slowly turning rock picked by its place, and a label
/// with the resource, the amount left as it is gathered away, and a ring in the colour of whoever gathers it. A tap
/// opens the resource menu.
class GalaxyObjectSource : public GalaxyObjectBase {
public:
    static void Describe(Type<GalaxyObjectSource>& type);

    /// Where a resource type's picture sits in a list of four, one for each of the resources 1 to 4; anything else
    /// takes the mineral's.
    static int IconIndex(int resType);
    /// What is left of a deposit that `speed` an hour have drained since `begin`; never below 0.
    static int RemainingAmount(int leftnum, int64_t begin, int64_t now, int speed);
    /// Which of the three ordinary rocks stands at world (x, z): the same place always gets the same rock.
    static int RockIndex(float x, float z);

    const Ptr<MapSouceNode>& sourceInfo() const;
    /// The far icon of a resource type.
    Ptr<Picture> GetSpriteBySourceType(int resType) const;

    void refreshView() override;
    void onClick() override;
    virtual void checkIsSourceOnStar();
    virtual void autoSpin();
    virtual void Setvisible(bool value);
    virtual bool visible() const { return _visible; }
    virtual void refreshIconColor();
    virtual void refreshMiningEffect();
    virtual Task updateSource();

    /// Far icons by resource type.
    List<Ptr<Picture>> FarSourceSpriteList;
    Ptr<Picture> farRuinSprite;
    /// Rocks 0 to 2, the ruin, and the lighter ruin for a crowded map.
    List<Ptr<Template>> stones;
    /// Models and far icons of instance deposits, by the row's model number less one.
    List<Ptr<Template>> PVEStones;
    List<Ptr<Picture>> PVEFarSprite;
    Ptr<Template> miningEffectPrefab;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// How the player stands to whoever gathers here, as a colour; also notes the gatherer's alliance on the node.
    Color gathererColor() const;
    /// The layout star that shows this deposit itself, if any.
    Ptr<struct StarVO> starOnThisPlace() const;
    void removeMiningEffect();

    Ref<Node> graphic;
    /// The rock turns by the frame from this lie, so that it stands as far on as time has taken it whenever it shows.
    Quat m_SpinFrom{1, 0, 0, 0};
    int64_t m_SpinFromFrame = 0;
    int m_MaxRuinsCount = 0;
    bool _visible = true;
    bool isRuin = false;

private:
    void findLabel();
    /// The template of the row's model.
    Ptr<Template> chooseModel(const GalaxySourceVO& row);
    void setTexts(const std::string& text);
    void showBars(bool shown, float value = 0);

    Ref<Node> m_View;
    Ref<Image> m_SIcon;
    Ref<Image> m_MIcon;
    Ref<Label> m_MText;
    Ref<Slider> m_bar;
    Ref<Image> m_NIcon;
    Ref<Label> m_NText;
    Ref<Slider> n_bar;
    Ref<Image> m_Circle;
    Ref<Node> miningEffect;
    /// The model under the graphic, the template it was made from and the kind of deposit it shows.
    Ref<Node> m_Model;
    Ptr<Template> m_ModelFrom;
    int m_ModelType = 0;
    TaskHandle soureCor;
    /// Layouts already read, by galaxy name.
    mutable OrderedMap<std::string, Ptr<GalaxyVO>> dic;
};

/// The same deposit on the flat galaxy map: one icon in the gatherer's colour, and no label.
class GalaxyObjectSourceMini : public GalaxyObjectSource {
public:
    static void Describe(Type<GalaxyObjectSourceMini>& type);

    void refreshView() override;
    void checkIsSourceOnStar() override;
    void autoSpin() override {}
    void Setvisible(bool value) override;
    void refreshIconColor() override;
    void refreshMiningEffect() override {}
    Task updateSource() override;
    /// A pirate gathering here is drawn by this icon: its own fleet icon goes at the end of the frame.
    void CheckIsPirateClollction();
    /// The flat map's icon of a resource type.
    Ptr<Picture> GetIconBySourceType(int resType) const;

    Ptr<Picture> ruinsSprite;
    /// By resource type, as `IconIndex` counts.
    List<Ptr<Picture>> sourceIcons;

protected:
    void OnStart() override;

private:
    Ref<Sprite> graphicSprite() const;
};

/// Part of a rock model with five stone slots, numbered 0 to 4: a deposit of level n fills the first n.
class CombineSourceStone : public Component {
public:
    static void Describe(Type<CombineSourceStone>& type);

    void setData(const Ptr<MapSouceNode>& node);

    /// One by resource type, 1 first.
    List<Ptr<Template>> stones;
};

} // namespace zen
