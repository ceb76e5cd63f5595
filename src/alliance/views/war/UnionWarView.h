#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class CashButton;
class Label;
class SimpleVList;
class UnionIcon;

/// Declares war on an alliance: at no cost for an alliance that holds a building on the map, else for the premium
/// price of the target's level.
class UnionWarAlert : public BaseCanvas {
public:
    static void Describe(Type<UnionWarAlert>& type);
    static constexpr char kTemplate[] = "ui/union/war/UnionWarAlert";

    static Ref<UnionWarAlert> Create(const Ptr<UnionComplexInfo>& target);
    void OnWarButtonClick();

    void OnStart() override;

private:
    Ref<Label> m_TitleText;
    Ref<Label> m_AlertText;
    Ref<Node> m_WarButton;
    Ref<Node> m_ForceWarButton;
    Ref<CashButton> m_CashButton;
    Ptr<UnionComplexInfo> m_UnionComplexInfo;
    bool m_HasUnionBuilding = false;
};

/// The alliance's wars, each with its phase and how long that lasts.
class UnionWarView : public BaseCanvas {
public:
    static void Describe(Type<UnionWarView>& type);
    static constexpr char kTemplate[] = "ui/union/war/UnionWarView";

    static Ref<UnionWarView> Create();

    void OnCreate() override;
    void OnEnable() override;

private:
    void RefreshView();

    Ref<SimpleVList> m_pSimpleVList;
};

/// A war: the other alliance's emblem, name, level, power and members, the phase and the time it has left. It
/// shows once the other alliance's summary is there.
class UnionWarRender : public ARender {
public:
    static void Describe(Type<UnionWarRender>& type);

    void RefreshView() override;
    void OnViewBtnClick();

protected:
    void OnSetData() override;
    void OnDestroy() override { m_bDestroyed = true; }

private:
    void OnSummary(const Ptr<UnionSimpleInfo>& info);
    Task CountDown();

    Ref<UnionIcon> m_pUnionIcon;
    Ref<Label> m_pNameText;
    Ref<Label> m_pLevelText;
    Ref<Label> m_pPowerText;
    Ref<Label> m_pPopulationText;
    Ref<Label> m_pWarStatusText;
    Ref<Label> m_pWarTimeText;
    Ptr<UnionSimpleInfo> m_pUnionSimpleInfo;
    TaskHandle m_Timer;
    bool m_bDestroyed = false;
};

} // namespace zen
