#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

struct ItemBuff;

class BuffAdvancedVO;
class FadeGroup;
class Image;
class Label;
class SimpleVList;
struct ItemChoice;

/// One buff: how long it still runs, or how many uses it has left, and the items that grant it, to use or to buy and
/// use on the spot.
class BuffQuickBuyView : public BaseCanvas {
public:
    static void Describe(Type<BuffQuickBuyView>& type);
    static constexpr char kTemplate[] = "ui/buff/BuffQuickBuyView";

    static Ref<BuffQuickBuyView> Create();
    /// The buff, and the view that this one covers and goes back to.
    void InitView(const Ptr<BuffAdvancedVO>& pBuffaVO, const Ref<Node>& pPreView);

    void OnGotoAllianceShop();
    void OnSelectItem(const ItemChoice& choice);
    void OnItemChange(const Ptr<ItemBuff>& record);

    const Ptr<BuffAdvancedVO>& buff() const { return m_BuffAVO; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void StartCounter();
    void StopCounter();
    void Count();
    void ShowTop(bool shown);
    void ShowUsesLeft();

    Ptr<BuffAdvancedVO> m_BuffAVO;
    Ref<Label> m_Text;
    Ref<Image> m_ProgressBar;
    Ref<Label> m_ProgressText;
    Ref<SimpleVList> m_SimpleVList;
    Ref<Label> m_DescText;
    Ref<FadeGroup> m_TopPanel;
    Ref<Node> m_EmptyNote;
    Ref<Node> m_ShopButton;
    Ref<Image> m_Icon;
    Ref<Label> m_Title;
    bool m_OwnsSelection = false;
    bool m_JoinedPurchase = false;
};

} // namespace zen
