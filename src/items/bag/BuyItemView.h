#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class ItemVO;
class Label;
class SimpleVList;
struct ItemChoice;

/// The item shop: every bag item that is sold or held, and the description of the chosen one. It uses the selection
/// of the view beneath it.
class BuyItemView : public BaseCanvas {
public:
    static void Describe(Type<BuyItemView>& type);
    static constexpr char kTemplate[] = "ui/item/BuyItemView";

    static Ref<BuyItemView> Create();
    /// The items that the shop lists now.
    static List<Ptr<ItemVO>> Offered();

    void OnCreate() override;
    void OnStart() override;

private:
    void RefreshList();
    void OnSelectChange(const ItemChoice& choice);

    Ref<Label> m_DescText;
    Ref<SimpleVList> m_SimpleVList;
};

} // namespace zen
