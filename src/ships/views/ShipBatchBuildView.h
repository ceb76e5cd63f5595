#pragma once

#include "base/Multicast.h"
#include "core/ResourceEnum.h"
#include "ships/views/CostMarks.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

struct ItemBuff;

class Button;
class Image;
class ShipDesignVO;
class SimpleVList;
class Slider;
class TText;

/// Trains many ships of one design at once over all the player's shipyards: as many as their free queue places, the
/// stock of resources and, for a time-limited design, the allowance left permit. Filling goes shipyard by shipyard,
/// one training request each. At most one is open.
class ShipBatchBuildView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/shipbuild/ShipBatchBuildView";
    /// No limit of the allowance.
    static constexpr int kUnlimited = 2147483647;

    static void Describe(Type<ShipBatchBuildView>& type);

    static Ref<ShipBatchBuildView> Create();
    static bool HasInstance() { return bool(g_pInstance); }
    static Ref<ShipBatchBuildView> GetInstance() { return g_pInstance; }

    const Ptr<zen::ShipDesignVO>& ShipDesignVO() const { return m_ShipDesignVO; }
    /// For the design rows.
    void OnSelectRender(const Ptr<zen::ShipDesignVO>& pShipDesignVO, Vec2 pPosition);
    void OnValueChange(float value);
    void OnBuildBtnClick();
    void OnGetBtnClick();

    /// With the newly chosen design.
    Multicast<void(const Ptr<zen::ShipDesignVO>&)> OnChangeEvent;

    int TotalSlotCount() const { return m_TotalSlotCount; }
    int TotalBuildCount() const { return m_TotalBuildCount; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetShipDesign();
    void SetSlotInfo();
    void LoadDesigns(bool bRestore);
    void CountSlots(bool bOpening, bool bQueueChange);
    void SetMaxValue();
    void CalculateBuildCount();
    void CalculateBuildCost(int nCount);
    void OnUpdateResource(ResourceEnum changed);
    void OnBuffChanged(const Ptr<ItemBuff>& buff);
    uint32_t OnBuildShips(int nInstID, int nCount, const Ptr<zen::ShipDesignVO>& pShipDesignVO);
    void confirmToSpecialMission();
    /// The success toast, once for the batch, when a request of it was answered with ships queued.
    void OnTrained();
    int Count() const;
    std::string PreferenceKey() const;

    static inline Ref<ShipBatchBuildView> g_pInstance;

    List<int> m_ShipyardSlot;
    Ptr<zen::ShipDesignVO> m_ShipDesignVO;
    Ptr<zen::ShipDesignVO> m_Built;
    List<uint32_t> m_BuildTransactions;
    int m_TotalSlotCount = 0;
    int m_TotalBuildCount = 0;
    int m_ResourceIndex = 0;
    bool m_NeedMove = false;

    Ref<SimpleVList> m_DesignList;
    Ref<TText> m_AttackText;
    Ref<TText> m_HPText;
    Ref<TText> m_ArmorText;
    List<Ref<Node>> m_CostPanels;
    CostMarks m_CostMarks;
    Ref<TText> m_TimeText;
    Ref<Node> m_EnergyUpkeep;
    Ref<Node> m_MineralUpkeep;
    Ref<TText> m_CountText;
    Ref<Slider> m_Slider;
    Ref<Button> m_BuildButton;
    Ref<Node> m_GetButton;
};

/// A design of the batch window's list; the chosen one stands out.
class ShipBatchBuildRender : public ARender {
public:
    static void Describe(Type<ShipBatchBuildRender>& type);

    void RefreshView() override;
    void OnChange(const Ptr<ShipDesignVO>& pShipDesignVO);
    const Ptr<ShipDesignVO>& Design() const { return m_ShipDesignVO; }
    bool Selected() const { return m_Selected; }

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ptr<ShipDesignVO> m_ShipDesignVO;
    bool m_Selected = false;
    Ref<Node> m_SelectedMark;
    Ref<Image> m_Icon;
    Ref<TText> m_NameText;
};

} // namespace zen
