#pragma once

#include "core/ResourceEnum.h"
#include "engine/scene/Component.h"

namespace zen {

class Label;

/// The resource bar of the main menu: each second, every resource with its net growth an hour and a marker once its
/// store is full, and the scouting charges with the time to the next. A tap explains the resources.
class MainMenuResourcePanel : public Component {
public:
    static void Describe(Type<MainMenuResourcePanel>& type);

    void OnClick();
    /// One pass over all resources.
    void RefreshView();

    /// Seconds to the next charge, as "hh:mm:ss" with "d." before it from a day on. The interval must be positive.
    static std::string NextChargeText(int64_t now, int64_t chargeTime, int64_t interval);

private:
    struct Stock {
        Ref<Node> panel;
        Ref<Label> amount;
        Ref<Label> growth;
        Ref<Node> full;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    Task Loop();
    static void ShowStock(const Stock& stock, ResourceEnum resource, int64_t net, bool isFull);

    /// The four resources' stocks, energy, mineral, crystal and alloy, part by part.
    List<Ref<Node>> m_Stocks;
    List<Ref<Label>> m_Amounts;
    List<Ref<Label>> m_Growths;
    List<Ref<Node>> m_Fulls;
    Stock m_Energy;
    Stock m_Mineral;
    Stock m_Crystal;
    Stock m_Alloy;
    Ref<Label> m_Resource5Text;
    Ref<Label> m_Resource5AddText;
    int64_t m_MaxDetectCount = 0;
    int64_t m_DetectTimeInterval = 0;
};

/// Writes the full amount of one resource into a text, and keeps it current.
class ShowAttributesUtil : public Component {
public:
    static void Describe(Type<ShowAttributesUtil>& type);

    void SetData();

private:
    void OnCreate() override;
    void OnEnable() override { SetData(); }

    ResourceEnum m_Attributes = ResourceEnum::Cash;
    bool m_UpDateByEvent = true;
    Ref<Label> m_pText;
};

} // namespace zen
