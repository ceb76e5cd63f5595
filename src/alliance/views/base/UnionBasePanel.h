#pragma once

#include "base/Multicast.h"
#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;
class SimpleVList;
class SpaceBuildingVO;

/// The alliance's buildings by kind: how many of each are placed out of how many are allowed, the placed ones with
/// their galaxy and level, and for the chosen one its statistics, the cost of building or raising it and the way to
/// it on the map. While it exists it is the one reachable instance, through which the rows report and read the choice.
class UnionBasePanel : public Component {
public:
    static void Describe(Type<UnionBasePanel>& type);
    using RenderDelegate = Multicast<void()>;

    static Ref<UnionBasePanel> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }
    /// Whether a position names a place on the map; a kind not yet built has a made-up one.
    static bool IsRealPlace(const Position& position) { return position.k != 0 && position.s != 0; }

    /// Nothing shows the hint area.
    void OnChooseBuilding(const Ptr<SpaceBuildingVO>& row, const Ptr<Position>& position);
    const Ptr<Position>& ChoosePosition() const { return m_Position; }
    const Ptr<SpaceBuildingVO>& ChosenBuilding() const { return m_SpaceBuildingVO; }
    RenderDelegate& OnChange() { return m_RenderDelegate; }
    /// Runs every row's selection refresh; one that throws is logged and the others still run.
    void DispatchPosition();

    void OnGoBtnClick();
    void OnBuffBtnClick(int index);
    void OnHelpBtnClick();
    void ShowFirstUnionBaseEff();
    void CloseFirstEff();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowCost(const SpaceBuildingVO& row, const Position& position);

    Ref<SimpleVList> m_SimpleVList;
    Ref<Node> m_InfoPanel;
    Ref<Node> m_InfoHintPanel;
    Ref<Node> m_BuffPanel;
    /// The chosen kind's picture, beside its figures where no buffs take the room.
    Ref<Node> m_Picture;
    Ref<Image> m_PictureImage;
    Ref<Label> m_DescText;
    Ref<Label> m_DamageText, m_FireSpeedText, m_ArmorPierceText, m_ShieldPierceText, m_HPText, m_ArmorClassText,
        m_ShieldPointText, m_AttackRangeText, m_TrapRangeText, m_CoverRangeText, m_InfluencText;
    Ref<Node> m_ResourcePanel;
    Ref<Label> m_ResourceTypeText;
    Ref<Image> m_ResourceImage;
    Ref<Label> m_ResourceText;
    Ref<Node> m_GotoButton;
    Ref<Node> m_HelpEff;
    Ptr<SpaceBuildingVO> m_SpaceBuildingVO;
    Ptr<Position> m_Position;
    RenderDelegate m_RenderDelegate;
    TimedCall m_EffOff;

    static inline Ref<UnionBasePanel> g_Instance;
};

/// One kind of alliance building: placed out of allowed, and its placed buildings as a group that opens and closes.
class UnionBaseRender : public ARender {
public:
    static void Describe(Type<UnionBaseRender>& type);
    static constexpr float kFoldSeconds = 0.15f;

    void Refresh();
    bool IsFold() const { return m_IsFold; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void Redraw();

    Ref<Node> m_FoldPanel, m_UnfoldPanel;
    Ref<Image> m_IconImage;
    Ref<Label> m_NameText;
    Ref<Label> m_CountText;
    Ref<Node> m_FoldArrowImage;
    Ref<SimpleVList> m_SimpleVList;
    Ptr<SpaceBuildingVO> m_Row;
    int m_BuildingCount = 0;
    bool m_IsFold = true;
    bool m_Listening = false;
};

/// A placed building of a kind, or the kind itself while none is built; a tap chooses it.
class UnionBaseSubRender : public ARender {
public:
    static void Describe(Type<UnionBaseSubRender>& type);

    void RefreshSelect();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    Ref<Node> m_pSelectPanel;
    Ref<Label> m_pNameText;
    Ref<Label> m_pDescText;
    Ptr<SpaceBuildingVO> m_pData;
    Ptr<Position> m_pPosition;
};

} // namespace zen
