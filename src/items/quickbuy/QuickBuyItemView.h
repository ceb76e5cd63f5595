#pragma once

#include "items/quickbuy/QuickBuyWindow.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class Picture;
class SimpleVList;
struct ItemChoice;
struct ArmyInfo;

/// The window that hurries a job or a march, or gets a missing item: a header with what is covered and how far it
/// is, the items that help, and the description of the chosen row. It follows the job, the fleet or the bag, and
/// closes itself once the need is gone.
class QuickBuyItemView : public BaseCanvas {
public:
    static void Describe(Type<QuickBuyItemView>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FillList();
    void RefreshHeader();
    void Tick();
    void Close();

    void OnSelectChange(const ItemChoice& choice);
    void OnProgressUpdate(const Ptr<ProgressInfo>& job);
    void OnArmyChange(const Ptr<ArmyInfo>& fleet);
    void OnPackChange();

    List<Ptr<Picture>> m_Sprites;
    Ref<Image> m_Image;
    Ref<Label> m_Text;
    Ref<Image> m_ProgressBar;
    Ref<Label> m_ProgressText;
    Ref<SimpleVList> m_SimpleVList;
    Ref<Label> m_DescText;
    QuickBuyWindow m_Window;
};

} // namespace zen
