#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;
class NumPanel;
class Picture;
class SimpleVList;
class Slider;
struct ProgressInfo;
class AdvancedBuildingVO;

/// One queue of the station on the queue tab: its job with go-to, speed-up, free and help buttons, or its idle
/// state with a go-to. The data is a ProgressInfo, or nothing for an idle queue.
class QuickHintProgressRender : public ARender {
public:
    static void Describe(Type<QuickHintProgressRender>& type);

    /// What the go-to opens.
    enum RenderType { kBuildings = 1, kResearch = 2, kRepair = 3, kModule = 4 };

    const Ptr<zen::ProgressInfo>& ProgressInfo() const { return m_ProgressInfo; }

    void OnGotoBtnClick();
    void OnAccButtonClick();

protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void ShowJob();
    void Tick();
    /// Where the station's camera flies once the station shows.
    void AimStation() const;
    /// The top of the view that holds the entry.
    Ref<Node> InfoView() const { return GetNode()->Root(); }

    int m_RenderType = kBuildings;
    Ptr<Picture> m_IdleSprite;
    Ref<Node> m_FreeText;
    Ref<Node> m_IdlePanel;
    Ref<Node> m_Panel;
    Ref<Image> m_IconImage;
    Ref<Label> m_NameText;
    Ref<Label> m_InfoText;
    Ref<Label> m_TimeText;
    Ref<Image> m_ProgressBar;
    Ref<Node> m_GotoButton;
    Ref<Node> m_AccButton;
    Ref<Node> m_FreeButton;
    Ref<Node> m_HelpButton;
    Ptr<zen::ProgressInfo> m_ProgressInfo;
    TimedCall m_Ticker;
};

/// One slot of a shipyard's queue: -1 locked, 0 free, or the design of the ship that waits there.
class QuickHintShipBuildRender : public ARender {
public:
    static void Describe(Type<QuickHintShipBuildRender>& type);

    /// The five slots behind the running ship, for a queue of `queueSize` and the yard's training list.
    static List<int> SlotValues(const List<int>& trainingList, int queueSize, bool running);
    static constexpr int kSlots = 5;

protected:
    void OnCreate() override;
    void OnSetData() override;

private:
    Ptr<Picture> m_IdleBGSprite;
    Ptr<Picture> m_NormalBGSprite;
    Ptr<Picture> m_LockBGSprite;
    Ref<Image> m_pImage;
    Ref<Image> m_pBGImage;
    Ref<Image> m_pIconImage;
};

/// A shipyard of the queue tab: the ship on its slip, the five places of its queue behind it, and the time the whole
/// queue takes. The data is the shipyard, an AdvancedBuildingVO.
class QuickHintShipyardRender : public ARender {
public:
    static void Describe(Type<QuickHintShipyardRender>& type);

    /// The order of shipyards: by row, then by instance.
    static int64_t SortKey(const AdvancedBuildingVO& shipyard);

    void OnButtonClick();
    void OnAccButtonClick();

protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override { OnButtonClick(); }
    void OnDisable() override { m_Ticker.Cancel(); }

private:
    int ShipyardInst() const;
    void OnTrainingChange(const Ptr<TrainingInfo>& info);
    void OnProgressUpdate(const Ptr<ProgressInfo>& job);
    void Tick();
    Ref<Node> InfoView() const { return GetNode()->Root(); }

    Ref<Node> m_IdlePanel;
    Ref<Node> m_Panel;
    Ref<Image> m_IconImage;
    Ref<Slider> m_Slider;
    Ref<Label> m_NameText;
    Ref<Label> m_TimeText;
    Ref<Node> m_GotoButton;
    Ref<Node> m_AccButton;
    Ref<SimpleVList> m_SimpleVList;
    Ptr<zen::ProgressInfo> m_ProgressInfo;
    /// The running job with the time of the whole queue as its total.
    Ptr<zen::ProgressInfo> m_TotalProgressInfo;
    Ptr<AdvancedBuildingVO> m_AdvancedBuildingVO;
    TimedCall m_Ticker;
};

/// The queue tab: one section a queue, the idle queues counted on a badge, and a hint when jobs have stopped or the
/// energy is used up.
class QuickHintProgressPanel : public Component {
public:
    static void Describe(Type<QuickHintProgressPanel>& type);

    void RefreshView();
    void OnEvent() { m_Invalidate = true; }

    /// The idle queues that the last refresh counted.
    int IdleCount() const { return m_IdleCount; }

private:
    void OnCreate() override;
    void OnEnable() override { m_Invalidate = true; }
    void OnDisable() override;
    void OnUpdate() override;

    Ref<NumPanel> m_ProgressNumPanel;
    Ref<Node> m_EnergyHintPanel;
    Ref<QuickHintProgressRender> m_BuildingRender;
    Ref<QuickHintProgressRender> m_SpaceBuildRender;
    Ref<QuickHintProgressRender> m_ReseacheRender;
    Ref<QuickHintProgressRender> m_ModelRender;
    Ref<Node> m_ShipBatchBuildPanel;
    Ref<SimpleVList> m_TraningSimpleVList;
    Ref<QuickHintProgressRender> m_RepairRender;
    bool m_Invalidate = true;
    int m_IdleCount = 0;
};

} // namespace zen
