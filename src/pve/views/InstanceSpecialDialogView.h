#pragma once

#include "engine/anim/Tween.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Anima2DControler;
class Image;
class Label;
class Picture;
struct InstanceSpecialDialogVO;

/// A cutscene: lines that come and go on a timetable counted in server seconds from the view's start, with no taps.
/// It closes itself after the leave time of its last line.
class InstanceSpecialDialogView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/pvespecialview/InstanceSpecialDialogView";
    /// Seconds between two looks at the timetable.
    static constexpr float kStep = 0.5f;
    /// A pause between two lines longer than this hides the panel.
    static constexpr float kGap = 1;
    static constexpr float kTypeTime = 0.2f;

    static void Describe(Type<InstanceSpecialDialogView>& type);
    static Ref<InstanceSpecialDialogView> Creat();

    /// The first line; 0 changes nothing. Call it before the view starts.
    void SetData(int id);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task Timetable();
    void Step();
    void Fill();

    List<Ptr<Picture>> bgSprite;

    Ptr<InstanceSpecialDialogVO> dataVO;
    int64_t StartTime = 0;
    List<int> hasShowIDList;
    TaskHandle _cor;
    Ref<Anima2DControler> controler;
    Tween m_TextTween;

    Ref<Node> standardPanel;
    Ref<Label> standardTittleLb;
    Ref<Label> standardDesLb;
    Ref<Node> standardHeadRoot;
    Ref<Image> standardBG;
};

/// An overlay that the scripted events lay over the star map; it closes itself when its time is up.
class InstanceSpecialView : public BaseCanvas {
public:
    /// Above 0, closes the view that many seconds from now.
    virtual void SetTime(float seconds);
};

/// The star map's effect overlay.
class InstanceStarMapEffView : public InstanceSpecialView {
public:
    static constexpr char kTemplate[] = "ui/pvespecialview/InstanceStarMapEffView";

    /// With a lifetime of 0 or less it stays until something closes it.
    static Ref<InstanceStarMapEffView> Creat(float seconds);
};

} // namespace zen
