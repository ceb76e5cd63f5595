#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;
class UIDisappear;

/// A short chooser of the events that run now: one ready-made entry for each open kind, from the entry templates of
/// its own template, and one for each open mission event. Touching an entry opens that event and closes the chooser.
/// It is built once and not refreshed.
class EventChooseView : public Component {
public:
    static void Describe(Type<EventChooseView>& type);

    /// The entry indices that the entries' buttons name.
    enum Entry {
        kPvP = 1,
        kWorld,
        kAlliance,
        kCountry,
        kTrade,
        kRank,
        kDrop1,
        kDrop2,
        kServerClosing,
    };
    /// Up to this many entries fit the short layout.
    static constexpr int kShortLayout = 3;

    static Ref<EventChooseView> create();
    /// Opens the event of an entry and closes the chooser a moment later.
    void CloseViewFromIndex(int index);
    void closeself();
    const List<Ref<Node>>& Entries() const { return ObjList; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Add(const Ptr<Template>& entry, bool open);

    Ptr<Template> KeLaKenPVPusu;
    Ptr<Template> Worldusu;
    Ptr<Template> Buffusu;
    Ptr<Template> Countryusu;
    Ptr<Template> BlackHeartusu;
    Ptr<Template> RankEventusu;
    Ptr<Template> ConfEvent_1_usu;
    Ptr<Template> ConfEvent_2_usu;
    Ptr<Template> MissionEventusu;
    Ptr<Template> ServerBoom;
    List<Ref<Node>> ObjList;
    Ref<Node> m_RankEntry;
    Ref<UIDisappear> BGUIDisappear;
    Ref<Image> rankEventBg;
    Ref<Image> rankEventTarget;
    Ref<Node> Parent_1;
    Ref<Node> Parent_2;
    bool isInDestroyIng = false;
};

/// The world story's entry: it names the running chapter.
class EventChooseWorldPanel : public Component {
public:
    static void Describe(Type<EventChooseWorldPanel>& type);

    void OnClick();

protected:
    void OnStart() override;
};

/// The entry of one mission event, with a mark when it holds the points for a draw.
class EventChooseMissionEventRender : public Component {
public:
    static void Describe(Type<EventChooseMissionEventRender>& type);

    void SetData(const Ptr<CmdReachMarkRecord>& record);
    void OnClick(int index);
    const Ptr<CmdReachMarkRecord>& MissionInfo() const { return missionInfo; }

private:
    Ptr<CmdReachMarkRecord> missionInfo;
    Ref<Image> m_Icon;
    Ref<Label> m_Subtitle;
    Ref<Label> m_Title;
    Ref<Node> m_Hot;
};

/// Any other entry: its button names the entry's index.
class EventChoosePVPPanel : public Component {
public:
    static void Describe(Type<EventChoosePVPPanel>& type);

    void OnClick(int index);
};

} // namespace zen
