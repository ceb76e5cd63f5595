#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingCoreVO;
class AdvancedBuildingVO;
class AdvancedModuleVO;
class BuildingCorePosVO;
class BuildingCoreVO;
class BuildingSlotPanel;
class Image;
class SimpleTab;
class SimpleVList;
class SlotBuildingSlotVO;
class TText;

/// The window of the station's module buildings: a tab strip whose pages are made when chosen, one at a time. The
/// first page shows the buildings' cores and slots; the third the modules the player owns.
class SlotBuildingView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/slotbuilding/SlotBuildingView";
    static constexpr int kSlotsTab = 0;
    static constexpr int kModulesTab = 2;

    static void Describe(Type<SlotBuildingView>& type);

    /// The building is only kept.
    static Ref<SlotBuildingView> Create(int nSelectedIndex, const Ptr<AdvancedBuildingVO>& pBuilding);
    /// The covered view comes back when this one closes.
    void InitView(const Ref<Node>& pPreView);
    const Ptr<AdvancedBuildingVO>& advBuildingVO() const { return advancedBuildingVO; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTabChange(int index);

    List<Ptr<Template>> m_PanelArrary;
    Ref<SimpleTab> m_pSimpleTab;
    Ref<Node> m_pPanelTransform;
    int m_nSelectedIndex = 0;
    Ptr<AdvancedBuildingVO> advancedBuildingVO;
};

/// The core of the building on show, drawn lit once every slot holds a module. Touching it offers other cores.
class CorePanel : public Component {
public:
    static void Describe(Type<CorePanel>& type);

    const Ptr<BuildingCoreVO>& data() const { return _data; }
    void SetData(const Ptr<BuildingCoreVO>& value);
    void ReSetCoreData();
    void OnClick();

    Ref<BuildingSlotPanel> bspanel;

    void OnCreate() override;

private:
    void OnCoreChange();
    void Draw();

    Ptr<BuildingCoreVO> _data;
    Ref<Image> Icon;
};

/// The first page of the slot building view: up to four buildings as tabs, and for the chosen one its core, its
/// module slots where the core's row places them, and for each module type the fitted count against the slots.
class BuildingSlotPanel : public Component {
public:
    static constexpr int kBuildings = 4;
    static constexpr int kModuleTypes = 6;

    static void Describe(Type<BuildingSlotPanel>& type);

    void OnClickSlot(const Ptr<SlotBuildingSlotVO>& slot, const Ptr<AdvancedModuleVO>& module);
    void OnClickCore(const Ptr<BuildingCoreVO>& core);
    void OnChange();
    void OnTabChangeEvent(int n);

    /// Fitted modules of types 1 to 6 on the core on show.
    const List<int>& HaveSlotNumList() const { return m_HaveSlotNumList; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void MatchCores();
    void ReSetSlot();
    void ShowTitles(const BuildingCoreVO& core);

    Ref<Node> BuildingBtnObj_1;
    Ref<Node> BuildingBtnObj_2;
    Ref<Node> BuildingBtnObj_3;
    Ref<Node> BuildingBtnObj_4;
    Ref<CorePanel> corePanel;
    List<Ref<TText>> SlotTitleList;
    Ref<SimpleVList> SlotSVList;
    Ref<SimpleTab> m_pSimpleTab;
    Ref<Image> LineBG;
    Ref<Image> BuildingBG;
    std::array<Ptr<BuildingBaseInfo>, kBuildings> m_Buildings;
    std::array<Ptr<BuildingCorePosVO>, kBuildings> m_CorePositions;
    std::array<Ptr<DBBuildCore>, kBuildings> m_Cores;
    Ptr<BuildingCorePosVO> CurrbuildingCorePosVO;
    List<int> m_HaveSlotNumList = {0, 0, 0, 0, 0, 0};
};

/// A module slot of the core on show: empty, or the module in it. Touching it offers modules for the slot.
class SlotPanel : public ARender {
public:
    static void Describe(Type<SlotPanel>& type);

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    Ref<Node> NomalObj;
    Ref<Node> EmptyObj;
    Ref<Image> IconBG;
    Ref<TText> desc;
    Ref<Image> Icon;
    Ref<Image> IconPoint;
    Ref<Image> box;
};

/// One core in full: what it does, how it is got, and its present and next level.
class SlotBuildingCoreInfoView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/slotbuilding/SlotBuildingCoreInfoView";

    static void Describe(Type<SlotBuildingCoreInfoView>& type);

    static Ref<SlotBuildingCoreInfoView> Creat();
    /// Goes at once without a core.
    void IninView(const Ptr<AdvancedBuildingCoreVO>& pCore);

private:
    Ref<Image> icon;
    Ref<TText> nameLb;
    Ref<TText> coreDesLb;
    Ref<TText> getAwayLb;
    Ref<TText> currentLvLb;
    Ref<TText> currentSkillDesLb;
    Ref<TText> nextLvLb;
    Ref<TText> nextSkillDesLb;
    Ref<TText> currentLvLbLeft;
    Ref<Node> currenInfoPanel;
    Ref<Node> nextInfoPanel;
    Ref<Node> firstCorePanel;
    Ref<Node> maxCorePanel;
};

} // namespace zen
