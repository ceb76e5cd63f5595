#pragma once

#include "items/quickbuy/QuickBuyWindow.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;
class SimpleTab;
class SimpleVList;
struct ItemChoice;

/// The window for a missing resource: a tab for each resource, with the items that give it.
class QuickBuyResourceView : public BaseCanvas {
public:
    static void Describe(Type<QuickBuyResourceView>& type);

    /// The resource of the tab shown: 1 energy, 2 mineral, 3 crystal, 4 alloy.
    int ResourceID() const { return m_nResourceID; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnTabChange(int nIndex);
    void OnSelectChange(const ItemChoice& choice);

    Ref<SimpleTab> m_pSimpleTab;
    Ref<SimpleVList> m_pSimpleVList;
    Ref<Label> m_pDescText;
    int m_nResourceID = 0;
    QuickBuyWindow m_Window;
};

} // namespace zen
