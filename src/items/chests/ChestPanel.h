#pragma once

#include "engine/scene/Component.h"

namespace zen {

class NumPanel;
class SimpleVList;
class Toggle;

/// The two folding lists of the chest view: the chests held and the chests on sale.
class ChestPanel : public Component {
public:
    static void Describe(Type<ChestPanel>& type);

    bool IsListHasData() const;
    /// Sorts the shared offers, sold-out ones last, and shows them.
    void RefreshSaleList();
    void RefreshHeldList();
    /// Chooses the first row of the open list, or shows the empty chest.
    void DefaultChooseRender();

    void OnUseBtnValueChange(bool isOn);
    void OnSaleBtnValueChange(bool isOn);

    const Ref<SimpleVList>& SaleList() const { return m_SaleList; }
    const Ref<SimpleVList>& HeldList() const { return m_UseList; }

    void OnCreate() override;
    void OnStart() override;

private:
    Task ChooseDefault();
    void Look(const Ref<Toggle>& toggle, const Ref<Node>& scroll, bool isOn);

    Ref<Toggle> m_UseToggle;
    Ref<Toggle> m_SaleToggle;
    Ref<SimpleVList> m_UseList;
    Ref<SimpleVList> m_SaleList;
    Ref<Node> m_UseScroll;
    Ref<Node> m_SaleScroll;
    Ref<Node> m_SaleListPanel;
    Ref<NumPanel> m_Badge;
    TaskHandle m_Choosing;
};

} // namespace zen
