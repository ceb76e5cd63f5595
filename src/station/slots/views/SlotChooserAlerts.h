#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingCoreVO;
class AdvancedModuleVO;
class BuildingCorePosVO;
class Image;
class SimpleVList;
class SlideAlignHor;
class SlotBuildingSlotVO;
class TButton;
class TEvent;
class TText;

/// What both choosers share: a carousel of offers that settles on one, whose details show below it, and a button
/// that asks the server to put it in place. The chooser closes itself once the change arrives.
class SlotChooserAlert : public BaseCanvas {
public:
    static void Describe(Type<SlotChooserAlert>& type);

    /// Where the carousel is to come to rest.
    void OnSetSlide(int index);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    virtual void Refresh() = 0;
    /// The offer at the carousel's position has come to the middle.
    virtual void OnSettled(int index) = 0;
    void ShowButton(bool bInteractable, std::string_view label);

    Ref<SimpleVList> SVList;
    Ref<TText> DescText;
    Ref<TButton> Btn;
    Ref<TText> BtnText;
    Ref<SlideAlignHor> m_SlideAlign;
    int initSlideDex = 0;

private:
    void OnChange();
    void SettleStep();

    TimedCall m_Settle;
};

/// Offers the player's cores that the building on show takes.
class ChangeCoreSlotAlert : public SlotChooserAlert {
public:
    static constexpr char kTemplate[] = "ui/slotbuilding/ChangeCoreSlotAlert";

    static void Describe(Type<ChangeCoreSlotAlert>& type);

    static Ref<ChangeCoreSlotAlert> create();
    /// The position row is not needed.
    void initView(const List<Ptr<AdvancedBuildingCoreVO>>& offer, const Ptr<AdvancedBuildingCoreVO>& fitted,
                  const Ptr<BuildingCorePosVO>& position);
    void OnRenderClickToSetData(const Ptr<AdvancedBuildingCoreVO>& entry, int index);
    void OnclickBtn();

    const Ptr<AdvancedBuildingCoreVO>& EquipABCVO() const { return m_EquipABCVO; }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void OnSettled(int index) override;

private:
    void OnCoreChange();

    Ref<TText> ConditionText;
    Ref<Node> NotActivePanel;
    Ref<Node> ActivePanel;
    Ptr<AdvancedBuildingCoreVO> m_EquipABCVO;
    Ptr<AdvancedBuildingCoreVO> ClickRenderABCVO;
    List<Ptr<AdvancedBuildingCoreVO>> DataList;
};

/// Offers the player's modules that fit the touched slot.
class ChangeSlotBuldingModAlert : public SlotChooserAlert {
public:
    static constexpr char kTemplate[] = "ui/slotbuilding/ChangeSlotBuldingModAlert";

    static void Describe(Type<ChangeSlotBuldingModAlert>& type);

    static Ref<ChangeSlotBuldingModAlert> create();
    void initView(const List<Ptr<AdvancedModuleVO>>& offer, const Ptr<SlotBuildingSlotVO>& slot,
                  const Ptr<AdvancedModuleVO>& fitted);
    /// For an empty slot.
    void initView(const List<Ptr<AdvancedModuleVO>>& offer, const Ptr<SlotBuildingSlotVO>& slot);
    void OnRenderClickToSetData(const Ptr<AdvancedModuleVO>& entry, int index);
    void OnclickBtn();

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void OnSettled(int index) override;

private:
    void OnDataChange();

    Ref<TText> TitleText;
    Ref<Node> NoModulePanel;
    Ref<TText> NoModuleText;
    Ref<TText> NoModuleWayText;
    Ref<Node> Carousel;
    Ptr<AdvancedModuleVO> EquipAMVO;
    Ptr<AdvancedModuleVO> ClickRenderAMVO;
    /// The module whose installation this chooser asked for; 0 before it asked.
    int m_AskedInst = 0;
    Ptr<SlotBuildingSlotVO> EmptySBSVO;
    int ModType = 0;
    List<Ptr<AdvancedModuleVO>> DataList;
};

/// The normal and pressed looks of a chooser row.
class ChooserRender : public ARender {
public:
    static void Describe(Type<ChooserRender>& type);

    void OnSelect() override;
    void OnDisSelect() override;

protected:
    /// Both looks carry the same widgets, so each is drawn through this.
    void ForBothLooks(const std::function<void(const Ref<Node>&)>& draw) const;

    Ref<Node> nomalObj;
    Ref<Node> pressObj;
};

class ChangeCoreRender : public ChooserRender {
public:
    static void Describe(Type<ChangeCoreRender>& type) {}

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;
};

class ChangeSlotRender : public ChooserRender {
public:
    static void Describe(Type<ChangeSlotRender>& type) {}

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;
};

} // namespace zen
