#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Label;
class SimpleVList;

/// The scouting section of a report: each scouted owner with its fleets, their captains and their ships. What the
/// scouts did not learn shows as "???".
class SpyPanel : public Component {
public:
    static void Describe(Type<SpyPanel>& type);

    const Ptr<MailScoutInfo>& data() const { return _data; }
    /// Draws at once.
    void SetData(const Ptr<MailScoutInfo>& pData);

private:
    Ptr<MailScoutInfo> _data;
    Ref<Label> m_Text;
    Ref<SimpleVList> m_List;
};

/// One scouted owner: a header with its name and number, and its fleets.
class SpyReportRender : public ARender {
public:
    static void Describe(Type<SpyReportRender>& type);
    void RefreshView() override;

private:
    Ref<SimpleVList> svList;
    Ref<Node> m_Title;
    Ref<Label> PlayerNameText;
    Ref<Label> PowerText;
    Ref<Label> NumText;
};

/// One scouted fleet: its name, power, captain and ship types.
class SpyReportSubRender : public ARender {
public:
    static void Describe(Type<SpyReportSubRender>& type);
    void RefreshView() override;
    /// The fleet's name: its own, the dock's, or unknown.
    static std::string FleetName(const ScoutArmy& pArmy);

private:
    Ref<SimpleVList> svList;
    Ref<Node> m_ShipTitle;
    Ref<Node> m_HeroPanel;
    Ref<Label> FleetNameText;
    Ref<Label> FleetPowerText;
    Ref<Label> HeroNameText;
    Ref<Label> HeroLVText;
};

/// One ship type of a scouted fleet.
class SpyReportSubSubRender : public ARender {
public:
    static void Describe(Type<SpyReportSubSubRender>& type);
    void RefreshView() override;

private:
    Ref<Label> m_NameText;
    Ref<Label> m_NumText;
};

} // namespace zen
