#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class SimpleTab;

/// The alliance screen of a member: a row of tabs over one content area, into which each tab puts its own panel,
/// destroying the one before. Tab 0 is the overview and tab 1 the legions; the others follow the template.
class UnionFiveViewBG : public BaseCanvas {
public:
    static void Describe(Type<UnionFiveViewBG>& type);
    static constexpr char kTemplate[] = "ui/union/UnionFiveViewBG";
    static constexpr int kOverviewTab = 0;
    static constexpr int kLegionTab = 1;
    /// The alliance screen's entry of the help table.
    static constexpr int kHelpEntry = 13;

    static Ref<UnionFiveViewBG> Create(int nTab);
    /// The view to hide now and show again when this one closes.
    void initPreView(const Ref<Node>& pPreView);
    void OnTabChangeEvent(int nIndex);
    void OnButtonLegionCancel();
    int SelectedIndex() const { return m_nSelectedIndex; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    List<Ptr<Template>> m_UnionPanelArrary;
    Ref<SimpleTab> m_pSimpleTab;
    Ref<Node> m_pPanelTransform;
    int m_nSelectedIndex = 0;
};

} // namespace zen
