#pragma once

#include "engine/anim/Tween.h"
#include "ui/list/ARender.h"

namespace zen {

class HeroVO;
class Image;
class Label;
class Picture;
class SimpleVList;
class TText;
class UnionIcon;

/// The running PvP zone, of the own server or the shared one: the player's fleet on its way there, who holds the core
/// and the three hubs, the phase with its countdown, the core's suppression countdown and, for the shared zone, the
/// servers that take part. Its buttons fly the camera to the zone, the core or a hub, and open the help.
class EventDetailView : public Component {
public:
    static void Describe(Type<EventDetailView>& type);

    static Ref<EventDetailView> create();
    void InitView(bool isServerKeLaKen) { IsServerKeLaKen = isServerKeLaKen; }

    void OnGoToButtonClick();
    void OnHelpButtonClick();
    void GoToPvPBuilding(int index);
    void OnDoFightKPanelSlide();
    void Close() { GetNode()->Destroy(); }

    bool IsServerKeLaKen = false;
    const List<Ptr<HingeStatus>>& Hubs() const { return shuniuList; }
    const Ptr<HingeStatus>& Core() const { return hexinHingeStatus; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Refresh();
    void ShowFleet();
    void ShowHinges(const List<Ptr<HingeStatus>>& hinges);
    void ShowHub(int place, const Ptr<HingeStatus>& hinge);
    void Tick();
    /// The shown record's phase fields, whichever zone it is.
    struct Phase {
        int status = 0;
        int64_t begin = 0;
        int64_t pre = 0;
        int64_t total = 0;
        int64_t gift = 0;
    };
    std::optional<Phase> ShownPhase() const;

    Ptr<ArmyInfo> armyinfo;
    Ptr<HeroVO> herovo;
    Ptr<InstanceEventInfo> ieinfo;
    Ptr<InstanceFightEventInfo> ifeinfo;
    int64_t RepressTime = 0;
    Ptr<HingeStatus> hexinHingeStatus = New<HingeStatus>();
    List<Ptr<HingeStatus>> shuniuList;
    List<Ptr<Picture>> PivotBGList;
    List<Ptr<Picture>> PivotRightIconList;
    Ref<Node> m_SoloTitle;
    Ref<Node> m_SharedTitle;
    Ref<Node> m_SoloBack;
    Ref<Node> m_SharedBack;
    Ref<Node> m_Servers;
    Ref<SimpleVList> m_ServerList;
    Ref<Node> m_SlideButton;
    Ref<Node> m_SlideArrow;
    Ref<Node> m_SlideLine;
    Ref<Node> m_Holders;
    Ref<Image> m_HeroImage;
    Ref<TText> m_Level;
    Ref<Image> m_FleetImage;
    Ref<TText> m_FleetName;
    Ref<TText> m_Power;
    Ref<TText> m_Status;
    Ref<Node> m_FleetIcon;
    Ref<Node> m_Divider;
    Ref<Node> m_NoFleet;
    Ref<Label> m_Desc;
    Ref<Node> m_CoreFree;
    Ref<UnionIcon> m_CoreEmblem;
    /// The three hubs' backs, in order.
    List<Ref<Image>> m_Hubs;
    Ref<Label> m_Time;
    Ref<Label> m_Phase;
    Ref<Label> m_Suppression;
    TimedCall m_Tick;
    bool m_ListShown = true;
    Tween m_Slide;
    Tween m_Turn;
};

/// A server of the shared zone's list: its name and number.
class EventDetailFightKPanelRender : public ARender {
public:
    static void Describe(Type<EventDetailFightKPanelRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Label> m_Name;
    Ref<Label> m_Id;
};

/// Marks the servers' panel of the detail view; it does nothing of its own.
class EventDetailServerView : public Component {};

} // namespace zen
