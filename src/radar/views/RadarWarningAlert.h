#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class FadeGroup;
class TText;

/// The small warning of a new hostile fleet on its way: the entry's title for a while, then it flies off to a spot
/// of the screen and goes. Touching it opens the radar view. One is on screen at a time.
class RadarWarningAlert : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/radar/RadarWarningAlert";
    static constexpr float kLeaveTime = 0.5f;
    static constexpr float kCloseDelay = 1.0f;

    static void Describe(Type<RadarWarningAlert>& type);

    /// The warning on screen if there is one, which keeps its own entry; else a new one for this entry.
    static Ref<RadarWarningAlert> Show(const Ptr<DBRadarInfo>& radarinfo);
    static bool HasInstnace() { return bool(g_Instance); }
    static const Ref<RadarWarningAlert>& GetInstance() { return g_Instance; }

    void OnClick();
    /// Goes a second later.
    void Closeview();

    float ShowTime = 3;
    Ptr<DBRadarInfo> DataInfo;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Leave();
    void OnClose() { Destroy(); }

    Ref<Node> Target;
    Ref<Node> MoveTrans;
    Ref<TText> DescText;
    TimedCall m_Leave;
    TimedCall m_Close;

    static inline Ref<RadarWarningAlert> g_Instance;
};

/// One radar entry in full, counting down to its arrival, with a button to go to the threatened place.
class RadarAlert : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/radar/RadarAlert";

    static void Describe(Type<RadarAlert>& type);

    static Ref<RadarAlert> Create(const Ptr<DBRadarInfo>& pDBRadarInfo);
    void OnGotoWarningBtnClick();

    void OnStart() override;

private:
    void Tick();

    Ref<TText> m_Text;
    Ptr<DBRadarInfo> m_RadarInfo;
    std::string m_Content;
    TimedCall m_Countdown;
};

} // namespace zen
