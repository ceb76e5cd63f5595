#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingVO;
class TEvent;
class TText;
struct ProgressInfo;

/// The side panel's way into batch building: for a holder of the card it needs, an idle button, or while ships train
/// the time left of all shipyards together; for others, an offer of the card.
class ShipBatchBuildPanel : public Component {
public:
    static void Describe(Type<ShipBatchBuildPanel>& type);

    /// The shipyards in their order and the training jobs of those that train; taken as they are.
    void UpdateBuilding(const List<Ptr<AdvancedBuildingVO>>& pBuildingList,
                        const List<Ptr<ProgressInfo>>& pProgressList);
    void OnBuildBtnClick();
    void OnAccBtnClick();

    bool Active() const { return m_Active; }
    int64_t LeftTime() const { return m_LeftTime; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { CancelCall(&ShipBatchBuildPanel::Tick); }
    void OnTrainingChange();
    void OnProgressUpdate(const Ptr<ProgressInfo>& job);
    void RefreshView();
    void Tick();

    Ref<Node> m_EmptyPanel;
    Ref<Node> m_BuildPanel;
    Ref<TText> m_TimeText;
    bool m_Active = false;
    List<Ptr<AdvancedBuildingVO>> m_BuildingList;
    List<Ptr<ProgressInfo>> m_ProgressList;
    int64_t m_LeftTime = 0;
    bool m_IsStop = false;
    bool m_Invalidate = false;
};

/// Offers the card that batch building needs, until the player declines it once.
class ShipBatchBuildAlert : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/shipbuild/ShipBatchBuildAlert";
    /// The preference: 1 while the offer is still made.
    static constexpr char kPreference[] = "ShipBatchBuildAlert";

    static void Describe(Type<ShipBatchBuildAlert>& type);
    static Ref<ShipBatchBuildAlert> Create();

    void OnGotoBtnClick();
    void OnCancelBtnClick();

    void OnDestroy() override;
};

} // namespace zen
