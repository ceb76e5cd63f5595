#pragma once

#include "items/quickbuy/QuickBuyWindow.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class ItemVO;
class Label;
class Picture;
class SimpleVList;
struct ItemChoice;

/// The window for exploration items, opened when the player has no exploration left but holds such an item. It
/// closes by itself once none of them is held.
class QuickBuyDetectedView : public BaseCanvas {
public:
    static void Describe(Type<QuickBuyDetectedView>& type);
    static constexpr char kTemplate[] = "ui/item/QuickBuyDetectedView";

    /// Offers these items.
    static Ref<QuickBuyDetectedView> Creat(const List<Ptr<ItemVO>>& items);
    static Ref<QuickBuyDetectedView> View() { return _view; }

    List<Ptr<ItemVO>> ItemList;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowCount();
    void OnPackChange();
    void OnSelectChange(const ItemChoice& choice);

    static inline Ref<QuickBuyDetectedView> _view;

    List<Ptr<Picture>> m_Sprites;
    Ref<Image> m_pImage;
    Ref<Label> m_pText;
    Ref<SimpleVList> m_pSimpleVList;
    Ref<Label> m_pDescText;
    Ref<Label> CurrentNum;
    QuickBuyWindow m_Window;
};

} // namespace zen
