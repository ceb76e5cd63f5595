#pragma once

#include "items/quickbuy/QuickBuyWindow.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingVO;
class Image;
class Label;
class SimpleVList;
struct ItemChoice;
struct ProgressInfo;

/// Hurries the training of one shipyard with speed-up items: the ship in training and its progress, the time the
/// whole queue still takes, the places behind it, and the items. The items act on the ship now in training, so the
/// window follows the queue, and closes once it is done.
class QuickBuyShipBuildView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/item/QuickBuyShipBuildView";

    static void Describe(Type<QuickBuyShipBuildView>& type);

    void OnUpdateProgress();
    void OnTrainingChange(const Ptr<TrainingInfo>& queue);
    void OnProgressChange();
    void OnSelectItem(const ItemChoice& choice);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Tick();

    Ptr<AdvancedBuildingVO> m_AdvancedBuildingVO;
    Ptr<ProgressInfo> m_ProgressInfo;
    Ptr<ProgressInfo> m_TotalProgressInfo;
    Ref<Image> m_IconImage;
    Ref<Image> m_ProgressBar;
    Ref<Label> m_NameText;
    Ref<Label> m_TimeText;
    Ref<SimpleVList> m_QueueList;
    Ref<SimpleVList> m_ItemList;
    Ref<Label> m_DescText;
    QuickBuyWindow m_Window;
};

/// A copy of a shipyard's training job that lasts as long as its whole queue still does.
Ptr<ProgressInfo> WholeQueueJob(const ProgressInfo& job, uint32_t uQueueLeftTime);

} // namespace zen
