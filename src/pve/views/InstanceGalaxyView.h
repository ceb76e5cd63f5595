#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class InstanceGalaxyViewItems;
class Label;
class Picture;
struct StarNode;
struct InstanceGalaxyData;

/// The star map of the current instance: a hand-laid map of its galaxies with their links, locks, the player's
/// fleets and the galaxies its missions point at, and a panel that flies into a touched galaxy.
class InstanceGalaxyView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/instanceGalaxy/InstanceGalaxyView";
    /// The number the view reports when it opens.
    static constexpr int kUIID = 1;

    static void Describe(Type<InstanceGalaxyView>& type);
    static Ref<InstanceGalaxyView> Create() { return Instantiate<InstanceGalaxyView>(kTemplate); }

    void Init();
    void ShowGalaxyMessage(const Ptr<StarNode>& node);
    void CloseGalaxyMessageView();
    void EnterGalaxy();
    /// A link line from one point to another; a locked link fades toward its end.
    Ref<Node> DrawLine(const Vec3& start, const Vec3& end, const Ref<Node>& parent, bool isLock);
    Ref<Node> GetItem(std::string_view sysName) const;
    Vec3 GetItemPos(int s) const;

    void OnStart() override;

private:
    Ptr<Template> defaultLine;
    Ref<Node> galaxyItemsTran;
    Ref<Node> galaxyMessageView;
    List<Ptr<Picture>> iconSpriteList;
    OrderedMap<int, Ref<InstanceGalaxyViewItems>> viewItemsDic;
    Ref<InstanceGalaxyViewItems> currentItems;
    Ref<Label> typeText;
    Ref<Label> galaxyNameText;
    Ref<Label> descText;
    Ref<Image> iconImage;
    Ptr<StarNode> starNode;
    Ref<Node> showMessageView;
};

class InstanceGalaxyViewItem;

/// The galaxies of one instance on the star map; the template holds one group for each instance.
class InstanceGalaxyViewItems : public Component {
public:
    static void Describe(Type<InstanceGalaxyViewItems>& type);

    void Show(const Ref<InstanceGalaxyView>& view);
    void GetClick(const Ptr<StarNode>& node);
    void DeSelectItem();
    Ref<InstanceGalaxyViewItem> GetItem(std::string_view sysName) const;
    Vec3 GetItemPos(int s) const;
    static bool CheckItemLock(const Ptr<InstanceGalaxyData>& row);

    int S = 0;
    Delegate<void(const Ptr<StarNode>&)> NodeGetClick;

private:
    void CreateLinePoint(const Ref<InstanceGalaxyViewItem>& item, const Vec3& other);
    Ref<Node> CheckCreateLine(const Ref<InstanceGalaxyView>& view, const Ref<InstanceGalaxyViewItem>& item1,
                              const Ref<InstanceGalaxyViewItem>& item2);
    static Vec3 GetItemNearPoint(const Vec3& position, const Ref<InstanceGalaxyViewItem>& item);
    void ShowMissionEffect();

    List<Ref<InstanceGalaxyViewItem>> itemsList;
    List<Ref<Node>> lineList;
    Ptr<Template> missionEffect;
    Ptr<Template> pointPrefab;
    Ptr<Picture> lockSprite;
};

/// One galaxy of the star map: its icon and name, its lock, a rim while chosen, and a ship while a fleet is there.
class InstanceGalaxyViewItem : public Component {
public:
    static void Describe(Type<InstanceGalaxyViewItem>& type);

    void Init(const Ptr<StarNode>& node);
    void GetClick();
    void Select();
    void DeSelect();
    void RefreshItem();

    void OnUpdate() override;

    std::string nodeName;
    Delegate<void(const Ptr<StarNode>&)> NodeGetClick;
    Ref<Node> icon;
    Ptr<StarNode> starNode;
    bool isLock = false;

private:
    Task ShowSelectAni();

    bool isNameTextUp = false;
    Ref<Label> nameText;
    Ref<Image> rimImage;
    Ref<Node> m_Ship;
    Color selectColor;
    float selectAniTime = 1;
    float selectAniSize = 1.4f;
    TaskHandle m_Pulse;
};

} // namespace zen
