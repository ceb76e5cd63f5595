#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingVO;
class Image;
class Label;
class SimpleVList;
struct ItemChoice;
class Template;
struct ProgressInfo;

/// A shipyard that trains, with the time its whole queue still takes.
class ShipBatchBuildSpeedUpRender : public ARender {
public:
    static void Describe(Type<ShipBatchBuildSpeedUpRender>& type);

    void RefreshView() override;
    void OnTrainingChange(const Ptr<TrainingInfo>& queue);
    void OnProgressChange(const Ptr<ProgressInfo>& job);
    const Ptr<AdvancedBuildingVO>& Shipyard() const { return m_AdvancedBuildingVO; }

protected:
    void OnSetData() override;

private:
    void OnEnable() override;
    void Tick();

    Ptr<AdvancedBuildingVO> m_AdvancedBuildingVO;
    int m_InstID = 0;
    Ptr<ProgressInfo> m_TotalProgressInfo;
    Ref<Label> m_IndexText;
    Ref<Label> m_NameText;
    Ref<Image> m_IconImage;
    Ref<Label> m_ProgressText;
};

/// Hurries the training of every shipyard with speed-up items. The items act on the first shipyard that trains, in
/// the shipyards' order; when its queue is done the next one moves up. It closes once none trains.
class ShipBatchBuildSpeedUpView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/shipbuild/ShipBatchBuildSpeedUpView";

    static void Describe(Type<ShipBatchBuildSpeedUpView>& type);
    static Ref<ShipBatchBuildSpeedUpView> Create();

    void OnUpdateProgress();
    void OnProgressChange();
    void OnSelectItem(const ItemChoice& choice);
    void ShowEffect();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<ShipBatchBuildSpeedUpRender> m_FirstRender;
    Ref<SimpleVList> m_pSimpleVList1;
    Ref<SimpleVList> m_pSimpleVList2;
    Ref<Label> m_DescText;
    Ptr<Template> m_FinishEffect;
    bool m_OwnsSelection = false;
};

} // namespace zen
