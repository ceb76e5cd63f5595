#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingVO;
class Image;
class Picture;
class TText;
struct DefenceInfo;
struct DefenceSlots;

/// What one row of the defence fittings shows: nothing, a weapon or a power part, with its slot.
struct DefenseBuildingRenderVO {
    enum Kind { kEmpty = 0, kWeapon = 1, kPowerPart = 2 };

    DefenseBuildingRenderVO() = default;
    /// Looks the fitting up in the ship design tables.
    DefenseBuildingRenderVO(int nType, Ptr<DefenceSlots> pSlots);

    int type = kEmpty;
    Ptr<DefenceSlots> ds;
    /// Of the weapon or the power part; 0 while neither is known.
    int size = 0;
    std::string iconStr;
    std::string sizeIcon;
    std::string name;
};

/// The weapons and power parts fitted to a defence building, and the four figures that they and its level add up to.
/// It reads the fittings once, when it opens.
class DefenseBuildingView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/building/DefenseBuildingView";
    static constexpr int kRows = 4;

    static void Describe(Type<DefenseBuildingView>& type);

    static Ref<DefenseBuildingView> create();
    void initView(const Ptr<AdvancedBuildingVO>& pBuilding, const Ref<Node>& pPreView);
    void refreshView();
    void countFourAttribute();

    /// Hit points, attack, armour and shield.
    static std::array<int64_t, 4> FourAttributes(const DefenceInfo& info, int nBuildingRowID);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ptr<AdvancedBuildingVO> pAdvancedBuildingVO;
    Ptr<DefenceInfo> pDefenceInfo;

private:
    void Fill(const List<Ptr<DefenceSlots>>& slots, std::string_view listPath, int nType);

    Ref<TText> HpText;
    Ref<TText> AttackText;
    Ref<TText> ArmorText;
    Ref<TText> ShieldText;
};

class DefenseBuildingRender : public ARender {
public:
    static void Describe(Type<DefenseBuildingRender>& type);

    /// The frame of a fitting, by its size.
    static int FrameIndex(const DefenseBuildingRenderVO& vo);

protected:
    void OnSetData() override;

private:
    List<Ptr<Picture>> SlotList;
    Ref<Image> icon;
    Ref<Image> slotSizeIcon;
    Ref<Image> slotSizeIconColor;
    Ref<Node> NeedHideObj_1;
    Ref<Node> NeedHideObj_2;
    Ref<Node> NeedHideObj_3;
    /// The fitting's name, under its picture.
    Ref<TText> m_Name;
    Ptr<DefenseBuildingRenderVO> dbrVO;
};

} // namespace zen
